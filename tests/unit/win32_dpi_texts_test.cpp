// Every screen painted by the Win32 backend at 96, 144 and 192 DPI, under
// Wine, with each painted text's box as the canvas measured it in the font it
// drew it in: no text runs into another text or into a control at a raised
// DPI unless it does at 96 DPI too, and a number that fits in a field at
// 96 DPI fits in it at every DPI, measured in the field's own font. A paint
// at 200 % stays under 16 ms.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "base/file_system.h"
#include "platform/control_codes.h"
#include "platform/recording/fixed_clock.h"
#include "platform/recording/recording_shell.h"
#include "platform/recording/scripted_prompts.h"
#include "platform/win32/text_conversion.h"
#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_controls.h"
#include "support/temp_directory.h"
#include "support/win32_window_paint.h"
#include "ui/control_table.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

constexpr int kDpis[] = {96, 144, 192};
constexpr int kScreens[] = {0,  // the start screen, before the login
                            IDM_BMI,           IDM_WHR,            IDM_BMR,           IDM_BURN_CALORIES,
                            IDM_ENERGY_BALANCE, IDM_NUTRITIONS,    IDM_DAILY_REQUIREMENT, IDM_DAILY_BALANCE,
                            IDM_WEIGHT_EXCHANGERS, IDM_WEIGHT_CHART, IDM_CALORIE_CHART, IDM_TRENDS,
                            IDM_WEIGHT_REPORTS};
// The widest number a field shows is a prefix of this one.
const std::string kNumber = "1234567.8901234567";

bool intersect(const RECT& a, const RECT& b) {
  RECT both{};
  return IntersectRect(&both, &a, &b) != FALSE;
}

std::string describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// A shown control of the screen, in the window's client pixels.
struct Field {
  int id;
  RECT place;
  bool framesOthers;  // a group frame: texts lie inside it
  bool showsValue;    // a single-line edit or a static
  RECT textRoom;      // where its text goes, in its own client pixels
};

std::vector<Field> shownFields(HWND window) {
  std::vector<Field> fields;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    Field field{GetDlgCtrlID(child), {}, false, false, {}};
    GetWindowRect(child, &field.place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&field.place), 2);
    wchar_t className[16] = L"";
    GetClassNameW(child, className, 16);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    field.framesOthers = lstrcmpiW(className, L"Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
    if (lstrcmpiW(className, L"Edit") == 0 && !(style & ES_MULTILINE)) {
      field.showsValue = true;
      SendMessageW(child, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&field.textRoom));
    } else if (lstrcmpiW(className, L"Static") == 0) {
      field.showsValue = true;
      GetClientRect(child, &field.textRoom);
    }
    fields.push_back(field);
  }
  return fields;
}

// The width of `text` in the control's own font.
int widthIn(HWND control, const std::string& text) {
  HDC dc = GetDC(control);
  auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  const std::wstring wide = toWide(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

// How many characters of kNumber fit in the field.
int digitsThatFit(HWND control, const RECT& room) {
  int n = 0;
  while (n < static_cast<int>(kNumber.size()) &&
         widthIn(control, kNumber.substr(0, n + 1)) <= room.right - room.left)
    ++n;
  return n;
}

// One screen at one DPI.
struct Painted {
  std::vector<Win32Canvas::TextBox> texts;
  std::vector<Field> fields;
  std::map<int, int> digits;  // by field: characters of kNumber that fit
  std::map<int, std::string> valuesCut;  // by field: its text, where it does not fit
  double paintMs = 0;
};

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

class Win32DpiTexts : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QIV DPI texts test";
    RegisterClassW(&windowClass);
  }

  // Every screen of kScreens at `dpi`, as the main window paints it.
  std::vector<Painted> paintAt(int dpi) {
    const DpiScale scale(dpi);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND window = CreateWindowExW(0, L"QIV DPI texts test", L"", WS_POPUP | WS_VISIBLE, 0, 0, scale(794),
                                  scale(556), nullptr, nullptr, instance, nullptr);
    EXPECT_TRUE(window);
    std::vector<Painted> screens;
    const std::string dir = makeTempDirectory();
    {
      Win32Controls controls;
      controls.attach(window);
      controls.createFrom(instance, kControlTable, kControlCount);
      controls.setDpi(dpi);
      ScriptedPrompts prompts;
      RecordingShell shell;
      FixedClock clock;
      Application app(controls, prompts, shell, clock);
      app.create(dir);
      Win32Bitmaps bitmaps;
      HBRUSH grey = CreateSolidBrush(RGB(179, 179, 179));
      auto paint = [&](std::vector<Win32Canvas::TextBox>* texts) {
        Win32Canvas canvas(window, bitmaps, grey, scale);
        canvas.noteTexts(texts);
        paintWindow(window, canvas, controls, app);
      };
      for (int command : kScreens) {
        if (command == IDM_BMI) {
          putDirectory(dir + "ann");
          app.session.userName = "ann";
          app.applyMenuState(MenuState::MENU_LOGGED_IN);
          app.profile = UserProfile{"30", "180", "men", "medium", "none"};
        }
        if (command) app.menuCommand(command);
        if (command == IDM_BMI) {
          controls.setText(IDC_BODY_WEIGHT, "75");
          app.controlNotification(IDC_COUNT_BMI, kButtonClicked);
        }
        Painted painted;
        paint(&painted.texts);
        // Painted again, as every paint after the first of a screen is.
        const auto start = std::chrono::steady_clock::now();
        paint(nullptr);
        painted.paintMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        painted.fields = shownFields(window);
        for (const Field& field : painted.fields) {
          if (!field.showsValue) continue;
          HWND control = GetDlgItem(window, field.id);
          painted.digits[field.id] = digitsThatFit(control, field.textRoom);
          const std::string value = controls.text(field.id);
          if (widthIn(control, value) > field.textRoom.right - field.textRoom.left)
            painted.valuesCut[field.id] = value;
        }
        screens.push_back(std::move(painted));
      }
      DeleteObject(grey);
    }
    DestroyWindow(window);
    removeTempDirectory(dir);
    return screens;
  }
};

TEST_F(Win32DpiTexts, NoTextRunsIntoAnotherOrIntoAControlAndEveryValueFitsItsField) {
  const std::vector<Painted> at96 = paintAt(96);
  ASSERT_EQ(at96.size(), std::size(kScreens));
  for (const int dpi : kDpis) {
    const std::vector<Painted> atDpi = dpi == 96 ? at96 : paintAt(dpi);
    ASSERT_EQ(atDpi.size(), at96.size());
    for (size_t s = 0; s < atDpi.size(); ++s) {
      const Painted& base = at96[s];
      const Painted& now = atDpi[s];
      const std::string where = "screen " + std::to_string(kScreens[s]) + " at " + std::to_string(dpi) + " DPI: ";
      ASSERT_EQ(now.texts.size(), base.texts.size()) << where;
      EXPECT_GT(now.texts.size(), 0u) << where;
      for (size_t i = 0; i < now.texts.size(); ++i) {
        for (size_t j = i + 1; j < now.texts.size(); ++j)
          if (intersect(now.texts[i].box, now.texts[j].box) && !intersect(base.texts[i].box, base.texts[j].box))
            ADD_FAILURE() << where << "\"" << now.texts[i].text << "\" " << describe(now.texts[i].box)
                          << " runs into \"" << now.texts[j].text << "\" " << describe(now.texts[j].box);
        for (const Field& field : now.fields)
          if (!field.framesOthers && intersect(now.texts[i].box, field.place))
            ADD_FAILURE() << where << "\"" << now.texts[i].text << "\" " << describe(now.texts[i].box)
                          << " runs into control " << field.id << " " << describe(field.place);
      }
      for (const auto& [id, value] : now.valuesCut) ADD_FAILURE() << where << "\"" << value << "\" is cut in " << id;
      for (const auto& [id, digits] : base.digits)
        if (now.digits.count(id)) {
          EXPECT_GE(now.digits.at(id), digits) << where << "a number that fits in " << id << " at 96 DPI is cut";
        }
      if (dpi == 192) {
        EXPECT_LT(now.paintMs, 16.0) << where << "the paint";
        std::printf("screen %d at 192 DPI: painted in %.2f ms\n", kScreens[s], now.paintMs);
      }
    }
  }
}

}  // namespace
}  // namespace qiv

#endif  // _WIN32

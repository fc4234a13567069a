// Windows' colours changed while the program runs: WM_SYSCOLORCHANGE and
// WM_SETTINGCHANGE make the program read the colours again and draw
// everything again, and a real SetSysColors leaves its screen drawn.
//
// Wine cannot switch high contrast on, and a colour that SetSysColors sets
// reaches only the process that set it (the others keep the colours they
// read first), so the new colours themselves cannot be watched in qiv.exe
// here: what is watched is that each message has the whole window drawn
// again. SetSysColors changes the colours of the Wine prefix's session; the
// test gives the old ones back however it ends.
#include <gtest/gtest.h>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kWeight = 101;

// The system's window text colour for as long as it lives.
class WindowTextColour {
 public:
  explicit WindowTextColour(COLORREF colour) : old_(GetSysColor(COLOR_WINDOWTEXT)) { set(colour); }
  ~WindowTextColour() { set(old_); }
  WindowTextColour(const WindowTextColour&) = delete;
  WindowTextColour& operator=(const WindowTextColour&) = delete;

 private:
  static void set(COLORREF colour) {
    const INT element = COLOR_WINDOWTEXT;
    SetSysColors(1, &element, &colour);
  }
  COLORREF old_;
};

// Waits until the edit's inside shows at least 10 pixels of dark text.
bool waitForDarkText(HWND window, HWND edit) {
  RECT place{};
  GetWindowRect(edit, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return e2e::waitForPixels(window, place.left + 3, place.top + 3, place.right - place.left - 6,
                            place.bottom - place.top - 6, [](const e2e::Pixels& p) {
                              int dark = 0;
                              for (COLORREF c : p.colours)
                                dark += GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60;
                              return dark >= 10;
                            });
}

// The patch: a magenta square in a part of the BMI screen that holds no
// control and no magenta.
constexpr RECT kPatch{600, 250, 640, 290};
constexpr COLORREF kMagenta = RGB(255, 0, 255);

bool waitForPatch(HWND window, bool shown) {
  return e2e::waitForPixels(
      window, kPatch.left, kPatch.top, kPatch.right - kPatch.left, kPatch.bottom - kPatch.top,
      [&](const e2e::Pixels& p) {
        int magenta = 0;
        for (COLORREF c : p.colours) magenta += c == kMagenta;
        return shown ? magenta == static_cast<int>(p.colours.size()) : magenta == 0;
      },
      3000);
}

// Draws the patch over the window's client area and waits until it shows.
bool scribble(HWND window) {
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(kMagenta);
  FillRect(dc, &kPatch, brush);
  GdiFlush();
  DeleteObject(brush);
  ReleaseDC(window, dc);
  return waitForPatch(window, true);
}

struct Message {
  UINT message;
  WPARAM wParam;
  const char* name;
};

const Message kColourMessages[] = {
    {WM_SYSCOLORCHANGE, 0, "WM_SYSCOLORCHANGE"},
    {WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, "WM_SETTINGCHANGE"},
};

TEST(Contrast, AChangeOfTheColoursHasTheWholeWindowDrawnAgain) {
  Qiv qiv(e2e::userWithHistory());
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  qiv.command(221);  // BMI
  e2e::typeText(window, kWeight, L"88888");
  HWND edit = e2e::control(window, kWeight);
  ASSERT_TRUE(edit);
  qiv.sync();
  ASSERT_FALSE(GetUpdateRect(window, nullptr, FALSE));

  for (const Message& m : kColourMessages) {
    // A patch drawn over the window from here stays on the screen until the
    // program draws the window again.
    ASSERT_TRUE(scribble(window)) << "no patch can be drawn over the window";
    DWORD_PTR result = 0;
    ASSERT_TRUE(SendMessageTimeoutW(window, m.message, m.wParam, 0, SMTO_NORMAL, e2e::kTimeoutMs, &result));
    qiv.sync();
    EXPECT_TRUE(waitForPatch(window, false)) << m.name << " is not drawn again";
    EXPECT_TRUE(waitForDarkText(window, edit)) << m.name << ": the weight is not drawn";
  }

  {
    const WindowTextColour magenta(RGB(255, 0, 255));
    qiv.sync();
    EXPECT_TRUE(waitForDarkText(window, edit)) << "the weight is gone after SetSysColors";
  }
  qiv.sync();
  EXPECT_TRUE(waitForDarkText(window, edit)) << "the weight is gone once the colours are given back";
  EXPECT_TRUE(IsWindow(window));
}

}  // namespace

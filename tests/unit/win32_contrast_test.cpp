// A screen of the program painted by the Win32 backend under high contrast,
// under Wine: a black scheme set for this process, the palette made of it as
// the backend makes it when Windows has high contrast on (which Wine cannot
// switch on), the real controls of the screen. No picture lies behind the
// texts; they are in the window text and the highlight colour. With
// QIV_SCREENSHOTS naming a folder the window goes there as
// screenshot-high-contrast.bmp.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/control_codes.h"
#include "platform/recording/fixed_clock.h"
#include "platform/recording/recording_shell.h"
#include "platform/recording/scripted_prompts.h"
#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_controls.h"
#include "support/temp_directory.h"
#include "support/win32_window_paint.h"
#include "ui/control_table.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

constexpr int kClientWidth = 794, kClientHeight = 556;
// Windows' "High Contrast Black".
constexpr COLORREF kBlackWindow = RGB(0, 0, 0), kWhiteText = RGB(255, 255, 255), kCyanHighlight = RGB(26, 235, 255);

// The system colours of a black scheme for as long as it lives (this process only).
class BlackScheme {
 public:
  BlackScheme() {
    for (int i = 0; i < kCount; ++i) old_[i] = GetSysColor(kElements[i]);
    const COLORREF scheme[kCount] = {kBlackWindow, kWhiteText, kCyanHighlight, kBlackWindow, kWhiteText};
    SetSysColors(kCount, kElements, scheme);
  }
  ~BlackScheme() { SetSysColors(kCount, kElements, old_); }
  BlackScheme(const BlackScheme&) = delete;
  BlackScheme& operator=(const BlackScheme&) = delete;

 private:
  static constexpr int kCount = 5;
  static constexpr INT kElements[kCount] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_BTNFACE,
                                            COLOR_BTNTEXT};
  COLORREF old_[kCount];
};

HBRUSH windowBrush() { return GetSysColorBrush(COLOR_WINDOW); }

// The controls' colours, as the main window gives them in high contrast.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX || message == WM_CTLCOLORSTATIC) {
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(windowBrush());
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

// The client area's pixels, row by row from the top.
std::vector<COLORREF> clientPixels(HWND window) {
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kClientWidth;
  info.bmiHeader.biHeight = -kClientHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, kClientWidth, kClientHeight, screen, 0, 0, SRCCOPY);
  GdiFlush();
  std::vector<COLORREF> pixels(kClientWidth * kClientHeight);
  const auto* bgrx = static_cast<const unsigned char*>(bits);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = RGB(bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return pixels;
}

// The pixels as a 24-bit BMP, bottom-up.
void saveBitmap(const std::vector<COLORREF>& pixels, const std::string& path) {
  const int stride = (kClientWidth * 3 + 3) / 4 * 4;
  std::string bytes(54 + static_cast<size_t>(stride) * kClientHeight, '\0');
  auto put32 = [&](size_t at, unsigned value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B', bytes[1] = 'M';
  put32(2, static_cast<unsigned>(bytes.size()));
  put32(10, 54), put32(14, 40), put32(18, kClientWidth), put32(22, kClientHeight);
  bytes[26] = 1, bytes[28] = 24;
  for (int y = 0; y < kClientHeight; ++y)
    for (int x = 0; x < kClientWidth; ++x) {
      const COLORREF c = pixels[static_cast<size_t>(kClientHeight - 1 - y) * kClientWidth + x];
      const size_t at = 54 + static_cast<size_t>(y) * stride + 3 * x;
      bytes[at] = static_cast<char>(GetBValue(c)), bytes[at + 1] = static_cast<char>(GetGValue(c)),
      bytes[at + 2] = static_cast<char>(GetRValue(c));
    }
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(Win32HighContrast, TheBmiScreenDrawsInTheSchemesColoursWithoutItsPicture) {
  const BlackScheme scheme;
  const Palette palette = highContrastPalette(
      {systemColor(COLOR_WINDOW), systemColor(COLOR_WINDOWTEXT), systemColor(COLOR_HIGHLIGHT)});
  ASSERT_EQ(palette.window, (Color{0, 0, 0}));

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"QIV high contrast test";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, kClientWidth,
                                kClientHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_TRUE(window);

  const std::string dir = makeTempDirectory();
  {
    Win32Controls controls;
    controls.attach(window);
    controls.createFrom(windowClass.hInstance, kControlTable, kControlCount);
    ScriptedPrompts prompts;
    RecordingShell shell;
    FixedClock clock;
    Application app(controls, prompts, shell, clock);
    app.create(dir);
    app.session.userName = "ann";
    app.applyMenuState(MenuState::MENU_LOGGED_IN);
    app.profile = UserProfile{"30", "180", "men", "medium", "none"};
    app.menuCommand(IDM_BMI);
    controls.setText(IDC_BODY_WEIGHT, "75");
    app.controlNotification(IDC_COUNT_BMI, kButtonClicked);

    Win32Bitmaps bitmaps;  // none: high contrast draws no picture
    HBRUSH grey = CreateSolidBrush(RGB(179, 179, 179));  // the main window's own, as in the normal colours
    {
      Win32Canvas canvas(window, bitmaps, grey);
      canvas.setPalette(palette);
      paintWindow(window, canvas, controls, app);
    }
    DeleteObject(grey);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const std::vector<COLORREF> pixels = clientPixels(window);
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * kClientWidth + x]; };
    auto count = [&](int left, int top, int width, int height, COLORREF colour) {
      int n = 0;
      for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) n += at(x, y) == colour;
      return n;
    };
    // Where the BMI picture is light, the window is black; the verdict is
    // in the highlight colour, the title in the window text colour.
    for (const POINT& p : {POINT{700, 300}, POINT{400, 250}, POINT{5, 540}}) EXPECT_EQ(at(p.x, p.y), kBlackWindow);
    EXPECT_GT(count(350, 50, 200, 16, kCyanHighlight), 20) << "RESULT: STANDARD";
    EXPECT_EQ(count(350, 50, 200, 16, kWhiteText), 0) << "RESULT: STANDARD";
    EXPECT_GT(count(10, 28, 60, 20, kWhiteText), 20) << "the title";
    if (const char* folder = std::getenv("QIV_SCREENSHOTS"))
      saveBitmap(pixels, std::string(folder) + "/screenshot-high-contrast.bmp");
  }
  DestroyWindow(window);
  removeTempDirectory(dir);
}

}  // namespace
}  // namespace qiv

#endif  // _WIN32

// qiv.exe at a raised DPI (the Wine prefix's HKCU\Control Panel\Desktop
// LogPixels) against the same program at 96 DPI: at 144 (150 %) and 192
// (200 %) the client area, the controls' places, the header text and its line
// are 1.5 and 2 times as large, and so is a dialog, through its font; a move
// to a screen of another DPI (WM_DPICHANGED) puts the window where Windows
// suggests and draws it at the new scale.
//
// These tests set the prefix's DPI before each start of the program, so they
// run in a prefix and on a display of their own (run_in_dpi_prefix). With
// QIV_SCREENSHOTS set, the composer and the daily balance at 150 % go there
// (screenshot-composer-150, screenshot-daily-balance-150).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kAdd = 127, kWeight = 128, kYourList = 134, kClearBalance = 165;
constexpr int kMenuNutritions = 231, kMenuDailyBalance = 233, kMenuAbout = 250;

const Qiv::Files kAnn = {{L"users.ASC", "ann"}, {L"ann\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}};

using e2e::clientSize;
using e2e::setPrefixDpi;
using e2e::windowSize;

// Control `id` in the client coordinates of its parent.
RECT controlRect(HWND parent, int id) {
  RECT box{};
  GetWindowRect(e2e::control(parent, id), &box);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
  return box;
}

bool dark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110; }

// The header at `scale`: the box around the dark pixels of its user text
// (drawn at (10, 2), 14 pixels high at 96 DPI) above the header line, once
// the line is on the screen at y = 20 x scale.
RECT headerTextBox(HWND window, double scale) {
  const int lineY = static_cast<int>(std::lround(20 * scale));
  const int width = static_cast<int>(300 * scale);
  e2e::Pixels header;
  const bool shown = e2e::waitForPixels(window, 0, 0, width, lineY + 1, [&](const e2e::Pixels& p) {
    header = p;
    int line = 0;
    for (int x = static_cast<int>(10 * scale); x < width; ++x) line += dark(p.at(x, lineY));
    return line == width - static_cast<int>(10 * scale) && !dark(p.at(1, 1));
  });
  EXPECT_TRUE(shown) << "no header line at y = " << lineY;
  RECT box{width, lineY, -1, -1};
  for (int y = 0; y + 1 < lineY; ++y)
    for (int x = 0; x < width; ++x)
      if (dark(header.at(x, y))) {
        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

void addPortion(HWND window, const std::wstring& main, const std::wstring& sub, const std::wstring& product,
                const std::wstring& weight) {
  e2e::pickProduct(window, main, sub, product);
  e2e::retypeText(window, kWeight, weight);
  e2e::clickButton(window, kAdd);
}

// What the tests measure of the program at one DPI.
struct Look {
  SIZE client;
  RECT headerText, addButton, clearBalance;
  SIZE aboutClient;
};

// Starts the program at `dpi`, reads the header of the start screen, logs in,
// composes two portions on the composer, shows the day's balance and opens
// the About dialog.
Look lookAt(DWORD dpi) {
  Look look{};
  setPrefixDpi(dpi);
  Qiv qiv(kAnn);
  HWND window = qiv.window();
  if (!window) return look;
  look.client = clientSize(window);
  look.headerText = headerTextBox(window, dpi / 96.0);

  e2e::logInFirstUser(qiv);
  qiv.command(kMenuNutritions);
  addPortion(window, L"fish", L"fish preserves", L"tuna in oil", L"150");
  addPortion(window, L"fruits", L"frozen", L"frozen plums", L"300");
  EXPECT_EQ(e2e::listItems(window, kYourList).size(), 2u);
  look.addButton = controlRect(window, kAdd);
  if (dpi == 144) e2e::screenshot(window, "screenshot-composer-150");
  qiv.command(kMenuDailyBalance);
  look.clearBalance = controlRect(window, kClearBalance);
  if (dpi == 144) e2e::screenshot(window, "screenshot-daily-balance-150");

  qiv.command(kMenuAbout);
  HWND about = qiv.waitForDialog(L"About QIV cc");
  EXPECT_TRUE(about) << "no About dialog";
  if (about) {
    look.aboutClient = clientSize(about);
    e2e::pressDialogButton(about, IDOK);
    EXPECT_TRUE(qiv.waitNoDialog());
  }
  return look;
}

// Within a pixel of `scale` times the length at 96 DPI.
void expectScaled(LONG length, LONG length96, double scale, const char* what) {
  EXPECT_LE(std::abs(length - length96 * scale), 1.0) << what << ": " << length << " at " << scale * 100
                                                      << " %, " << length96 << " at 100 %";
}

void expectScaled(const RECT& r, const RECT& r96, double scale, const char* what) {
  expectScaled(r.left, r96.left, scale, what);
  expectScaled(r.top, r96.top, scale, what);
  expectScaled(r.right, r96.right, scale, what);
  expectScaled(r.bottom, r96.bottom, scale, what);
}

// Within `share` of `scale` times `before` (text is drawn from the font's own
// outlines at each size, dialogs are laid out in dialog units).
void expectNearlyScaled(LONG length, LONG before, double scale, double share, const char* what) {
  EXPECT_NEAR(length, before * scale, before * scale * share)
      << what << ": " << length << ", scaled by " << scale << " from " << before;
}

class Dpi : public testing::Test {
 protected:
  // Reads windows of the program in physical pixels, as they are on the screen.
  void SetUp() override { SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2); }
  void TearDown() override { setPrefixDpi(96); }

  // The program at 96 DPI, read once.
  static const Look& at96() {
    static const Look look = lookAt(96);
    return look;
  }
};

TEST_F(Dpi, At150And200PercentTheWindowItsControlsItsTextAndTheDialogsScale) {
  const Look& base = at96();
  ASSERT_GT(base.client.cx, 0);
  ASSERT_GT(base.headerText.bottom, 0) << "no header text at 96 DPI";
  for (DWORD dpi : {144u, 192u}) {
    SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
    const double scale = dpi / 96.0;
    const Look look = lookAt(dpi);
    if (HasFatalFailure()) return;
    expectScaled(look.client.cx, base.client.cx, scale, "client width");
    expectScaled(look.client.cy, base.client.cy, scale, "client height");
    expectScaled(look.addButton, base.addButton, scale, "the composer's Add button");
    expectScaled(look.clearBalance, base.clearBalance, scale, "the daily balance's Clear button");
    expectScaled(look.headerText.left, base.headerText.left, scale, "the header text's left edge");
    expectNearlyScaled(look.headerText.right - look.headerText.left, base.headerText.right - base.headerText.left,
                       scale, 0.12, "the header text's width");
    expectNearlyScaled(look.headerText.bottom - look.headerText.top, base.headerText.bottom - base.headerText.top,
                       scale, 0.15, "the header text's height");
    expectNearlyScaled(look.aboutClient.cx, base.aboutClient.cx, scale, 0.1, "the About dialog's width");
    expectNearlyScaled(look.aboutClient.cy, base.aboutClient.cy, scale, 0.1, "the About dialog's height");
  }
}

// Windows reads the DPI awareness from the program's manifest: per monitor
// (v2) from Windows 10 on, per monitor (v1) on 8.1, the system's DPI before.
// (Wine draws every program at its DPI, declared or not.)
TEST_F(Dpi, TheProgramDeclaresPerMonitorAwarenessWithTheOlderFormsAsFallback) {
  HMODULE program = LoadLibraryExW(e2e::qivUnderTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(program) << "cannot read qiv.exe";
  HRSRC resource = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_TRUE(resource) << "qiv.exe has no manifest";
  const char* text = static_cast<const char*>(LockResource(LoadResource(program, resource)));
  const std::string manifest(text, SizeofResource(program, resource));
  FreeLibrary(program);
  EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
                          "PerMonitorV2, PerMonitor</dpiAwareness>"),
            std::string::npos)
      << manifest;
  EXPECT_NE(manifest.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">"
                          "true/pm</dpiAware>"),
            std::string::npos)
      << manifest;
  // One block of settings: a second one makes the manifest invalid for Windows.
  EXPECT_EQ(manifest.find("<windowsSettings>"), manifest.rfind("<windowsSettings>")) << manifest;
}

TEST_F(Dpi, MovedToAScreenOfAnotherDpiTheWindowTakesTheSuggestedPlaceAndDrawsAtTheNewScale) {
  const Look& base = at96();
  ASSERT_GT(base.client.cx, 0);
  setPrefixDpi(144);
  Qiv qiv(kAnn);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  qiv.command(kMenuNutritions);
  RECT at144{};
  GetWindowRect(window, &at144);
  const RECT add144 = controlRect(window, kAdd);
  const RECT text144 = headerTextBox(window, 1.5);
  const SIZE frame{windowSize(window).cx - clientSize(window).cx, windowSize(window).cy - clientSize(window).cy};

  // To 200 %: Wine keeps the frame of 150 %, so the suggested place is the
  // client area of 200 % in that frame.
  const RECT suggested{at144.left + 10, at144.top + 20, at144.left + 10 + 2 * base.client.cx + frame.cx,
                       at144.top + 20 + 2 * base.client.cy + frame.cy};
  e2e::sendDpiChanged(window, 192, suggested);
  RECT now{};
  GetWindowRect(window, &now);
  EXPECT_TRUE(EqualRect(&now, &suggested)) << "the window is at " << now.left << "," << now.top << " - " << now.right
                                           << "," << now.bottom;
  expectScaled(clientSize(window).cx, base.client.cx, 2, "client width");
  expectScaled(clientSize(window).cy, base.client.cy, 2, "client height");
  expectScaled(controlRect(window, kAdd), base.addButton, 2, "the composer's Add button");
  const RECT text = headerTextBox(window, 2);
  expectNearlyScaled(text.bottom - text.top, text144.bottom - text144.top, 2 / 1.5, 0.15, "the header text's height");
  expectNearlyScaled(text.right - text.left, text144.right - text144.left, 2 / 1.5, 0.12, "the header text's width");

  // And back: everything where it was.
  e2e::sendDpiChanged(window, 144, at144);
  const RECT add = controlRect(window, kAdd), textBack = headerTextBox(window, 1.5);
  EXPECT_TRUE(EqualRect(&add, &add144));
  EXPECT_TRUE(EqualRect(&textBack, &text144));
}

}  // namespace

// Windows' text size raised on a screen of more than 96 DPI: with the caption
// and menu fonts large (SPI_SETNONCLIENTMETRICS), qiv.exe started at 144 and
// 192 DPI keeps its client area of 794 x 556 scaled, its window grows around
// it, and the buttons at the bottom of the screens stay inside it.
//
// The fonts are those of 28 pixels and the bars those of 36 at 96 DPI,
// scaled: at 144 DPI to 150 % (42 and 54 pixels), at 192 DPI to 125 % (35 and
// 45). Scaled to 200 % they wrap the menu bar to so many lines that the
// window would be taller than the tests' display of 1400 pixels, and Windows,
// as Wine, makes no window taller than its screen.
//
// These tests change the DPI and the metrics of their Wine prefix: they run in
// the prefix and on the display of the tests at a raised DPI
// (run_in_dpi_prefix), one after another.
#include <gtest/gtest.h>

#include <string>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr SIZE kClient96{794, 556};
constexpr int kBottomButtons[] = {136, 146, 179, 155, 157};  // Remove, Clear list, CLEAR, VV, VVV

struct LargeTextCase {
  int dpi;
  int textDpi;  // the DPI the large text's sizes are scaled to
};

class DpiLargeText : public testing::TestWithParam<LargeTextCase> {
 protected:
  void SetUp() override {
    saved_.cbSize = sizeof saved_;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0));
  }
  void TearDown() override {
    e2e::setNonClientMetrics(saved_);
    e2e::setPrefixDpi(96);
  }

  NONCLIENTMETRICSW saved_{};
};

TEST_P(DpiLargeText, TheClientAreaKeepsItsSizeScaledAndTheWindowGrowsAroundIt) {
  const int dpi = GetParam().dpi;
  const SIZE client{MulDiv(kClient96.cx, dpi, 96), MulDiv(kClient96.cy, dpi, 96)};
  e2e::setPrefixDpi(static_cast<DWORD>(dpi));
  SIZE normalWindow{};
  {
    Qiv qiv;
    ASSERT_TRUE(qiv.window());
    ASSERT_EQ(e2e::clientSize(qiv.window()).cy, client.cy) << "at the default metrics";
    normalWindow = e2e::windowSize(qiv.window());
  }

  e2e::setNonClientMetrics(e2e::largeText(saved_, GetParam().textDpi));
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const SIZE outer = e2e::windowSize(window);
  EXPECT_EQ(e2e::clientSize(window).cx, client.cx);
  EXPECT_EQ(e2e::clientSize(window).cy, client.cy)
      << "in a window of " << outer.cx << " x " << outer.cy << " (" << normalWindow.cx << " x " << normalWindow.cy
      << " at the default metrics) on a screen of " << GetSystemMetrics(SM_CXSCREEN) << " x "
      << GetSystemMetrics(SM_CYSCREEN);
  EXPECT_GT(e2e::windowSize(window).cy, normalWindow.cy) << "the caption and menu bars did not grow";
  for (int id : kBottomButtons) {
    HWND button = e2e::control(window, id);
    ASSERT_TRUE(button) << "no control " << id;
    RECT box{};
    GetWindowRect(button, &box);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
    EXPECT_LE(box.bottom, client.cy) << "control " << id << " runs out of the client area";
  }
}

INSTANTIATE_TEST_SUITE_P(At144And192Dpi, DpiLargeText, testing::Values(LargeTextCase{144, 144}, LargeTextCase{192, 120}),
                         [](const testing::TestParamInfo<LargeTextCase>& info) {
                           return "At" + std::to_string(info.param.dpi) + "Dpi";
                         });

}  // namespace

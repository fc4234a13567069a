// Windows' colours changed while the program runs: SetSysColors broadcasts
// WM_SYSCOLORCHANGE, and the program draws again in the new colours. Wine
// cannot switch high contrast on, so what is watched is what the normal
// colours take from the system: the text of the screens' edits is in the
// system's window text colour, as the program last heard of it.
//
// SetSysColors changes the colours of the whole session of the Wine prefix;
// the test gives the old ones back however it ends.
#include <gtest/gtest.h>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kWeight = 101;
constexpr COLORREF kMagenta = RGB(255, 0, 255);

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

// Reddish-purple pixels, as the text's antialiased edges are too; and dark ones.
bool magentaish(COLORREF c) { return GetRValue(c) > 150 && GetBValue(c) > 150 && GetGValue(c) < 90; }
bool dark(COLORREF c) { return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60; }

// Waits until the edit's inside has at least 10 pixels of text that `is`
// and none that `isNot`.
template <typename Is, typename IsNot>
bool waitForEditText(HWND window, HWND edit, Is is, IsNot isNot) {
  RECT place{};
  GetWindowRect(edit, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return e2e::waitForPixels(window, place.left + 3, place.top + 3, place.right - place.left - 6,
                            place.bottom - place.top - 6, [&](const e2e::Pixels& p) {
                              int yes = 0, no = 0;
                              for (COLORREF c : p.colours) yes += is(c), no += isNot(c);
                              return yes >= 10 && no == 0;
                            });
}

TEST(Contrast, AChangeOfTheSystemColoursRepaintsTheScreenInTheNewOnes) {
  Qiv qiv(e2e::userWithHistory());
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  qiv.command(221);  // BMI
  e2e::typeText(window, kWeight, L"88888");
  HWND edit = e2e::control(window, kWeight);
  ASSERT_TRUE(edit);
  ASSERT_TRUE(waitForEditText(window, edit, dark, magentaish)) << "the weight is not drawn in black first";
  {
    const WindowTextColour magenta(kMagenta);
    EXPECT_TRUE(waitForEditText(window, edit, magentaish, dark)) << "the weight keeps its old colour";
  }
  EXPECT_TRUE(waitForEditText(window, edit, dark, magentaish)) << "the old colour is not drawn again";
}

}  // namespace

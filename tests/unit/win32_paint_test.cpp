// The Win32 backend around a paint, under Wine: the controls a paint hides and
// shows again are never touched (they keep the focus and their pixels), a
// list filled during the paint draws again once it is over, and the paint's
// picture leaves out only the controls whose pixels are right; the off-screen
// picture serves one paint after the other.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/control_spec.h"
#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_controls.h"

namespace qiv {
namespace {

constexpr int kEdit = 1, kStatic = 2, kButton = 3, kList = 4;

const ControlSpec kRows[] = {
    {kEdit, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 10, 10, 60, 23, ScreenSet::of(0)},
    {kStatic, ControlClass::Static, nullptr, 0, style::kExClientEdge, 10, 40, 60, 23, ScreenSet::of(0)},
    {kButton, ControlClass::Button, "Count", 0, style::kExClientEdge, 10, 70, 100, 35, ScreenSet::of(0)},
    {kList, ControlClass::ListBox, nullptr, style::kVScroll | style::kListNotify | style::kListSort,
     style::kExClientEdge, 150, 10, 200, 100, ScreenSet::of(0)},
};

// What reaches a window: the focus it gets, the frames it draws.
struct Seen {
  int focus = 0, framesDrawn = 0, drawingTurnedOff = 0, shownOrHidden = 0;
  bool redrawByDefault = false;  // WM_SETREDRAW left to DefWindowProc, as some controls leave it
  WNDPROC original = nullptr;
};

Seen& seen(HWND window) { return *static_cast<Seen*>(GetPropW(window, L"seen")); }

LRESULT CALLBACK parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS && GetPropW(window, L"seen")) ++seen(window).focus;
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Seen& s = seen(window);
  if (message == WM_NCPAINT) ++s.framesDrawn;
  if (message == WM_SETREDRAW && !wParam) ++s.drawingTurnedOff;
  if (message == WM_WINDOWPOSCHANGED &&
      (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))
    ++s.shownOrHidden;
  if (message == WM_SETREDRAW && s.redrawByDefault) return DefWindowProcW(window, message, wParam, lParam);
  return CallWindowProcW(s.original, window, message, wParam, lParam);
}

// A shown window with the controls of kRows, all shown and drawn, the window
// with nothing left to draw.
class Win32Paint : public testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = parentProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QIV paint test";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_TRUE(window_);
    SetPropW(window_, L"seen", &parentSeen_);
    controls_.attach(window_);
    controls_.createFrom(windowClass.hInstance, kRows, static_cast<int>(std::size(kRows)));
    for (const ControlSpec& row : kRows) controls_.show(row.id, true);
    for (int i = 0; i < 30; ++i) controls_.addItem(kList, "item " + std::to_string(i));
    HWND list = control(kList);
    SetPropW(list, L"seen", &listSeen_);
    listSeen_.original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProcedure)));
    drawEverything();
  }

  void TearDown() override {
    if (!window_) return;
    SetWindowLongPtrW(control(kList), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listSeen_.original));
    DestroyWindow(window_);
  }

  HWND control(int id) const { return GetDlgItem(window_, id); }

  void drawEverything() {
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    listSeen_.framesDrawn = 0;
  }

  // A paint's frame: every control hidden, then the `shown` ones shown, with
  // `during` done in between.
  template <typename During>
  void paint(std::vector<int> shown, During during) {
    controls_.holdVisibility();
    for (const ControlSpec& row : kRows) controls_.show(row.id, false);
    during();
    for (int id : shown) controls_.show(id, true);
    controls_.releaseVisibility();
  }
  void paint(std::vector<int> shown) {
    paint(shown, [] {});
  }

  static bool contains(const std::vector<HWND>& windows, HWND window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
  }

  HWND window_ = nullptr;
  Win32Controls controls_;
  Seen parentSeen_, listSeen_;
};

TEST_F(Win32Paint, AControlHiddenAndShownAgainKeepsTheFocusAndOneHiddenForGoodLetsItGo) {
  controls_.focus(kEdit);
  ASSERT_EQ(GetFocus(), control(kEdit));
  parentSeen_.focus = 0;
  paint({kEdit, kStatic, kButton, kList});
  EXPECT_EQ(GetFocus(), control(kEdit));
  EXPECT_EQ(parentSeen_.focus, 0) << "the focus left the edit for a moment";

  paint({kStatic, kButton, kList});
  EXPECT_FALSE(IsWindowVisible(control(kEdit)));
  EXPECT_NE(GetFocus(), control(kEdit));
  EXPECT_TRUE(IsWindowVisible(control(kStatic)));
}

TEST_F(Win32Paint, GivingTheFocusDuringThePaintShowsTheControlFirst) {
  controls_.show(kEdit, false);
  controls_.holdVisibility();
  controls_.show(kEdit, true);
  controls_.focus(kEdit);
  EXPECT_TRUE(IsWindowVisible(control(kEdit)));
  EXPECT_EQ(GetFocus(), control(kEdit));
  controls_.releaseVisibility();
}

TEST_F(Win32Paint, AListFilledDuringThePaintDrawsAgainAfterItAndItsFrameOnlyWhenItMoved) {
  HWND list = control(kList);
  const auto refill = [&] {
    controls_.clearItems(kList);
    for (int i = 0; i < 30; ++i) controls_.addItem(kList, "item " + std::to_string(i));
  };
  paint({kEdit, kStatic, kButton, kList}, refill);
  EXPECT_TRUE(IsWindowVisible(list));
  EXPECT_EQ(controls_.itemCount(kList), 30);
  EXPECT_TRUE(GetUpdateRect(list, nullptr, FALSE)) << "the list does not draw what the paint put in it";
  UpdateWindow(list);
  EXPECT_EQ(listSeen_.framesDrawn, 0) << "the list drew its scroll bar, which stayed as it was";

  // Its drawing is on again: what changes afterwards is drawn.
  controls_.addItem(kList, "a first item");  // at the top, in sight
  EXPECT_TRUE(GetUpdateRect(list, nullptr, FALSE));
  drawEverything();

  // Scrolled down before the paint, the list is filled from the top again: its scroll bar moved.
  SendMessageW(list, WM_VSCROLL, SB_PAGEDOWN, 0);
  drawEverything();
  paint({kEdit, kStatic, kButton, kList}, refill);
  UpdateWindow(list);
  EXPECT_GT(listSeen_.framesDrawn, 0);

  // A frame it still had to draw when the paint began is drawn.
  drawEverything();
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  paint({kEdit, kStatic, kButton, kList}, refill);
  UpdateWindow(list);
  EXPECT_GT(listSeen_.framesDrawn, 0);
}

// A list out of sight is filled with its drawing off too (else it sets its
// scroll bar at every item); it stays out of sight, not even shown for a
// moment, unless the paint shows it, also where WM_SETREDRAW goes to
// DefWindowProc, which makes a window visible.
TEST_F(Win32Paint, AListOutOfSightFilledDuringThePaintFillsWithoutDrawingAndStaysHiddenUnlessShown) {
  HWND list = control(kList);
  const auto refill = [&] {
    controls_.clearItems(kList);
    for (int i = 0; i < 40; ++i) controls_.addItem(kList, "item " + std::to_string(i));
  };
  for (const bool byDefault : {false, true}) {
    listSeen_.redrawByDefault = byDefault;
    paint({kEdit}, [] {});
    ASSERT_FALSE(IsWindowVisible(list));
    listSeen_.drawingTurnedOff = listSeen_.shownOrHidden = 0;
    paint({kEdit}, refill);
    EXPECT_EQ(listSeen_.drawingTurnedOff, 1) << byDefault;
    EXPECT_FALSE(IsWindowVisible(list)) << byDefault;
    EXPECT_EQ(listSeen_.shownOrHidden, 0) << byDefault << ": shown for a moment";
    EXPECT_EQ(controls_.itemCount(kList), 40) << byDefault;

    paint({kEdit, kList}, refill);
    EXPECT_TRUE(IsWindowVisible(list)) << byDefault;
    EXPECT_TRUE(contains(controls_.shown().covered, list)) << "drawn after the picture";
    SendMessageW(list, LB_SETTOPINDEX, 39, 0);  // its drawing is on again: the scroll bar follows
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    if (!byDefault) {
      ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
      EXPECT_GT(info.nPos, 0);
    }
  }
}

TEST_F(Win32Paint, ThePictureLeavesOutOnlyControlsThatStayedShownAndCoverTheirPlace) {
  controls_.show(kList, false);
  drawEverything();
  paint({kEdit, kStatic, kButton, kList});
  Win32Controls::Shown shown = controls_.shown();
  EXPECT_TRUE(contains(shown.kept, control(kEdit)));
  EXPECT_TRUE(contains(shown.kept, control(kStatic)));
  EXPECT_TRUE(contains(shown.covered, control(kButton))) << "a button's corners are the window's picture";
  EXPECT_TRUE(contains(shown.covered, control(kList))) << "shown by this paint";

  // Where the window has to draw anew, the control is drawn anew too.
  drawEverything();
  RECT place{};
  GetWindowRect(control(kStatic), &place);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
  InvalidateRect(window_, &place, TRUE);
  paint({kEdit, kStatic, kButton, kList});
  shown = controls_.shown();
  EXPECT_TRUE(contains(shown.covered, control(kStatic)));
  EXPECT_TRUE(contains(shown.kept, control(kEdit)));
  EXPECT_TRUE(contains(shown.kept, control(kList)));
}

TEST(Win32PaintBuffer, TheNextPaintGetsThePictureOfTheOneBeforeAndAPaintWithinAPaintOneOfItsOwn) {
  Win32Bitmaps bitmaps;
  HDC screen = GetDC(nullptr);
  const SIZE size{64, 32};
  HBITMAP first = bitmaps.takePaintBuffer(screen, size);
  ASSERT_TRUE(first);
  bitmaps.givePaintBuffer(first, size);
  EXPECT_EQ(bitmaps.takePaintBuffer(screen, size), first);
  HBITMAP within = bitmaps.takePaintBuffer(screen, size);
  EXPECT_NE(within, first);
  bitmaps.givePaintBuffer(within, size);
  bitmaps.givePaintBuffer(first, size);
  EXPECT_EQ(bitmaps.takePaintBuffer(screen, size), first);
  bitmaps.givePaintBuffer(first, size);
  HBITMAP larger = bitmaps.takePaintBuffer(screen, SIZE{128, 32});
  BITMAP made{};
  GetObjectW(larger, sizeof made, &made);
  EXPECT_EQ(made.bmWidth, 128);
  bitmaps.givePaintBuffer(larger, SIZE{128, 32});
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace qiv

#endif  // _WIN32

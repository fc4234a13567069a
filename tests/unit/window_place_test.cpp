// The saved place of the main window is used only where a person can see and
// grab its caption on one of the screens there are now.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/window_place.h"

namespace qiv {
namespace {

// Each Rect is left, top, width and height, so this one ends at x = 1920 and y = 1040, the edges
// the cases below step over by one pixel.
const Rect kScreen{0, 0, 1920, 1040};          // the primary screen less a task bar at the bottom
// It spans x from -1280 to 0 and y from 200 to 1224, so a window at (-1000, 100) lies above its
// top although that y is within kScreen's range.
const Rect kLeftScreen{-1280, 200, 1280, 1024};  // a second one left of it, lower
// With this width a window at x = -1000 ends at -200 and never touches kScreen: only the second
// screen can make it usable.
constexpr int kW = 800, kH = 600;

struct PlaceCase {
  const char* what;
  Rect window;
  // May be empty, or hold an area of no size; neither gives a usable place.
  std::vector<Rect> areas;
  bool usable;
};

class PlaceIsOnAScreen : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceIsOnAScreen, Decides) {
  const PlaceCase& c = GetParam();
  // The suite names its cases by index only, so the text tells which one failed.
  EXPECT_EQ(placeIsOnAScreen(c.window, c.areas), c.usable) << c.what;
}

// Limits come in pairs: a caption ending exactly at 1040 passes, one ending at 1041 does not.
// INT_MAX - 10 plus a width of 800 does not fit an int, so edges cannot be summed as plain ints,
// while the last case ends exactly at INT_MAX and must still pass.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceIsOnAScreen,
    testing::Values(
        PlaceCase{"inside the screen", {300, 200, kW, kH}, {kScreen}, true},
        PlaceCase{"at its top left corner", {0, 0, kW, kH}, {kScreen}, true},
        PlaceCase{"the caption just fits above the task bar", {300, 1040 - kPlaceGripHeight, kW, kH}, {kScreen}, true},
        PlaceCase{"the caption reaches into the task bar", {300, 1040 - kPlaceGripHeight + 1, kW, kH}, {kScreen}, false},
        PlaceCase{"the caption above the screen's top", {300, -1, kW, kH}, {kScreen}, false},
        PlaceCase{"mostly off the right edge, a grip left", {1920 - kPlaceGripWidth, 100, kW, kH}, {kScreen}, true},
        PlaceCase{"off the right edge but for less than a grip", {1920 - kPlaceGripWidth + 1, 100, kW, kH}, {kScreen},
                  false},
        PlaceCase{"mostly off the left edge, a grip left", {kPlaceGripWidth - kW, 100, kW, kH}, {kScreen}, true},
        PlaceCase{"on the second screen", {-1000, 400, kW, kH}, {kScreen, kLeftScreen}, true},
        PlaceCase{"on the second screen, unplugged since", {-1000, 400, kW, kH}, {kScreen}, false},
        PlaceCase{"on the second screen above its top", {-1000, 100, kW, kH}, {kScreen, kLeftScreen}, false},
        PlaceCase{"below every screen", {300, 5000, kW, kH}, {kScreen, kLeftScreen}, false},
        PlaceCase{"no screens at all", {300, 200, kW, kH}, {}, false},
        PlaceCase{"an empty screen", {300, 200, kW, kH}, {{0, 0, 0, 0}}, false},
        PlaceCase{"a window narrower than a grip, all of it on", {1920 - 50, 100, 50, 40}, {kScreen}, true},
        PlaceCase{"an empty window", {300, 200, 0, kH}, {kScreen}, false},
        PlaceCase{"far out of range to the right", {INT_MAX - 10, 100, kW, kH}, {kScreen}, false},
        PlaceCase{"far out of range to the left", {INT_MIN, INT_MIN, kW, kH}, {kScreen}, false},
        PlaceCase{"a screen reaching to the end of the range", {INT_MAX - 900, INT_MAX - 700, kW, kH},
                  {{INT_MAX - 1000, INT_MAX - 1000, 1000, 1000}}, true}));

}  // namespace
}  // namespace qiv

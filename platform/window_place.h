// Where the main window opens: at the place it was last closed, when that
// place is still on one of the computer's screens (a screen unplugged, or a
// resolution lowered since, leaves it nowhere to be seen or grabbed), else
// where the system puts a new window.
#pragma once

#include <vector>

#include "platform/dpi_scale.h"

namespace qiv {

// The height of the window's top strip (its caption) that must lie on a
// screen, and the width of it, or the window's whole width if narrower: what
// a person needs to see the window and drag it.
inline constexpr int kPlaceGripHeight = 20;
inline constexpr int kPlaceGripWidth = 100;

// True when `window` (in screen pixels) has its caption strip on one of the
// `workAreas` (the screens less their task bars): the strip's top and
// kPlaceGripHeight below it inside the area, and kPlaceGripWidth of its width
// (or all of it) over it. An empty window or any place far out of range is
// refused.
bool placeIsOnAScreen(const Rect& window, const std::vector<Rect>& workAreas);

}  // namespace qiv

/*
 * Decides whether enough of a window's caption lies on one of the work areas to be seen and
 * dragged, comparing edges in 64 bits so that adding a size to a corner cannot overflow.
 */
#include "platform/window_place.h"

#include <algorithm>
#include <cstdint>

namespace qiv {

namespace {

// The edges in 64 bits: a place read back from the registry may be any number.
struct Edges {
  std::int64_t left, top, right, bottom;
};

Edges edgesOf(const Rect& r) {
  return Edges{r.x, r.y, static_cast<std::int64_t>(r.x) + r.width, static_cast<std::int64_t>(r.y) + r.height};
}

bool gripOn(const Edges& window, const Edges& area) {
  const std::int64_t width = window.right - window.left;
  // A window from 1850 to 2650 overlaps an area ending at 1920 by 70, less than the 100 required.
  // Without any overlap the number is zero or negative.
  const std::int64_t overlap = std::min(window.right, area.right) - std::max(window.left, area.left);
  return window.top >= area.top && window.top + kPlaceGripHeight <= area.bottom &&
         overlap >= std::min<std::int64_t>(kPlaceGripWidth, width);
}

}  // namespace

bool placeIsOnAScreen(const Rect& window, const std::vector<Rect>& workAreas) {
  if (window.width <= 0 || window.height <= 0) return false;
  const Edges edges = edgesOf(window);
  return std::any_of(workAreas.begin(), workAreas.end(), [&](const Rect& area) {
    return area.width > 0 && area.height > 0 && gripOn(edges, edgesOf(area));
  });
}

}  // namespace qiv

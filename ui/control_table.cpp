/*
 * Expands ui/control_table.def into the array of control rows and finds a row by its id, with the
 * screen sets built at compile time.
 */
#include "ui/control_table.h"

#include <iterator>

#include "ui/resource_ids.h"
#include "ui/screen_ids.h"

namespace qiv {

namespace {

constexpr ScreenSet S(ScreenId screen) { return ScreenSet::of(screenNumber(screen)); }

// The report text and its buttons.
constexpr ScreenSet kReportViewerScreens = S(ScreenId::SCREEN_WEIGHT_REPORTS) | S(ScreenId::SCREEN_WHR_REPORTS) |
                                               S(ScreenId::SCREEN_CALORIE_REPORTS) | S(ScreenId::SCREEN_RECIPE_REPORTS) |
                                               S(ScreenId::SCREEN_BURNED_REPORTS);

}  // namespace

// Ascending ids: the order of creation (ui/control_table.def).
const ControlSpec kControlTable[] = {
#define QIV_CONTROL(name, number, kind, caption, windowStyle, extendedStyle, x, y, width, height, screens) \
  {name, kind, caption, windowStyle, extendedStyle, x, y, width, height, screens},
#include "ui/control_table.def"
#undef QIV_CONTROL
};

// Counted here because the header declares the array without a size, so other files cannot use
// std::size on it.
const int kControlCount = static_cast<int>(std::size(kControlTable));

// Scans from the first row; the pointer is into the static array, so it stays valid while the
// program runs.
const ControlSpec* findControl(int id) {
  for (const ControlSpec& control : kControlTable)
    if (control.id == id) return &control;
  return nullptr;
}

}  // namespace qiv

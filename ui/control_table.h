// The child controls of the main window: created hidden at start, shown by
// the paint of each screen that lists them.
#pragma once

#include "platform/control_spec.h"
#include "ui/screen_ids.h"

namespace qiv {

extern const ControlSpec kControlTable[];
extern const int kControlCount;

// The row of control `id`, or nullptr.
const ControlSpec* findControl(int id);

// Whether the control is shown on the screen (the bit of its number).
inline bool shownOn(const ControlSpec& control, ScreenId screen) { return shownOn(control, screenNumber(screen)); }

}  // namespace qiv

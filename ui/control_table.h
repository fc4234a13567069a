// The child controls of the main window: created hidden at start, shown by
// the paint of each screen that lists them.
#pragma once

#include "platform/control_spec.h"

namespace qiv {

extern const ControlSpec kControlTable[];
extern const int kControlCount;

// The row of control `id`, or nullptr.
const ControlSpec* findControl(int id);

}  // namespace qiv

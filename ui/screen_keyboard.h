// The keyboard of the main window's screens, as a dialog's would be: the Tab
// order, the control that takes the focus when a screen is entered, and the
// button that Enter presses. All but the buttons come from the control table.
#pragma once

#include <vector>

#include "ui/screen_ids.h"

namespace qiv {

// The keys the screens take from the window; every other key goes to the
// control that has the focus.
enum class ScreenKey { Tab, ShiftTab, Enter };

// The controls of the screen that the keyboard reaches, in reading order: top
// to bottom, and left to right within a row. A row is the controls whose top
// lies above the bottom of the row's first (topmost) control; a combo box
// counts with its closed box, not its list.
std::vector<int> tabOrder(ScreenId screen);

// The control after `from` in the screen's Tab order (before it, backwards),
// wrapping; from none (0) or a control outside the order, the first (the
// last). 0 when the screen has no such control.
int nextInTabOrder(ScreenId screen, int from, bool backwards);

// The control that has the focus when the screen is entered: its first input
// (edit, list or combo box) in Tab order; 0 for none.
int firstFocus(ScreenId screen);

// The button that Enter presses while `focused` has the focus: the screen's
// main button from any of its single-line edits, a push button of the screen
// itself; 0 when Enter belongs to the control (a list, a combo box, the
// report's multi-line edit).
int enterButton(ScreenId screen, int focused);

}  // namespace qiv

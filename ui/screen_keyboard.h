// The keyboard of the main window's screens, as a dialog's would be: the Tab
// order, the control that takes the focus when a screen is entered, and the
// button that Enter presses. Each screen declares its Tab order in the order
// of its work; the kinds of the controls come from the control table.
#pragma once

#include <vector>

#include "ui/screen_ids.h"

namespace qiv {

// The keys the screens take from the window; every other key goes to the
// control that has the focus.
enum class ScreenKey { Tab, ShiftTab, Enter };

// The controls of the screen that the keyboard reaches, in the order of the
// screen's work: what is chosen or typed comes before the buttons that use it
// (in the composer: main category, subcategory, product, weight, Add, your
// list, Remove, Clear list, Save raport, Save food, Find). Every edit, list,
// combo box and push button the screen shows, each once.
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

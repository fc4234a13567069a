#pragma once

namespace qiv {

class Shell;

enum MenuState { MENU_LOGGED_OUT, MENU_LOGGED_IN };

// Enables and grays the items of menu 501 for the state. Item 252 is never touched.
void applyMenuState(Shell& shell, MenuState state);

// The menu item's enabled state in `state`; false for ids the tables do not hold.
bool menuItemEnabled(MenuState state, int commandId);

}  // namespace qiv

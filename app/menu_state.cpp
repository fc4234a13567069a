/*
 * Keeps the enabled state of the menu items for both login states in one table, which one function
 * applies to the shell and the other answers queries from. An id outside the table is left alone
 * by the first and reported as disabled by the second.
 */
#include "app/menu_state.h"

#include <algorithm>
#include <iterator>

#include "platform/shell.h"

namespace qiv {

namespace {

struct MenuItemState {
  int id;
  bool enabledLoggedOut;
  bool enabledLoggedIn;
};

// Each row is {id, logged out, logged in}: 200 is enabled only while logged out, 201 only while
// logged in, and 202 in both states.
constexpr MenuItemState kMenuItemStates[] = {
    {200, true, false},  {201, false, true}, {202, true, true},  {203, true, true},  {204, false, true},
    {210, false, true},  {212, false, true}, {213, false, true}, {214, false, true}, {215, false, true},
    {221, false, true},  {224, false, true}, {225, false, true}, {231, false, true}, {232, false, true},
    {233, false, true},  {238, false, true}, {239, false, true}, {240, true, true},  {241, true, true},
    {250, true, true},   {270, false, true}, {271, false, true}, {272, false, true}, {273, false, true},
    {274, false, true},
};

}  // namespace

void applyMenuState(Shell& shell, MenuState state) {
  for (const MenuItemState& item : kMenuItemStates)
    shell.setMenuItemEnabled(item.id, state == MENU_LOGGED_IN ? item.enabledLoggedIn : item.enabledLoggedOut);
}

bool menuItemEnabled(MenuState state, int commandId) {
  auto it = std::find_if(std::begin(kMenuItemStates), std::end(kMenuItemStates),
                         [&](const MenuItemState& item) { return item.id == commandId; });
  if (it == std::end(kMenuItemStates)) return false;
  return state == MENU_LOGGED_IN ? it->enabledLoggedIn : it->enabledLoggedOut;
}

}  // namespace qiv

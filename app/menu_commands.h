// The main menu: one row per command that runs an action, here; the commands that
// enter a screen are the screen table's (app/screen_table.cpp).
#pragma once

#include <optional>

#include "ui/screen.h"
#include "ui/screen_ids.h"

namespace qiv {

class Application;

// When an item is enabled; the others are grayed.
enum class Reach {
  LoggedOut,  // only while nobody is logged in
  LoggedIn,   // only while a user is logged in
  Always,
  Untouched,  // never changed: enabled as the menu resource has it
};

// No menu command: a screen that none enters.
inline constexpr int kNoCommand = -1;

// Runs the action of menu command `id`, or enters the screen of the screen
// table that it names; unknown ids do nothing.
void runMenuCommand(Application& app, int id);

// The screen a command enters; none for commands that enter none.
std::optional<ScreenId> screenOfMenuCommand(const Application& app, int id);

// Enables and grays the items of the main menu for the state. Other > Weight exchanges... is never touched.
void applyMenuItemStates(Application& app, MenuState state);

}  // namespace qiv

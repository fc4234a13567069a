// Menu 501: one row per command, with its enabled states and its action.
#pragma once

#include "ui/screen.h"

namespace qiv {

class Application;

// Runs the action of menu command `id`; unknown ids do nothing.
void runMenuCommand(Application& app, int id);

// The screen a command switches to, or -1 for commands that switch none.
int screenOfMenuCommand(int id);

// Enables and grays the items of menu 501 for the state. Item 252 is never touched.
void applyMenuItemStates(Shell& shell, MenuState state);

}  // namespace qiv

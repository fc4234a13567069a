#pragma once

namespace qiv {

class Application;

// Runs the action of menu command `id`; unknown ids do nothing.
void runMenuCommand(Application& app, int id);

// The screen a command switches to, or -1 for commands that switch none.
int screenOfMenuCommand(int id);

}  // namespace qiv

// The screen modules of the main window, one row each.
#pragma once

#include <memory>
#include <vector>

#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

class Application;

struct ScreenModule {
  std::vector<ScreenId> screens;  // the screens the module paints
  std::unique_ptr<Screen> screen;
};

// Every module, made over the application's ports and records. A screen
// without a module shows its frame and controls only.
std::vector<ScreenModule> makeScreenModules(Application& app);

}  // namespace qiv

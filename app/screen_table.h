// The screen table: every screen of the main window, declared in one row of
// the module that paints it.
#pragma once

#include <memory>
#include <vector>

#include "app/menu_commands.h"
#include "ui/screen.h"
#include "ui/screen_layouts.h"
#include "ui/session_state.h"

namespace qiv {

class Application;

// One screen: the menu command that enters it, when that item is enabled, and
// what every screen shares (background, title, header line).
struct ScreenRow {
  ScreenId id = ScreenId::SCREEN_START;
  int command = kNoCommand;  // IDM_...
  Reach reach = Reach::Untouched;
  ScreenLayout layout;       // no background: the screen paints nothing
};

struct ScreenModule {
  std::vector<ScreenRow> screens;  // the screens the module paints
  std::unique_ptr<Screen> screen;  // nullptr: the screens show their frame and controls only
};

// Every module, made over the application's ports and records.
std::vector<ScreenModule> makeScreenModules(Application& app);

}  // namespace qiv

// The program's one application object: the ports it talks through and the
// program-wide records. WinMain creates one for the run; each test its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/menu_state.h"
#include "base/session_state.h"
#include "food/composer.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

class Application {
 public:
  // `controls` are the main window's child controls.
  Application(Controls& controls, Prompts& prompts, Shell& shell, Clock& clock);

  // The portable steps of window creation; `currentDirectory` is the working
  // directory at start, without a final separator.
  void create(const std::string& currentDirectory);

  // WM_PAINT: invalidate, hide every control, the current screen's paint, then
  // rebuild today.
  void paint(Canvas& canvas);

  // WM_COMMAND: a menu command (`fromControl` false) or a control notification.
  void command(int id, int code, bool fromControl);
  void menuCommand(int id);
  void controlNotification(int id, int code);
  // WM_MOUSEWHEEL with the wheel delta as a signed number.
  void mouseWheel(int delta);

  void switchScreen(ScreenId screen);
  void repaintNow();
  void applyMenuState(MenuState state);
  bool loggedIn() const { return menuState_ == MENU_LOGGED_IN; }

  // Opens a modeless dialog and makes it `currentDialog`.
  void openModelessDialog(std::unique_ptr<DialogHandler> dialog);
  // Closes a modeless dialog; `currentDialog` becomes none.
  void closeDialog(DialogHandler& dialog);
  // Closes every open modeless dialog that writes the logged-in user's files.
  void closeUserFileDialogs();
  void rebuildToday();

  Controls& controls;
  Prompts& prompts;
  Shell& shell;
  Clock& clock;

  SessionState session;
  UserProfile profile;
  UserLimits limits;
  RequirementRanges ranges;
  ComposerTotals composer;
  float lastBmi = 0;

 private:
  MenuState menuState_ = MENU_LOGGED_OUT;
  std::vector<DialogHandler*> openDialogs_;  // the open modeless dialogs
};

}  // namespace qiv

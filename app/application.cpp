#include "app/application.h"

#include <algorithm>

#include "app/control_routes.h"
#include "app/menu_commands.h"
#include "app/screen_paints.h"
#include "base/file_system.h"
#include "platform/control_codes.h"
#include "ui/screen_layouts.h"

namespace qiv {

Application::Application(Controls& controls_, Prompts& prompts_, Shell& shell_, Clock& clock_)
    : controls(controls_), prompts(prompts_), shell(shell_), clock(clock_) {}

void Application::create(const std::string& currentDirectory) {
  session.workingDir = currentDirectory.substr(0, kWorkingDirMax) + kPathSeparator;
  applyMenuState(MENU_LOGGED_OUT);
  rebuildToday();
  session.currentScreen = SCREEN_START;
  profile = UserProfile{};
  lastBmi = 0;
}

void Application::paint(Canvas& canvas) {
  shell.invalidate();
  hideAllControls(controls);
  paintScreen(*this, canvas, session.currentScreen);
  rebuildToday();
}

void Application::command(int id, int code, bool fromControl) {
  if (fromControl)
    controlNotification(id, code);
  else
    menuCommand(id);
}

void Application::menuCommand(int id) { runMenuCommand(*this, id); }

void Application::controlNotification(int id, int code) { routeControlNotification(*this, id, code); }

void Application::mouseWheel(int delta) {
  switch (session.currentScreen) {
    case SCREEN_WEIGHT_REPORTS:
    case SCREEN_WHR_REPORTS:
    case SCREEN_CALORIE_REPORTS:
    case SCREEN_RECIPE_REPORTS:
    case SCREEN_BURNED_REPORTS:
      controls.scroll(kReportEditId, delta < 0 ? ScrollRequest::LineDown : ScrollRequest::LineUp);
      break;
    default:
      break;
  }
}

void Application::switchScreen(ScreenId screen) {
  session.currentScreen = screen;
  shell.invalidate();
}

void Application::repaintNow() { shell.repaintNow(); }

void Application::applyMenuState(MenuState state) {
  menuState_ = state;
  qiv::applyMenuState(shell, state);
}

void Application::openModelessDialog(std::unique_ptr<DialogHandler> dialog) {
  if (!dialog) return;
  session.currentDialog = dialog.get();
  openDialogs_.push_back(dialog.get());
  shell.openModelessDialog(std::move(dialog));
}

void Application::closeDialog(DialogHandler& dialog) {
  session.currentDialog = nullptr;
  openDialogs_.erase(std::remove(openDialogs_.begin(), openDialogs_.end(), &dialog), openDialogs_.end());
  shell.closeDialog(dialog);
}

void Application::closeUserFileDialogs() {
  DialogHandler* current = session.currentDialog;
  const std::vector<DialogHandler*> open = openDialogs_;
  for (DialogHandler* dialog : open) {
    if (!dialog->writesUserFiles()) continue;
    if (dialog == current) current = nullptr;
    closeDialog(*dialog);
  }
  session.currentDialog = current;  // a dialog left open keeps its keyboard handling
}

void Application::rebuildToday() { session.today = makeToday(clock.localDate()); }

}  // namespace qiv

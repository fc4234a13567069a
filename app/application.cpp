/*
 * Turns the main window's events into calls on the screen modules, over records shared by the
 * whole program. The constructor fills the lookup from screen to module and the list of
 * notification routes from the screen table; create() then prepares the session. From there
 * session.currentScreen steers nearly everything: switchScreen() sets it and invalidates the
 * window, and the next paint() draws that screen, shows its controls and settles the focus. The
 * last undoable change belongs to one user and one day, so paints and the undo command check it
 * again after rebuilding today.
 */
#include "app/application.h"

#include <algorithm>

#include "app/menu_commands.h"
#include "app/screen_table.h"
#include "base/file_system.h"
#include "base/today.h"
#include "food/composer_panel.h"
#include "food/day_store.h"
#include "platform/control_codes.h"
#include "ui/control_table.h"
#include "ui/header.h"
#include "ui/resource_ids.h"
#include "ui/results_text.h"
#include "ui/screen_layouts.h"
#include "users/folder_recovery.h"

namespace qiv {

namespace {

// The line of the last change, in the header between the user and the date.
constexpr int kStatusLineX = 250, kStatusLineY = 2;

}  // namespace

Application::Application(Controls& controls_, Prompts& prompts_, Shell& shell_, Clock& clock_)
    : controls(controls_), prompts(prompts_), shell(shell_), clock(clock_), dataFiles(gatherDataFileNames()) {
  // Done in the constructor's body because the modules are handed references to the records, which
  // must all be constructed by then.
  for (ScreenModule& module : makeScreenModules(*this)) {
    for (const ScreenRow& row : module.screens) {
      screenRows_[screenNumber(row.id)] = row;
      // The raw pointer stays valid when the unique_ptr moves into modules_ below, since the
      // screen object itself does not move. Row ids index both arrays directly, so they must lie
      // from 0 to kScreenCount - 1.
      screens_[screenNumber(row.id)] = module.screen.get();
    }
    if (!module.screen) continue;
    for (Route& route : module.screen->routes()) routes_.push_back(std::move(route));
    modules_.push_back(std::move(module.screen));
  }
  // The partition is stable, so within each of the two groups the routes keep the order of the
  // screen table.
  std::stable_partition(routes_.begin(), routes_.end(), [](const Route& r) { return r.control != kAnyControl; });
}

Application::~Application() = default;

void Application::create(const std::string& currentDirectory) {
  // Set before the calls below that are handed the session. The cut comes before the separator is
  // added, so the path always ends with one.
  session.workingDir = currentDirectory.substr(0, kWorkingDirMax) + kPathSeparator;
  ignoreFailure(recoverWorkingFolder(session, dataFiles), "what stays unsettled is tried again at the user's login");
  applyMenuState(MenuState::MENU_LOGGED_OUT);
  rebuildToday();
  session.currentScreen = ScreenId::SCREEN_START;
  profile = UserProfile{};
  bmiResult.bmi = 0;
  loadUserProducts(session, userProducts);
}

// Every paint repaints the whole window: the frame invalidates it all before
// anything is drawn, so the backend's BeginPaint, which comes after the
// screen's paint, validates the whole client area at once.
void Application::paint(Canvas& canvas) {
  shell.invalidate();
  resultsText_.clear();
  // Read before the controls are hidden, so that the same control can get the focus back once they
  // are shown again.
  const int focused = controls.focusedControl();
  hideAllControls(controls);
  const ScreenId screen = session.currentScreen;
  const ScreenLayout& layout = screenRow(screen).layout;
  if (layout.background) {  // none: the screen paints nothing
    paintScreenFrame(canvas, session, screen, layout);
    Screen* module = screenModule(screen);
    if (module) module->refresh();
    // One lambda serves both branches below, so the screen draws the same things whether or not
    // its texts are collected.
    const auto paintScreen = [&](Canvas& on) {
      if (!undo_.statusLine().empty()) on.text(kStatusLineX, kStatusLineY, undo_.statusLine(), kHeaderFont);
      if (module) module->paint(on);
    };
    if (keepsResultsText) {
      // The title, the line of the last change, then what the screen itself draws: its results.
      ResultsTextCanvas results(canvas);
      // The frame went straight to the canvas, not through results, so its title has to be added
      // here.
      if (layout.title) results.heading(layout.title);
      paintScreen(results);
      resultsText_ = results.lines();
    } else {
      paintScreen(canvas);
    }
    showScreenControls(controls, screen);
  }
  if (entered_)
    focusInput(firstFocus(screen));
  else if (shownNow(focused))
    controls.focus(focused);
  // Cleared so that later paints of this screen leave the focus where the user put it.
  entered_ = false;
  rebuildToday();
  // BeginPaint is still to come and would validate a plain invalidate() away, so the repaint is
  // asked for after the paint.
  if (checkUndo()) shell.invalidateAfterPaint();  // a new day: the line of the change goes
}

void Application::command(int id, int code, bool fromControl) {
  if (fromControl)
    controlNotification(id, code);
  else
    menuCommand(id);
}

void Application::menuCommand(int id) { runMenuCommand(*this, id); }

// Runs every route that matches, not just the first: a handler for one control and a kAnyControl
// handler can both answer the same notification.
void Application::controlNotification(int id, int code) {
  for (const Route& route : routes_)
    if ((route.control == kAnyControl || route.control == id) && (route.code == kAnyCode || route.code == code))
      route.handler();
}

void Application::mouseWheel(int delta) {
  if (Screen* module = screenModule(session.currentScreen)) module->mouseWheel(delta);
}

void Application::filesWritten() {
  if (Screen* module = screenModule(session.currentScreen)) module->filesWritten();
}

// The user and the day are stored with the change; checkUndo() compares them later.
void Application::changeMade(UndoableChange change) {
  undo_.remember(std::move(change), session.userName, session.today);
  showUndoItem();  // the screen that made it repaints, with the change's line
}

void Application::undoLastChange() {
  // The last paint may date from yesterday. Today is rebuilt first so that checkUndo() drops a
  // change made before midnight instead of undoing it.
  rebuildToday();
  checkUndo();
  if (!undo_.canUndo()) return;
  const Status undone = undo_.undo();
  showUndoItem();
  if (undone) filesWritten();  // the screen shown reads what the files hold now
  shell.invalidate();
  if (!undone)
    prompts.inform(kNothingUndoneMessage + undone.text() + putInOrderNote(undone), PromptIcon::Warning, PromptOwner::MainWindow);
  else if (undone.settlesLater())
    prompts.inform(completedLaterMessage(kUndonePendingStart, undone), PromptIcon::Warning, PromptOwner::MainWindow);
}

bool Application::checkUndo() {
  if (!undo_.canUndo()) return false;
  // Logged out, an empty name is passed, whatever session.userName still holds.
  undo_.forgetUnlessOf(loggedIn() ? session.userName : std::string(), session.today);
  if (undo_.canUndo()) return false;
  showUndoItem();
  // True only when this very call dropped the change; with nothing to undo from the start the
  // result is false, so paint() does not ask for repaints endlessly.
  return true;
}

void Application::showUndoItem() {
  shell.setMenuItemText(IDM_UNDO, undo_.menuText());
  shell.setMenuItemEnabled(IDM_UNDO, undo_.canUndo());
}

bool Application::screenKey(ScreenKey key) {
  const ScreenId screen = session.currentScreen;
  const int focused = controls.focusedControl();
  if (key == ScreenKey::Enter) {
    const int button = enterButton(screen, focused);
    // Enter takes the same path as a mouse click, through the routes.
    if (button) controlNotification(button, kButtonClicked);
    return button != 0;
  }
  const int next = nextInTabOrder(screen, focused, key == ScreenKey::ShiftTab);
  focusInput(next);
  return next != 0;
}

void Application::windowDeactivated() { focusWhileAway_ = controls.focusedControl(); }

bool Application::windowActivated() {
  const int focus = focusWhileAway_;
  focusWhileAway_ = 0;
  // Checked on return because the screen may have changed while the window was inactive. The saved
  // id is already cleared, so it serves one activation only.
  if (!shownNow(focus)) return false;
  controls.focus(focus);
  return true;
}

void Application::enterScreen(ScreenId screen) {
  // enter() runs while session.currentScreen still names the screen being left; the switch
  // follows.
  if (Screen* module = screenModule(screen)) module->enter();
  switchScreen(screen);
  entered_ = true;
}

void Application::switchScreen(ScreenId screen) {
  session.currentScreen = screen;
  shell.invalidate();
}

void Application::applyMenuState(MenuState state) {
  applyMenuItemStates(*this, state);
}

void Application::openModelessDialog(std::unique_ptr<DialogHandler> dialog) {
  if (!dialog) return;
  // The shell takes ownership below; the session and openDialogs_ keep plain pointers. Both are
  // set before the shell opens the dialog.
  session.currentDialog = dialog.get();
  openDialogs_.push_back(dialog.get());
  shell.openModelessDialog(std::move(dialog));
}

void Application::closeDialog(DialogHandler& dialog) {
  // Both plain pointers are dropped before the owning shell closes the dialog, so neither can
  // outlive it.
  session.currentDialog = nullptr;
  openDialogs_.erase(std::remove(openDialogs_.begin(), openDialogs_.end(), &dialog), openDialogs_.end());
  shell.closeDialog(dialog);
}

void Application::closeUserFileDialogs() {
  DialogHandler* current = session.currentDialog;
  // A copy, because closeDialog() erases from openDialogs_ during the loop. closeDialog() also
  // clears session.currentDialog whichever dialog it closes, hence the saved pointer: if A is
  // closed while B is current, B is put back at the end.
  const std::vector<DialogHandler*> open = openDialogs_;
  for (DialogHandler* dialog : open) {
    if (!dialog->writesUserFiles()) continue;
    if (dialog == current) current = nullptr;
    closeDialog(*dialog);
  }
  session.currentDialog = current;  // a dialog left open keeps its keyboard handling
}

// A login makes the user's day store today's and empties the composer.
LoginHooks Application::loginHooks() {
  // Called while userSession is being constructed, before undo_ exists, since undo_ is declared
  // later. The lambdas only capture this; nothing may touch undo_ until a login runs them.
  return {[this](FileCommit& commit) { return namingFile(stageBalanceDayCheck(session, commit)); },
          [this] {
            ComposerPanel(controls, composer).resetComposer();
            undo_.forget();  // the user's files were read anew: a restore may have replaced them
            showUndoItem();
          }};
}

void Application::rebuildToday() { session.today = makeToday(clock.localDate()); }

const ScreenRow& Application::screenRow(ScreenId screen) const {
  static const ScreenRow kNoScreen;  // paints nothing
  const int number = screenNumber(screen);
  return number >= 0 && number < kScreenCount ? screenRows_[number] : kNoScreen;
}

void Application::focusInput(int id) {
  if (!shownNow(id)) return;
  controls.focus(id);
  // shownNow() has already found the control, so findControl() cannot give nullptr here.
  if (isSingleLineEdit(*findControl(id))) controls.selectAllText(id);
}

bool Application::shownNow(int id) const {
  // Answers from the control table and the current screen, not from the window's real visibility.
  // An id the table lacks is not shown.
  const ControlSpec* control = findControl(id);
  return control && shownOn(*control, session.currentScreen);
}

Screen* Application::screenModule(ScreenId screen) const {
  const int number = screenNumber(screen);
  // Also nullptr for a screen without a module, such as SCREEN_START, so callers must test the
  // result.
  return number >= 0 && number < kScreenCount ? screens_[number] : nullptr;
}

}  // namespace qiv

// The program's one application object: it owns the program-wide records and
// the screen modules, and dispatches the main window's paints, commands and
// notifications to them. WinMain creates one for the run; each test its own.
// Features never include this header: they are handed the ports and records.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/gathered_file_names.h"
#include "app/screen_table.h"
#include "body/bmi.h"
#include "body/whr.h"
#include "diary/burned_calories.h"
#include "diary/energy_balance.h"
#include "food/composer_panel.h"
#include "food/user_products.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "ui/screen.h"
#include "ui/screen_keyboard.h"
#include "ui/session_state.h"
#include "users/login.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

class Application : public AppHost {
 public:
  // `controls` are the main window's child controls.
  Application(Controls& controls, Prompts& prompts, Shell& shell, Clock& clock);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The portable steps of window creation; `currentDirectory` is the working
  // directory at start, without a final separator.
  void create(const std::string& currentDirectory);

  // WM_PAINT: invalidate, hide every control, the current screen's refresh and paint, then
  // rebuild today. The control that had the focus keeps it; a screen just
  // entered gives it to its first input.
  void paint(Canvas& canvas);
  // The texts of the screen as last painted: its title, then its results, one
  // row a line ("\n" between, Windows-1250). Empty before the first paint
  // and on a screen that paints nothing.
  const std::string& resultsText() const { return resultsText_; }
  // True: each paint keeps the results text (the benchmarks turn it off to
  // measure what it costs).
  bool keepsResultsText = true;

  // WM_COMMAND: a menu command (`fromControl` false) or a control notification.
  void command(int id, int code, bool fromControl);
  void menuCommand(int id);
  void controlNotification(int id, int code);
  // WM_MOUSEWHEEL with the wheel delta as a signed number.
  void mouseWheel(int delta);
  // A key pressed in the main window: Tab and Shift+Tab move the focus through
  // the screen's Tab order, Enter presses the screen's button. False when the
  // key is not the screen's: it goes to the control with the focus.
  bool screenKey(ScreenKey key);
  // WM_ACTIVATE: the window keeps which control had the focus while another
  // window is active, and gives it back on its return; false when no control
  // of the screen had it.
  void windowDeactivated();
  bool windowActivated();

  // What a menu command showing `screen` does: the module's entry, then switchScreen.
  void enterScreen(ScreenId screen);
  void switchScreen(ScreenId screen);
  void rebuildToday();

  // AppHost
  void openModelessDialog(std::unique_ptr<DialogHandler> dialog) override;
  void closeDialog(DialogHandler& dialog) override;
  void closeUserFileDialogs() override;
  void applyMenuState(MenuState state) override;
  void filesWritten() override;
  // Whether someone is logged in, as the session says.
  bool loggedIn() const { return session.loggedIn(); }
  void changeMade(UndoableChange change) override;

  // Menu command IDM_UNDO and Ctrl+Z: the last change taken back, the screen
  // showing what the files hold then; a refusal or a failure is told.
  void undoLastChange();
  const ChangeUndo& lastChange() const { return undo_; }

  Ports ports() { return Ports{controls, prompts, shell, *this}; }

  // Each screen's row of the screen table, by its id.
  const std::array<ScreenRow, kScreenCount>& screenRows() const { return screenRows_; }

  Controls& controls;
  Prompts& prompts;
  Shell& shell;
  Clock& clock;

  // The program-wide records, one each for the run.
  SessionState session;
  UserProfile profile;
  UserLimits limits;
  RequirementRanges ranges;
  ComposerTotals composer;
  // food/ records
  UserProductStore userProducts;
  // body/ records
  BmiResult bmiResult;
  WhrResult whrResult;
  float bmr = 0;
  // diary/ records
  BurnedResult burned;
  BurnedTotal burnedToday;
  EnergyBalance energyBalance;
  // history/ records

  // The names of the data files, from the modules that own them.
  const DataFileNames dataFiles;

  // Login and logout.
  UserSession userSession{ports(), session, profile, limits, loginHooks(), dataFiles};

 private:
  LoginHooks loginHooks();
  const ScreenRow& screenRow(ScreenId screen) const;
  Screen* screenModule(ScreenId screen) const;
  // Focuses the control shown on the current screen; an edit's text is selected, so typing replaces it.
  void focusInput(int id);
  bool shownNow(int id) const;
  // The undo forgotten when it is not the logged-in user's of today, the
  // menu item then grayed; true when it was forgotten.
  bool checkUndo();
  void showUndoItem();

  ChangeUndo undo_;
  std::vector<DialogHandler*> openDialogs_;  // the open modeless dialogs
  std::vector<std::unique_ptr<Screen>> modules_;
  std::array<ScreenRow, kScreenCount> screenRows_{};
  std::array<Screen*, kScreenCount> screens_{};  // the module of each screen, or none
  std::vector<Route> routes_;                     // every module's, those naming their control first
  bool entered_ = false;   // a screen was entered from the menu and is not painted yet
  int focusWhileAway_ = 0;
  std::string resultsText_;  // the control that had the focus when the window was deactivated
};

}  // namespace qiv

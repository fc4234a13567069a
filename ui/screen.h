// What the screens and dialogs of the main window are handed, and what a
// screen module declares: its paint, its control routes, what entering it
// from the menu does. The application owns the records and dispatches; a
// feature sees only the ports and the records it is given.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "ui/resource_ids.h"
#include "ui/change_undo.h"

namespace qiv {

enum class MenuState { MENU_LOGGED_OUT, MENU_LOGGED_IN };

// The services of the application object that screens and dialogs ask for.
class AppHost {
 public:
  virtual ~AppHost() = default;
  // Opens a modeless dialog owned by the main window; it becomes `currentDialog`.
  virtual void openModelessDialog(std::unique_ptr<DialogHandler> dialog) = 0;
  // Closes a modeless dialog; `currentDialog` becomes none.
  virtual void closeDialog(DialogHandler& dialog) = 0;
  // Closes every open modeless dialog that writes the logged-in user's files.
  virtual void closeUserFileDialogs() = 0;
  virtual void applyMenuState(MenuState state) = 0;
  // A dialog wrote files of the logged-in user: the screen shown catches up
  // with them (Screen::filesWritten).
  virtual void filesWritten() = 0;
  // An action's commit of the logged-in user's files is made (ok): it is
  // what Undo takes back now (ui/change_undo.h).
  virtual void changeMade(UndoableChange change) = 0;
};

// Cancel (2) closes every dialog of the main window: a dialog's command asks
// this first, and is done when it is true.
inline bool closedByCancel(AppHost& host, DialogHandler& dialog, int id) {
  if (id != IDC_CANCEL) return false;
  host.closeDialog(dialog);
  return true;
}

// The ports of the main window and the application's services.
struct Ports {
  Controls& controls;  // the main window's child controls
  Prompts& prompts;
  Shell& shell;
  AppHost& host;
};

// Control routes: a WM_COMMAND from `control` with notification `code` runs
// `handler`. kAnyCode takes every code (a button's click comes with any code);
// kAnyControl takes every control of the main window. Routes that name their
// control run before those for any control.
inline constexpr int kAnyCode = -1;
inline constexpr int kAnyControl = -1;

struct Route {
  int control;
  int code;
  std::function<void()> handler;
};

// One screen module: one object serves the screens it is listed for in the
// application's screen table.
class Screen {
 public:
  virtual ~Screen() = default;
  // The menu command that shows the screen runs this first.
  virtual void enter() {}
  // Run by the paint frame before each paint: brings what the screen shows up
  // to date with the user's files and its controls (a day check, a history
  // read again, a message about them), so that the paint only draws.
  virtual void refresh() {}
  // The screen's own content, drawn from what the screen holds: it makes no
  // file call and opens no message. The frame (background, header, title)
  // and showing the screen's controls are the paint frame's.
  virtual void paint(Canvas& canvas) { (void)canvas; }
  // Read once, when the application is made.
  virtual std::vector<Route> routes() { return {}; }
  // WM_MOUSEWHEEL while the screen is shown, with the signed wheel delta.
  virtual void mouseWheel(int delta) { (void)delta; }
  // While the screen is shown, a dialog wrote files of the user that it may
  // show (a report appended to).
  virtual void filesWritten() {}
};

}  // namespace qiv

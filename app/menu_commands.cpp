/*
 * Carries out main menu commands and sets which menu items are enabled. Commands come from two
 * tables: the actions listed here and the screen rows held by Application. Running an id searches
 * the actions first, then the screens; setting the menu state walks both tables and applies each
 * row's Reach.
 */
#include "app/menu_commands.h"

#include <memory>

#include "app/application.h"
#include "food/add_product_dialog.h"
#include "food/remove_product_dialog.h"
#include "history/csv_export_command.h"
#include "ui/about_dialog.h"
#include "ui/resource_ids.h"
#include "users/login_dialog.h"
#include "users/profile_dialog.h"
#include "users/restore_dialog.h"
#include "users/users_dialog.h"

namespace qiv {

namespace {

using Action = void (*)(Application& app);

// The Reach only decides whether the item is enabled; runMenuCommand() does not look at it. An
// action that depends on the login state therefore tests it itself, as openLogin and openProfile
// do.
struct MenuCommand {
  int id;
  Reach reach;
  Action action;
};

void openLogin(Application& a) {
  if (!a.loggedIn()) a.openModelessDialog(std::make_unique<LoginDialog>(a.ports(), a.session, a.userSession));
}
void openProfile(Application& a) {
  if (a.loggedIn()) a.openModelessDialog(std::make_unique<ProfileDialog>(a.ports(), a.session, a.profile));
}
void openUsers(Application& a) {
  a.openModelessDialog(std::make_unique<UsersDialog>(a.ports(), a.session, a.userSession));
}
void logout(Application& a) { a.userSession.logout(); }
void exitProgram(Application& a) { a.shell.closeMainWindow(); }
void openRestore(Application& a) {
  if (a.loggedIn()) a.openModelessDialog(std::make_unique<RestoreDialog>(a.ports(), a.session, a.userSession));
}
void exportData(Application& a) {
  if (a.loggedIn()) exportToCsv(a.ports(), a.session, a.shell.listFormat());
}
void undoLastChange(Application& a) { a.undoLastChange(); }
// Handed straight to the shell as a modal dialog, so Application neither lists it among the open
// dialogs nor makes it session.currentDialog.
void showAbout(Application& a) { a.shell.runModalDialog(std::make_unique<AboutDialog>(a.shell)); }
void openAddProduct(Application& a) {
  a.openModelessDialog(std::make_unique<AddProductDialog>(a.ports(), a.session, a.userProducts));
}
void openRemoveProduct(Application& a) {
  a.openModelessDialog(std::make_unique<RemoveProductDialog>(a.ports(), a.session, a.userProducts));
}

// An id listed here hides a screen row with the same command, because this table is searched
// first.
const MenuCommand kMenuCommands[] = {
    {IDM_LOGIN, Reach::LoggedOut, openLogin},
    {IDM_LOGOUT, Reach::LoggedIn, logout},
    {IDM_PROFILE, Reach::LoggedIn, openProfile},
    {IDM_USERS, Reach::Always, openUsers},
    {IDM_EXIT, Reach::Always, exitProgram},
    {IDM_RESTORE_BACKUP, Reach::LoggedIn, openRestore},
    {IDM_EXPORT_CSV, Reach::LoggedIn, exportData},
    {IDM_ADD_PRODUCT, Reach::Always, openAddProduct},
    {IDM_REMOVE_PRODUCT, Reach::Always, openRemoveProduct},
    {IDM_ABOUT, Reach::Always, showAbout},
    // Enabled while there is a change to undo (Application::showUndoItem).
    {IDM_UNDO, Reach::Untouched, undoLastChange},
};

const MenuCommand* findCommand(int id) {
  for (const MenuCommand& command : kMenuCommands)
    if (command.id == id) return &command;
  return nullptr;
}

// The screen table's row of the screen that command `id` enters, or nullptr.
const ScreenRow* findScreen(const Application& app, int id) {
  // Screens that no command enters hold kNoCommand (-1) in their rows. Without this test an id of
  // -1 would match the first of them and enter it.
  if (id == kNoCommand) return nullptr;
  for (const ScreenRow& row : app.screenRows())
    if (row.command == id) return &row;
  return nullptr;
}

void applyReach(Shell& shell, int id, Reach reach, MenuState state) {
  if (id == kNoCommand || reach == Reach::Untouched) return;
  // The comparison covers both login cases. For Reach::LoggedOut with nobody logged in, false ==
  // false enables the item; for Reach::LoggedIn in the same state, true == false grays it.
  const bool enabled = reach == Reach::Always || (reach == Reach::LoggedIn) == (state == MenuState::MENU_LOGGED_IN);
  shell.setMenuItemEnabled(id, enabled);
}

}  // namespace

// An id found in neither table falls through both tests and nothing happens.
void runMenuCommand(Application& app, int id) {
  if (const MenuCommand* command = findCommand(id))
    command->action(app);
  else if (const ScreenRow* screen = findScreen(app, id))
    app.enterScreen(screen->id);
}

std::optional<ScreenId> screenOfMenuCommand(const Application& app, int id) {
  const ScreenRow* screen = findScreen(app, id);
  if (!screen) return std::nullopt;
  return screen->id;
}

// Must run at start and at each change of login state to keep the items right. Rows marked
// Untouched are skipped, which leaves IDM_UNDO to Application::showUndoItem.
void applyMenuItemStates(Application& app, MenuState state) {
  for (const MenuCommand& command : kMenuCommands) applyReach(app.shell, command.id, command.reach, state);
  for (const ScreenRow& screen : app.screenRows()) applyReach(app.shell, screen.command, screen.reach, state);
}

}  // namespace qiv

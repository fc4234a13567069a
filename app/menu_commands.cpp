/*
 * Looks a menu command up in one table and either runs its action or enters its screen. The same
 * table decides which items are enabled, so a command's behaviour and its graying are kept in one
 * row. Actions open modeless dialogs through the application, which tracks them, or call the
 * shell, the user session or the export directly. Screens go through Application::enterScreen(),
 * so the module is prepared before the window switches to it.
 */
#include "app/menu_commands.h"

#include <memory>

#include "app/application.h"
#include "food/add_product_dialog.h"
#include "food/remove_product_dialog.h"
#include "reports/csv_export.h"
#include "ui/about_dialog.h"
#include "ui/resource_ids.h"
#include "users/login_dialog.h"
#include "users/profile_dialog.h"
#include "users/restore_dialog.h"
#include "users/users_dialog.h"

namespace qiv {

namespace {

// When an item is enabled; the others are grayed.
enum class Reach {
  LoggedOut,  // only while nobody is logged in
  LoggedIn,   // only while a user is logged in
  Always,
  Untouched,  // never changed: enabled as the menu resource has it
};

using Action = void (*)(Application& app);

// A row fills in either `screen` or `action`, with kNoScreen or nullptr in the other. A row with
// both would run the action first and then enter the screen.
struct MenuCommand {
  int id;
  Reach reach;
  int screen;     // the screen the command enters, or -1
  Action action;  // run instead, or nullptr
};

constexpr int kNoScreen = -1;

// The login state is tested here again, so a command that arrives while its item is grayed opens
// nothing. The profile, restore and export actions do the same with the opposite test.
void openLogin(Application& a) {
  if (!a.loggedIn()) a.openModelessDialog(std::make_unique<LoginDialog>(a.ports(), a.session, a.userSession));
}
void openProfile(Application& a) {
  if (a.loggedIn()) a.openModelessDialog(std::make_unique<ProfileDialog>(a.ports(), a.session, a.profile));
}
// No login test: the users dialog is reachable in both states, matching its Reach::Always row.
void openUsers(Application& a) {
  a.openModelessDialog(std::make_unique<UsersDialog>(a.ports(), a.session, a.userSession));
}
void logout(Application& a) { a.userSession.logout(); }
void exitProgram(Application& a) { a.shell.closeMainWindow(); }
void openRestore(Application& a) {
  if (a.loggedIn()) a.openModelessDialog(std::make_unique<RestoreDialog>(a.ports(), a.session, a.userSession));
}
void exportData(Application& a) {
  if (a.loggedIn()) exportToCsv(a.ports(), a.session);
}
// Modal, so it goes straight to the shell and never enters the application's list of open modeless
// dialogs.
void showAbout(Application& a) { a.shell.runModalDialog(std::make_unique<AboutDialog>(a.shell)); }
void openAddProduct(Application& a) {
  a.openModelessDialog(std::make_unique<AddProductDialog>(a.ports(), a.session, a.userProducts));
}
void openRemoveProduct(Application& a) {
  a.openModelessDialog(std::make_unique<RemoveProductDialog>(a.ports(), a.session, a.userProducts));
}

// Lookup takes the first row with a matching id, so ids must be unique here; a second row with the
// same id would never run, yet would still set the item's enabled state.
const MenuCommand kMenuCommands[] = {
    {IDM_LOGIN, Reach::LoggedOut, kNoScreen, openLogin},
    {IDM_LOGOUT, Reach::LoggedIn, kNoScreen, logout},
    {IDM_PROFILE, Reach::LoggedIn, kNoScreen, openProfile},
    {IDM_USERS, Reach::Always, kNoScreen, openUsers},
    {IDM_EXIT, Reach::Always, kNoScreen, exitProgram},
    {IDM_RESTORE_BACKUP, Reach::LoggedIn, kNoScreen, openRestore},
    {IDM_EXPORT_CSV, Reach::LoggedIn, kNoScreen, exportData},
    {IDM_WEIGHT_REPORTS, Reach::LoggedIn, SCREEN_WEIGHT_REPORTS, nullptr},
    {IDM_WHR_REPORTS, Reach::LoggedIn, SCREEN_WHR_REPORTS, nullptr},
    {IDM_CALORIE_REPORTS, Reach::LoggedIn, SCREEN_CALORIE_REPORTS, nullptr},
    {IDM_BURNED_REPORTS, Reach::LoggedIn, SCREEN_BURNED_REPORTS, nullptr},
    {IDM_RECIPE_REPORTS, Reach::LoggedIn, SCREEN_RECIPE_REPORTS, nullptr},
    {IDM_WEIGHT_CHART, Reach::LoggedIn, SCREEN_WEIGHT_CHART, nullptr},
    {IDM_CALORIE_CHART, Reach::LoggedIn, SCREEN_CALORIE_CHART, nullptr},
    {IDM_PROTEIN_CHART, Reach::LoggedIn, SCREEN_PROTEIN_CHART, nullptr},
    {IDM_FAT_CHART, Reach::LoggedIn, SCREEN_FAT_CHART, nullptr},
    {IDM_CARB_CHART, Reach::LoggedIn, SCREEN_CARB_CHART, nullptr},
    {IDM_TRENDS, Reach::LoggedIn, SCREEN_TRENDS, nullptr},
    {IDM_BMI, Reach::LoggedIn, SCREEN_BMI, nullptr},
    {IDM_WHR, Reach::LoggedIn, SCREEN_WHR, nullptr},
    {IDM_BMR, Reach::LoggedIn, SCREEN_BMR, nullptr},
    {IDM_NUTRITIONS, Reach::LoggedIn, SCREEN_NUTRITIONS, nullptr},
    {IDM_DAILY_REQUIREMENT, Reach::LoggedIn, SCREEN_DAILY_REQUIREMENT, nullptr},
    {IDM_DAILY_BALANCE, Reach::LoggedIn, SCREEN_DAILY_BALANCE, nullptr},
    {IDM_BURN_CALORIES, Reach::LoggedIn, SCREEN_BURN_CALORIES, nullptr},
    {IDM_ENERGY_BALANCE, Reach::LoggedIn, SCREEN_ENERGY_BALANCE, nullptr},
    {IDM_ADD_PRODUCT, Reach::Always, kNoScreen, openAddProduct},
    {IDM_REMOVE_PRODUCT, Reach::Always, kNoScreen, openRemoveProduct},
    {IDM_ABOUT, Reach::Always, kNoScreen, showAbout},
    {IDM_WEIGHT_EXCHANGERS, Reach::Untouched, SCREEN_WEIGHT_EXCHANGERS, nullptr},
};

const MenuCommand* findCommand(int id) {
  for (const MenuCommand& command : kMenuCommands)
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

// Ids without a row are ignored, so notifications for other menu items pass through without
// effect.
void runMenuCommand(Application& app, int id) {
  const MenuCommand* command = findCommand(id);
  if (!command) return;
  if (command->action) command->action(app);
  if (command->screen != kNoScreen) app.enterScreen(static_cast<ScreenId>(command->screen));
}

// An unknown id and a command that only runs an action both give -1, so the result cannot tell
// them apart.
int screenOfMenuCommand(int id) {
  const MenuCommand* command = findCommand(id);
  return command ? command->screen : kNoScreen;
}

void applyMenuItemStates(Shell& shell, MenuState state) {
  for (const MenuCommand& command : kMenuCommands) {
    // Skipped before the test below, which would otherwise treat the item as LoggedOut and gray it
    // at login.
    if (command.reach == Reach::Untouched) continue;
    // Beyond Always, an item is enabled when both comparisons agree. For IDM_LOGIN the left side
    // is false: logged out gives false == false, enabled; logged in gives false == true, grayed.
    const bool enabled = command.reach == Reach::Always ||
                         (command.reach == Reach::LoggedIn) == (state == MENU_LOGGED_IN);
    shell.setMenuItemEnabled(command.id, enabled);
  }
}

}  // namespace qiv

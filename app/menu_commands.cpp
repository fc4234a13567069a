#include "app/menu_commands.h"

#include <memory>

#include "app/about_dialog.h"
#include "app/application.h"
#include "users/daily_requirement_screen.h"
#include "users/login.h"
#include "users/login_dialog.h"
#include "users/profile_dialog.h"
#include "users/users_dialog.h"

namespace qiv {

namespace {

void exitProgram(Application& app) { app.shell.closeMainWindow(); }
void showAbout(Application& app) { app.shell.runModalDialog(std::make_unique<AboutDialog>(app)); }

struct MenuCommand {
  int id;
  int screen;                       // switchScreen target, or -1
  void (*action)(Application& app); // run before switching, or instead
};

const MenuCommand kMenuCommands[] = {
    {200, -1, openLoginDialog},
    {201, -1, logout},
    {204, -1, openProfileDialog},
    {202, -1, openUsersDialog},
    {203, -1, exitProgram},
    {210, SCREEN_WEIGHT_REPORTS, nullptr},
    {214, SCREEN_WHR_REPORTS, nullptr},
    {212, SCREEN_CALORIE_REPORTS, nullptr},
    {215, SCREEN_BURNED_REPORTS, nullptr},
    {213, SCREEN_RECIPE_REPORTS, nullptr},
    {270, SCREEN_WEIGHT_CHART, nullptr},
    {271, SCREEN_CALORIE_CHART, nullptr},
    {272, SCREEN_PROTEIN_CHART, nullptr},
    {273, SCREEN_FAT_CHART, nullptr},
    {274, SCREEN_CARB_CHART, nullptr},
    {221, SCREEN_BMI, nullptr},
    {224, SCREEN_WHR, nullptr},
    {225, SCREEN_BMR, nullptr},
    {231, SCREEN_NUTRITIONS, updateRequirementRanges},
    {232, SCREEN_DAILY_REQUIREMENT, updateRequirementRanges},
    {233, SCREEN_DAILY_BALANCE, nullptr},
    {238, SCREEN_BURN_CALORIES, nullptr},
    {239, SCREEN_ENERGY_BALANCE, nullptr},
    {250, -1, showAbout},
    {252, SCREEN_WEIGHT_EXCHANGERS, nullptr},
};

const MenuCommand* findCommand(int id) {
  for (const MenuCommand& command : kMenuCommands)
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

void runMenuCommand(Application& app, int id) {
  const MenuCommand* command = findCommand(id);
  if (!command) return;
  if (command->action) command->action(app);
  if (command->screen >= 0) app.switchScreen(static_cast<ScreenId>(command->screen));
}

int screenOfMenuCommand(int id) {
  const MenuCommand* command = findCommand(id);
  return command ? command->screen : -1;
}

}  // namespace qiv

#include "users/login.h"

#include "app/application.h"
#include "base/number_text.h"
#include "base/text_chars.h"
#include "food/composer.h"
#include "food/daily_balance.h"
#include "users/requirement.h"
#include "users/user_profile.h"
#include "users/user_registry.h"

namespace qiv {

namespace {

void tell(Application& app, const char* text, PromptOwner owner) {
  app.prompts.message(text, kWindowTitle, PromptButtons::Ok, PromptIcon::Information, owner);
}

bool profileIncomplete(const UserProfile& profile) {
  return qiv::atoi(profile.age) == 0 || qiv::atoi(profile.height) == 0 || profile.sex.size() < 3 ||
         profile.lifeStyle.size() < 3;
}

}  // namespace

bool login(Application& app, const std::string& name) {
  if (name.empty()) {
    tell(app, kNoUsersMessage, PromptOwner::Dialog);
    return false;
  }
  if (!nameRuleMessages(name).empty()) {
    tell(app, kBadUserNameMessage, PromptOwner::Dialog);
    return false;
  }
  app.session.userName = name;
  app.applyMenuState(MENU_LOGGED_IN);
  app.profile = loadProfile(app.session);
  if (profileIncomplete(app.profile)) tell(app, kFillUpProfileMessage, PromptOwner::Dialog);
  if (charAt(app.profile.sex, 0) == 'm' && charAt(app.profile.condition, 0) == 'p') {
    tell(app, kIncorrectDataMessage, PromptOwner::Dialog);
    app.profile.condition = "0";  // in memory only: info.ASC keeps what the user saved
  }
  app.session.currentScreen = SCREEN_START;
  balanceDayCheck(app.session);
  app.limits = loadUserLimits(app.session);
  resetComposer(app);
  app.repaintNow();
  return true;
}

void logout(Application& app) {
  tell(app, kByeMessage, PromptOwner::MainWindow);
  endSession(app);
}

void endSession(Application& app) {
  app.closeUserFileDialogs();
  app.applyMenuState(MENU_LOGGED_OUT);
  app.session.userName.clear();
  app.session.currentScreen = SCREEN_START;
  app.repaintNow();
}

}  // namespace qiv

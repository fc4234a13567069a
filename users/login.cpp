/*
 * Runs a user's session from login to logout. A login checks the name, puts it in the session,
 * settles the folder, loads the profile, makes the backup, starts the day in one commit and reads
 * the limits. The order matters, as the later steps work on the session's user and on settled
 * files. After the name is accepted, failures are told and the login goes on.
 */
#include "users/login.h"

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/lifetime_history.h"
#include "base/number_text.h"
#include "base/text_chars.h"
#include "users/backups.h"
#include "users/folder_recovery.h"
#include "users/user_registry.h"

namespace qiv {

namespace {

bool manMarkedPregnant(const UserProfile& profile) {
  return charAt(profile.sex, 0) == 'm' && charAt(profile.condition, 0) == 'p';
}

// The shortest valid choices, "men" and "low", have three letters, so a shorter text such as "0"
// or an empty one means nothing was chosen.
bool profileIncomplete(const UserProfile& profile) {
  return qiv::atoi(profile.age) == 0 || qiv::atoi(profile.height) == 0 || profile.sex.size() < 3 ||
         profile.lifeStyle.size() < 3;
}

}  // namespace

void UserSession::tell(const char* text, PromptOwner owner) {
  ports_.prompts.inform(text, PromptIcon::Information, owner);
}

bool UserSession::tellFailure(const char* heading, const Status& status, PromptOwner owner) {
  if (!status) ports_.prompts.inform(heading + status.text(), PromptIcon::Warning, owner);
  return status.isOk();
}

bool UserSession::login(const std::string& name) {
  if (name.empty()) {
    tell(kNoUsersMessage, PromptOwner::Dialog);
    return false;
  }
  if (!nameRuleMessages(name, files_).empty()) {
    tell(kBadUserNameMessage, PromptOwner::Dialog);
    return false;
  }
  // Set before the steps below, because loadProfile and makeDailyBackup get the user only through
  // the session.
  session_.userName = name;
  ports_.host.applyMenuState(MenuState::MENU_LOGGED_IN);
  // A file that cannot be read, written or settled is told once and never
  // stops the login.
  tellFailure(kFolderNotSettledMessage, recoverUserFolder(session_, name, files_), PromptOwner::Dialog);
  // The completeness test is skipped when the profile could not be read, so a read failure does
  // not also ask the user to fill it up.
  if (tellFailure(kProfileNotReadMessage, loadProfile(session_, profile_), PromptOwner::Dialog) &&
      profileIncomplete(profile_))
    tell(kFillUpProfileMessage, PromptOwner::Dialog);
  if (manMarkedPregnant(profile_)) {
    tell(kIncorrectDataMessage, PromptOwner::Dialog);
    profile_.condition = "0";  // in memory only: info.ASC keeps what the user saved
  }
  session_.currentScreen = ScreenId::SCREEN_START;
  // Before the day check changes anything.
  if (const std::string told = makeDailyBackup(session_, files_).message(); !told.empty())
    ports_.prompts.inform(told, PromptIcon::Warning, PromptOwner::Dialog);
  // The lifetime histories the user lacks and the new day, as one commit:
  // nothing of it when any of its files cannot be read.
  const std::string directory = userDirectory(session_, name);
  FileCommit commit(directory);
  Status dayStarted = namingFile(stageLifetimeSeeds(directory, files_.lifetimeHistories, commit));
  // checkDay runs even when staging the seeds failed, as its call is an argument; the test on the
  // next line then keeps the commit from being applied.
  dayStarted.andThen(hooks_.checkDay(commit));
  if (dayStarted) dayStarted = namingFile(commit.apply());
  // A successful status can still have work left for later, which gets a message of its own.
  if (tellFailure(kDayNotStartedMessage, dayStarted, PromptOwner::Dialog) && dayStarted.settlesLater())
    tell(completedLaterMessage(kDayStartedPendingStart, dayStarted).c_str(), PromptOwner::Dialog);
  tellFailure(kLimitsNotReadMessage, loadUserLimits(session_, limits_), PromptOwner::Dialog);
  hooks_.resetComposer();
  ports_.shell.repaintNow();
  return true;
}

void UserSession::reloadUserFiles() {
  ignoreFailure(settleFirst(userDirectory(session_, session_.userName)),
                "files still to be settled are read as they stand; every change of them settles first");
  tellFailure(kProfileNotReadMessage, loadProfile(session_, profile_), PromptOwner::MainWindow);
  // The file still holds the contradictory condition, so each load needs this correction again.
  if (manMarkedPregnant(profile_)) profile_.condition = "0";
  tellFailure(kLimitsNotReadMessage, loadUserLimits(session_, limits_), PromptOwner::MainWindow);
  hooks_.resetComposer();
  session_.currentScreen = ScreenId::SCREEN_START;
  ports_.shell.repaintNow();
}

void UserSession::logout() {
  tell(kByeMessage, PromptOwner::MainWindow);
  end();
}

void UserSession::end() {
  // Closed while the session still has its user, since these dialogs write that user's files.
  ports_.host.closeUserFileDialogs();
  ports_.host.applyMenuState(MenuState::MENU_LOGGED_OUT);
  session_.userName.clear();
  session_.currentScreen = ScreenId::SCREEN_START;
  ports_.shell.repaintNow();
}

}  // namespace qiv

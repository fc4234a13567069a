// The session: login of a registered user and logout.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/file_commit.h"
#include "base/status.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/data_file_names.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

inline constexpr const char* kNoUsersMessage =
    "CAUTION!!\nThere`s no users\nIf You want to log in\nfirst have add at least 1 user.";
inline constexpr const char* kFillUpProfileMessage = "CAUTION!!\nFill up Your profile!";
inline constexpr const char* kIncorrectDataMessage = "CAUTION!!\nIt seems some of Your data are incorrect\nCheck them!";
inline constexpr const char* kBadUserNameMessage =
    "CAUTION!!\nThis user name is not allowed\n(see ADD/REMOVE USER)\nNobody is logged in.";
inline constexpr const char* kByeMessage = "BYE, SEE YOU SOON!";
// A file the login could not read, write or settle: one of these, then what
// failed. The login goes on.
inline constexpr const char* kBackupFailedMessage = "Today's backup of Your data could not be made:\n";
inline constexpr const char* kDayNotStartedMessage = "Today's balance could not be started:\n";
// The day started in a commit completed later: this, kCompletedLaterText and what is left.
inline constexpr const char* kDayStartedPendingStart = "Today's balance is started and";
inline constexpr const char* kLimitsNotReadMessage = "Your limits could not be read:\n";

// What a login does beyond the user's own records, handed in by whoever makes
// the session, so that this folder knows neither the day store nor the composer.
struct LoginHooks {
  // The day store made today's, staged into the login's commit of the
  // user's directory: after the daily backup.
  std::function<Status(FileCommit&)> checkDay;
  std::function<void()> resetComposer;  // the composer emptied: after the limits are read
};

// The session of the logged-in user: login, logout and their effects on the
// menu, the profile, the limits, the day store and the composer.
class UserSession {
 public:
  // `files`: the names of the files a user has and a backup keeps.
  UserSession(Ports ports, SessionState& session, UserProfile& profile, UserLimits& limits, LoginHooks hooks,
              const DataFileNames& files)
      : ports_(ports), session_(session), profile_(profile), limits_(limits), hooks_(std::move(hooks)), files_(files) {}

  // Logs `name` in (the login dialog's OK): menu, profile, day store, limits,
  // composer, start screen. False, with a message owned by the dialog, when no
  // name is selected or the name breaks the name rules; then nobody is logged in.
  bool login(const std::string& name);

  // User > Logout...: says goodbye, then ends the session.
  void logout();

  // Ends the session without a word: closes the dialogs that write the user's
  // files, logged-out menu, no user, start screen, repaint.
  void end();

  bool loggedIn() const { return session_.loggedIn(); }

  // After the user's files were replaced (a restore): profile and limits read
  // again, the composer emptied, the start screen shown.
  void reloadUserFiles();

  const DataFileNames& dataFiles() const { return files_; }

 private:
  void tell(const char* text, PromptOwner owner);
  // The failure told after `heading`, when there is one; true when there was none.
  bool tellFailure(const char* heading, const Status& status, PromptOwner owner);

  Ports ports_;
  SessionState& session_;
  UserProfile& profile_;
  UserLimits& limits_;
  LoginHooks hooks_;
  const DataFileNames& files_;
};

}  // namespace qiv

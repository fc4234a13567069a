// The session: login of a registered user and logout.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ui/screen.h"
#include "ui/session_state.h"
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
inline constexpr const char* kBackupFailedMessage = "Today's backup of Your data could not be made:\n";

// What a login does beyond the user's own records, handed in by whoever makes
// the session, so that this folder knows neither the day store nor the composer.
struct LoginHooks {
  std::function<void()> checkDay;       // the day store made today's: after the daily backup
  std::function<void()> resetComposer;  // the composer emptied: after the limits are read
};

// The session of the logged-in user: login, logout and their effects on the
// menu, the profile, the limits, the day store and the composer.
class UserSession {
 public:
  UserSession(Ports ports, SessionState& session, UserProfile& profile, UserLimits& limits, LoginHooks hooks)
      : ports_(ports), session_(session), profile_(profile), limits_(limits), hooks_(std::move(hooks)) {}

  // Logs `name` in (the login dialog's OK): menu, profile, day store, limits,
  // composer, start screen. False, with a message owned by the dialog, when no
  // name is selected or the name breaks the name rules; then nobody is logged in.
  bool login(const std::string& name);

  // Menu command 201: says goodbye, then ends the session.
  void logout();

  // Ends the session without a word: closes the dialogs that write the user's
  // files, logged-out menu, no user, start screen, repaint.
  void end();

  bool loggedIn() const { return ports_.host.loggedIn(); }

  // After the user's files were replaced (a restore): profile and limits read
  // again, the composer emptied, the start screen shown.
  void reloadUserFiles();

 private:
  void tell(const char* text, PromptOwner owner);

  Ports ports_;
  SessionState& session_;
  UserProfile& profile_;
  UserLimits& limits_;
  LoginHooks hooks_;
};

}  // namespace qiv

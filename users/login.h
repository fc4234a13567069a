// The session: login of a registered user and logout.
#pragma once

#include <string>

namespace qiv {

class Application;

inline constexpr const char* kNoUsersMessage =
    "CAUTION!!\nThere`s no users\nIf You want to log in\nfirst have add at least 1 user.";
inline constexpr const char* kFillUpProfileMessage = "CAUTION!!\nFill up Your profile!";
inline constexpr const char* kIncorrectDataMessage = "CAUTION!!\nIt seems some of Your data are incorrect\nCheck them!";
inline constexpr const char* kBadUserNameMessage =
    "CAUTION!!\nThis user name is not allowed\n(see ADD/REMOVE USER)\nNobody is logged in.";
inline constexpr const char* kByeMessage = "BYE, SEE YOU SOON!";

// Logs `name` in (the login dialog's OK): menu, profile, day store, limits,
// composer, start screen. False, with a message owned by the dialog, when no
// name is selected or the name breaks the name rules; then nobody is logged in.
bool login(Application& app, const std::string& name);

// Menu command 201: says goodbye, then ends the session.
void logout(Application& app);

// Ends the session without a word: closes the dialogs that write the user's
// files, logged-out menu, no user, start screen, repaint.
void endSession(Application& app);

}  // namespace qiv

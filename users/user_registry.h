// The user list (users.ASC in the working directory) and the users'
// directories: the name rules, adding and removing users.
#pragma once

#include <string>
#include <vector>

#include "ui/resource_ids.h"

namespace qiv {

class Controls;
class Prompts;
class UserSession;
struct SessionState;

inline constexpr std::size_t kUserListBytes = 1000;  // users.ASC is read this far
inline constexpr int kUserListId = IDC_USER_LIST;    // the list of the users and login dialogs
inline constexpr int kUserNameEditId = IDC_USER_NAME;  // the name edit of the users dialog
inline constexpr int kUserNameEditChars = 126;       // edit 701 is read this far

inline constexpr const char* kEmptyNameMessage = "The name of the user must\ncontain at least 1 sign";
inline constexpr const char* kForbiddenSignsMessage =
    "The name contain forbidden signs\n         space + -  / . ; ~ ` > < | : tab ! @ # $ % ^ & * ( ) \"";
inline constexpr const char* kNameTooLongMessage = "The name of the user can\ncontain at most 99 signs";
inline constexpr const char* kDeviceNameMessage = "This name is reserved by Windows\nChoose another name";
inline constexpr const char* kUnconvertibleNameMessage =
    "The name contains signs that cannot be saved\nOnly Latin and Central European letters can be used";
inline constexpr const char* kUserExistsMessage = "This user already exists";
inline constexpr const char* kUserListFullMessage = "The list of users is full";
inline constexpr const char* kNoDirectoryMessage = "The directory of the user could not be created\nThe user was not added";
inline constexpr const char* kListNotSavedMessage = "The list of users could not be saved";
inline constexpr const char* kFilesNotRemovedMessage =
    "The files of the user could not all be deleted\nThe user was not removed";
inline constexpr const char* kErrorCaption = "ERROR!";

// The eight files a new user gets, created empty in this order.
extern const char* const kNewUserFiles[8];
// The thirteen files deleted with a user.
extern const char* const kUserFiles[13];

// The refusals a name gets from the name rules, one message each, in order;
// none for an acceptable name. Forbidden characters, "?" and control
// characters among them, give one message per character.
std::vector<std::string> nameRuleMessages(const std::string& name);

// workingDir + "users.ASC".
std::string userListPath(const SessionState& session);
// Fills list `listId` with the names of users.ASC; an empty piece is an empty entry.
void loadUserList(const SessionState& session, Controls& controls, int listId);
// Writes the entries of list `listId` to users.ASC, CR LF between them.
bool saveUserList(const SessionState& session, const Controls& controls, int listId);

// "add" of the users dialog (list 700, edit 701): refuses a name that breaks
// the name rules, or an edit 701 holding a character that Windows-1250 lacks,
// before touching any file.
void addUser(Prompts& prompts, const SessionState& session, Controls& dialog, const std::string& name);
// "remove": after "Delete user??" the list entry goes; the user's files and
// directory too when the name keeps the name rules. When they cannot all be
// deleted, the entry stays and kFilesNotRemovedMessage says so. Removing the
// logged-in user ends the session.
void removeUser(Prompts& prompts, const SessionState& session, UserSession& userSession, Controls& dialog,
                const std::string& name);

}  // namespace qiv

// The user list (users.ASC in the working directory) and the users'
// directories: the name rules, adding and removing users.
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "ui/resource_ids.h"
#include "users/data_file_names.h"

namespace qiv {

class Controls;
class Prompts;
class UserSession;
struct SessionData;

inline constexpr const char* kUserListFile = "users.ASC";
inline constexpr std::size_t kUserListBytes = 1000;  // users.ASC is read this far
inline constexpr int kUserListId = IDC_USER_LIST;    // the list of the users and login dialogs
inline constexpr int kUserNameEditId = IDC_USER_NAME;  // the name edit of the users dialog
inline constexpr int kUserNameEditChars = 126;       // the user name edit is read this far

inline constexpr const char* kEmptyNameMessage = "The name of the user must\ncontain at least 1 sign";
inline constexpr const char* kForbiddenSignsMessage =
    "The name contain forbidden signs\n         space + -  / . ; ~ ` > < | : tab ! @ # $ % ^ & * ( ) \"";
inline constexpr const char* kNameTooLongMessage = "The name of the user can\ncontain at most 99 signs";
inline constexpr const char* kDeviceNameMessage = "This name is reserved by Windows\nChoose another name";
inline constexpr const char* kUnconvertibleNameMessage =
    "The name contains signs that cannot be saved\nOnly Latin and Central European letters can be used";
inline constexpr const char* kUserExistsMessage = "This user already exists";
inline constexpr const char* kUserListFullMessage = "The list of users is full";
// These two are followed by the file that failed.
inline constexpr const char* kNoDirectoryMessage =
    "The directory and files of the user could not be created\nThe user was not added";
inline constexpr const char* kListNotSavedMessage = "The list of users could not be saved";
inline constexpr const char* kListNotReadMessage = "The list of users could not be read";
inline constexpr const char* kFilesNotRemovedMessage =
    "The files of the user could not be deleted\nThe user was not removed";
// An adding or a removal completed later: these, kCompletedLaterText and what is left.
inline constexpr const char* kAddingPendingStart = "The new user is";
inline constexpr const char* kRemovalPendingStart = "The removal of the user is";
inline constexpr const char* kErrorCaption = "ERROR!";
inline constexpr const char* kCautionCaption = "CAUTION";

// The refusals a name gets from the name rules, one message each, in order;
// none for an acceptable name. Forbidden characters, "?" and control
// characters among them, give one message per character. A device name of
// Windows and a name of the program's own in the working directory
// (`files.workingDirEntries`: "backups", "export", ...), in any letter case,
// get kDeviceNameMessage.
std::vector<std::string> nameRuleMessages(const std::string& name, const DataFileNames& files);

// workingDir + kUserListFile.
std::string userListPath(const SessionData& session);
// The names of users.ASC as the lists show them: the lines of its first 1000
// bytes that end within them (a line the limit cuts is no name), each up to
// its first zero byte. An empty line is an empty entry. A missing file has
// none; failed, with none, when users.ASC cannot be read.
Status readUserList(const SessionData& session, std::vector<std::string>& names);
// Fills list `listId` with the names of readUserList.
Status loadUserList(const SessionData& session, Controls& controls, int listId);
// OK of the users dialog: the entries of list `listId` against the names the
// dialog was `shown`. Only the names added and removed since change users.ASC,
// as it is on disk now: every other line stays exactly as it stands, however
// long the file, and the lines other dialogs added or removed meanwhile stay
// so. A new name goes where the list shows it: after the line of the name
// listed above it (before that of the one below, when none above has a
// line), as the list box sorts in the user's language and no byte order
// matches it. CR LF between the names. Nothing is written without a change; a missing file is
// created empty. Refused when names were added and the list would no longer
// be read back whole.
Status saveUserList(const SessionData& session, const std::vector<std::string>& shown, const Controls& controls,
                    int listId);

// "add" of the users dialog (its list of users and its name edit): refuses a
// name that breaks the name rules, or a name edit holding a character that Windows-1250 lacks,
// before touching any file. The user's directory and new files (`files`) are
// made in one commit: all of them, or, with kNoDirectoryMessage, none; one
// completed later is listed and told.
void addUser(Prompts& prompts, const SessionData& session, const DataFileNames& files, Controls& dialog,
             const std::string& name);
// "remove": after "Delete user??" the list entry goes; the user's files
// (`files`) and directory too when the name keeps the name rules, the files
// in one commit. When they cannot be deleted, every one stays, so does the
// entry, and kFilesNotRemovedMessage says so. A removal completed later (a
// folder turning read-only once it is recorded) takes the entry out and says
// so. Removing the logged-in user ends the session.
void removeUser(Prompts& prompts, const SessionData& session, UserSession& userSession, const DataFileNames& files,
                Controls& dialog, const std::string& name);

}  // namespace qiv

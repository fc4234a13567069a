// The user list (users.ASC in the working directory) and the users'
// directories: the name rules, adding and removing users. The registry
// touches no control and shows no message: it returns what it refused and
// what it has to say, and the users dialog shows and tells it.
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "users/data_file_names.h"

namespace qiv {

struct SessionData;

inline constexpr const char* kUserListFile = "users.ASC";
inline constexpr std::size_t kUserListBytes = 1000;  // users.ASC is read this far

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

// Whether two user names name the same user, as the directories of Windows
// compare them: whatever the letter case of Windows-1250.
bool sameUserName(const std::string& a, const std::string& b);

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
// OK of the users dialog: the entries `listed` of its list against the names the
// dialog was `shown`. Only the names added and removed since change users.ASC,
// as it is on disk now: every other line stays exactly as it stands, however
// long the file, and the lines other dialogs added or removed meanwhile stay
// so. A new name goes where the list shows it: after the line of the name
// listed above it (before that of the one below, when none above has a
// line), as the list box sorts in the user's language and no byte order
// matches it. CR LF between the names. Nothing is written without a change; a missing file is
// created empty. Refused when names were added and the list would no longer
// be read back whole.
Status saveUserList(const SessionData& session, const std::vector<std::string>& shown,
                    const std::vector<std::string>& listed);

// What an "add" or a "remove" came to, for the users dialog to show and tell.
struct UserListChange {
  bool made = false;                // the entry goes into the list, or out of it
  std::vector<std::string> errors;  // each in its own kErrorCaption box, before the list changes
  std::string completedLater;       // a change completed later: in a kCautionCaption box after it
};

// "add" of the users dialog, of a name the dialog's list does not show among
// the names `listed` (an edit holding a character that Windows-1250 lacks
// is the dialog's to refuse): refuses a name that breaks the name rules
// (each refusal told), one listed already, and one that users.ASC could not
// hold, before touching any file. The user's directory and new files
// (`files`) are made in one commit: all of them, or, with kNoDirectoryMessage,
// none; one completed later is listed and told.
UserListChange addUser(const SessionData& session, const DataFileNames& files, const std::vector<std::string>& listed,
                       const std::string& name);
// "remove", once the user said yes to "Delete user??": the list entry goes;
// the user's files (`files`) and directory too when the name keeps the name
// rules, the files in one commit. When they cannot be deleted, every one
// stays, so does the entry, and kFilesNotRemovedMessage says so. A removal
// completed later (a folder turning read-only once it is recorded) takes the
// entry out and says so. What the removal left alone is told as an error
// before the entry goes. Removing the logged-in user ends the session: the
// dialog's to do.
UserListChange removeUser(const SessionData& session, const DataFileNames& files, const std::string& name);

}  // namespace qiv

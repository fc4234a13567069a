// Daily backups of a user's data: backups/<user>/<YYYY-MM-DD>/ under the
// working directory holds a copy of the working directory's users.ASC and
// data.txt and, in <user>/, of the user's files. A backup is made in a
// "<name>.new" folder and renamed once every file is in it, so a half-made
// one never looks complete. Removing a user puts the backups apart, in
// backups/<user>.removed-<date>/, a name no user can get.
//
// Every name taken from a listing here must be one plain name of its folder
// (base/plain_name.h), and no link is followed: a name that is neither is left
// alone, and the action says so once (BackupNotes).
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "users/data_file_names.h"

namespace qiv {

struct SessionData;

inline constexpr std::size_t kBackupsKept = 14;       // daily backups
inline constexpr std::size_t kSafetyBackupsKept = 5;  // "-before-restore" ones, counted apart
inline constexpr const char* kBackupsFolder = "backups";
inline constexpr const char* kBeforeRestoreSuffix = "-before-restore";
// backups/<user> + this + <date> [+ "-2", "-3", ...]: a removed user's backups.
inline constexpr const char* kRemovedSuffix = ".removed-";

// Why a folder of the backups was not used.
inline constexpr const char* kIsALink = "is a link and was left alone";
// What an action tells once, after what it did, about the names it left alone.
inline constexpr const char* kLeftAloneMessage =
    "These were left alone: they are links, or names\nthat would lead out of their folder:\n";
inline constexpr const char* kFutureBackupsMessage =
    "These backups are dated after today; they were kept\nand count for no day:\n";
// The backups put apart could not be put back after a removal that failed (then where they are).
inline constexpr const char* kBackupsStayApartMessage = "The backups of the user stay in ";

// The names an action left alone, each as the working directory shows it.
struct BackupNotes {
  std::vector<std::string> leftAlone;   // links and names that are no plain name of their folder
  std::vector<std::string> futureKept;  // backups dated after today, kept by the pruning
  bool empty() const { return leftAlone.empty() && futureKept.empty(); }
  // The text for the user; an empty one when there is nothing to tell.
  std::string text() const;
};

// workingDir + "backups" + separator + user.
std::string userBackupsDirectory(const SessionData& session, const std::string& user);

// Whether `name` is the folder name of a backup: "2009-02-05",
// "2009-02-05-before-restore", "2009-02-05-before-restore-2", ..., of a
// real date ("2009-02-30" and "9999-99-99" are none).
bool isBackupName(const std::string& name);

// The logged-in user's backups, newest first: folders of backup names, no
// link; none while the folder is missing, is a link or cannot be listed.
std::vector<std::string> listBackups(const SessionData& session);

struct DailyBackupResult {
  Status status;  // what failed, as the message says it (its text())
  BackupNotes notes;
  // What the login tells: the failure (after kBackupFailedMessage) and the
  // notes; an empty text when all went well.
  std::string message() const;
};

// At login: today's backup of the logged-in user and of the shared files of
// `files` unless there is one, then pruning: of the backups dated today or
// before, only the newest 14 days and, apart from them, the newest 5 made
// before restores are kept; those dated after today are kept and noted.
DailyBackupResult makeDailyBackup(const SessionData& session, const DataFileNames& files);

enum class RestoreOutcome {
  Restored,
  NotStarted,  // failed; the user's files are as they were before
  Unsettled,   // failed half-way and could not all be put back yet: the next
               // start or login finishes or undoes it
  Pending,     // restored, but not all carried out yet (status says what):
               // the next start, login or action on the files completes it
};

struct RestoreResult {
  RestoreOutcome outcome = RestoreOutcome::NotStarted;
  Status status;             // what failed, for the message
  std::string safetyBackup;  // the "-before-restore" backup made first, if any
  std::vector<std::string> notInBackup;  // the user's files the backup lacks, kept as they are
  BackupNotes notes;
};

// Puts the user's files of backup `name` back in the user's directory: first
// backs up the present state as "<today>-before-restore" (then the backups are
// pruned as at login), then brings back every file the backup holds in one
// commit, so that after a failure or a crash the files are all as before or
// all as the backup has them. A file the backup does not hold (it did not
// exist yet that day) is kept as it is. The shared files of `files` belong to
// every user and stay as they are.
RestoreResult restoreBackup(const SessionData& session, const DataFileNames& files, const std::string& name);

// Before `user` is removed: moves backups/<user>/ to
// backups/<user>.removed-<today>/ (with "-2", "-3", ... when that is taken),
// so that a later user of the name starts without them. `apart` gets the
// folder they went to, empty when there were none to move (or when
// backups/<user> is a link, which stays as it is, noted). Failed, with the
// backups where they were, when they cannot be moved.
Status putBackupsApart(const SessionData& session, const std::string& user, std::string& apart,
                       BackupNotes& notes);
// After a removal that did not happen: the backups put apart go back.
Status bringBackupsBack(const SessionData& session, const std::string& user, const std::string& apart);

}  // namespace qiv

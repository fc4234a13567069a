// Daily backups of a user's data: backups/<user>/<YYYY-MM-DD>/ under the
// working directory holds a copy of the working directory's users.ASC and
// data.txt and, in <user>/, of the user's files. A backup is made in a
// "<name>.new" folder and renamed once every file is in it, so a half-made
// one never looks complete. Removing a user leaves the backups in place.
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "users/data_files.h"

namespace qiv {

struct SessionState;

inline constexpr std::size_t kBackupsKept = 14;       // daily backups
inline constexpr std::size_t kSafetyBackupsKept = 5;  // "-before-restore" ones, counted apart
inline constexpr const char* kBackupsFolder = "backups";
inline constexpr const char* kBeforeRestoreSuffix = "-before-restore";

// workingDir + "backups" + separator + user.
std::string userBackupsDirectory(const SessionState& session, const std::string& user);

// Whether `name` is the folder name of a backup: "2009-02-05",
// "2009-02-05-before-restore", "2009-02-05-before-restore-2", ...
bool isBackupName(const std::string& name);

// The logged-in user's backups, newest first; none while the folder is missing
// or cannot be listed.
std::vector<std::string> listBackups(const SessionState& session);

// At login: today's backup of the logged-in user and of the shared files of
// `files` unless there is one, then only the newest 14 days and, apart from
// them, the newest 5 backups made before restores are kept. A failure names
// what failed, as the message says it (its text()).
Status makeDailyBackup(const SessionState& session, const DataFileNames& files);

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
};

// Puts the user's files of backup `name` back in the user's directory: first
// backs up the present state as "<today>-before-restore" (then the backups are
// pruned as at login), then brings back every file the backup holds in one
// commit, so that after a failure or a crash the files are all as before or
// all as the backup has them. A file the backup does not hold (it did not
// exist yet that day) is kept as it is. The shared files of `files` belong to
// every user and stay as they are.
RestoreResult restoreBackup(const SessionState& session, const DataFileNames& files, const std::string& name);

}  // namespace qiv

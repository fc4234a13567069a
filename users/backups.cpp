#include "users/backups.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_chars.h"
#include "base/text_file.h"
#include "base/today.h"
#include "ui/session_state.h"

namespace qiv {

namespace {

// The files of the working directory a backup keeps beside the user's.
const char* const kSharedFiles[] = {"users.ASC", "data.txt"};
constexpr const char* kUnfinished = ".new";
constexpr const char* kStaged = ".restore";
constexpr const char* kKept = ".old";

// File name -> bytes.
using Files = std::map<std::string, std::string>;

// The files of a directory, without its subdirectories and the temporary
// files of unfinished writes and restores. False, with what failed, when one
// cannot be read.
bool readFiles(const std::string& directory, const std::string& shownAs, Files& files, std::string& failure) {
  files.clear();
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names)) {
    failure = shownAs + " could not be read";
    return false;
  }
  for (const std::string& name : names) {
    if (endsWith(name, kUnfinished) || endsWith(name, kStaged) || endsWith(name, kKept)) continue;
    const std::string path = joinPath(directory, name);
    if (isDirectory(path)) continue;
    if (!tryReadFileStart(path, kWholeFile, files[name])) {
      failure = joinPath(shownAs, name) + " could not be read";
      return false;
    }
  }
  return true;
}

// Removes a backup folder: its files, the files of its subfolders, the
// subfolders and itself. A backup is two levels deep; nothing deeper is
// followed.
void removeBackupFolder(const std::string& folder, int depth = 2) {
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(folder, names)) return;
  for (const std::string& name : names) {
    const std::string path = joinPath(folder, name);
    if (depth > 1 && isDirectory(path))
      removeBackupFolder(path, depth - 1);
    else
      removeFile(path);
  }
  removeDirectory(folder);
}

std::string shown(const SessionState& session, const std::string& path) {
  return path.compare(0, session.workingDir.size(), session.workingDir) == 0 ? path.substr(session.workingDir.size())
                                                                             : path;
}

// Writes the backup `name` of the user: the shared files of the working
// directory and `userFiles`. An empty text when done, else what failed.
std::string writeBackup(const SessionState& session, const std::string& name, const Files& userFiles) {
  // Which shared files there are, from the listing: a missing one is no
  // failure, but one that only seems missing must not make a short backup.
  std::vector<std::string> present;
  if (!fileSystem().listDirectory(session.workingDir, present)) return "the working directory could not be read";
  const std::string mine = userBackupsDirectory(session, session.userName);
  if (!makeDirectoryIfMissing(session.workingDir + kBackupsFolder) || !makeDirectoryIfMissing(mine))
    return shown(session, mine) + " could not be created";
  const std::string folder = joinPath(mine, name);
  const std::string unfinished = folder + kUnfinished;
  const std::string userFolder = joinPath(unfinished, session.userName);
  removeBackupFolder(unfinished);  // left by a run that stopped half-way

  std::string failure;
  if (!makeDirectory(unfinished) || !makeDirectory(userFolder))
    failure = shown(session, unfinished) + " could not be created";
  for (const char* shared : kSharedFiles) {
    if (!failure.empty() || std::find(present.begin(), present.end(), shared) == present.end()) continue;
    std::string bytes;
    if (!tryReadFileStart(session.workingDir + shared, kWholeFile, bytes))
      failure = std::string(shared) + " could not be read";
    else if (!writeFileAtomic(joinPath(unfinished, shared), bytes))
      failure = shown(session, joinPath(folder, shared)) + " could not be written";
  }
  for (auto it = userFiles.begin(); failure.empty() && it != userFiles.end(); ++it)
    if (!writeFileAtomic(joinPath(userFolder, it->first), it->second))
      failure = shown(session, joinPath(joinPath(folder, session.userName), it->first)) + " could not be written";
  if (failure.empty() && !replaceFile(unfinished, folder)) failure = shown(session, folder) + " could not be completed";
  if (!failure.empty()) removeBackupFolder(unfinished);
  return failure;
}

// Orders backups: by date, then a day's own backup before its
// "-before-restore" ones, in the order they were made.
std::pair<std::string, int> backupOrder(const std::string& name) {
  const std::string rest = name.substr(10);
  if (rest.empty()) return {name.substr(0, 10), 0};
  const std::string number = rest.substr(std::string(kBeforeRestoreSuffix).size());
  return {name.substr(0, 10), number.empty() ? 1 : qiv::atoi(number.substr(1))};
}

// "<today>-before-restore" for the day's first, then "-2", "-3", ...: one
// past the newest of the day, so that the new one is the newest even when
// older ones were pruned.
std::string safetyBackupName(const SessionState& session, const std::string& today) {
  int newest = 0;
  for (const std::string& name : listBackups(session))
    if (backupOrder(name).first == today) newest = std::max(newest, backupOrder(name).second);
  const std::string base = today + kBeforeRestoreSuffix;
  return newest == 0 ? base : base + "-" + integerText(newest + 1);
}

// Keeps the newest kBackupsKept daily backups of the logged-in user and,
// counted apart, the newest kSafetyBackupsKept of those made before restores,
// so that a day of restores pushes out no day.
void pruneBackups(const SessionState& session) {
  const std::string mine = userBackupsDirectory(session, session.userName);
  std::size_t days = 0, safety = 0;
  for (const std::string& name : listBackups(session)) {  // newest first
    const bool beforeRestore = backupOrder(name).second > 0;
    if (beforeRestore ? ++safety > kSafetyBackupsKept : ++days > kBackupsKept) removeBackupFolder(joinPath(mine, name));
  }
}

bool allDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A restore in two steps. Staging writes the new bytes of every file that
// changes beside it ("<name>.restore") and the old bytes of every file that
// changes ("<name>.old"); nothing the program reads has changed yet.
// Swapping then only renames, each file replaced in one step, and undoing it
// is renaming the old bytes back, which needs no room on the disk. The files
// the backup does not hold are left as they are.
class Restore {
 public:
  Restore(std::string directory, const Files& before, const Files& target)
      : directory_(std::move(directory)), before_(before), target_(target) {
    for (const auto& [name, bytes] : target_) {
      auto old = before_.find(name);
      if (old == before_.end() || old->second != bytes) changed_.push_back(name);
    }
  }

  // False, with the file that failed, when a staged file could not be written.
  bool stage(std::string& failed) {
    for (const std::string& name : changed_)
      if (!writeFileAtomic(path(name) + kStaged, target_.at(name))) return fail(failed, name);
    for (const std::string& name : changed_)
      if (before_.count(name) && !writeFileAtomic(path(name) + kKept, before_.at(name))) return fail(failed, name);
    return true;
  }

  bool swap(std::string& failed) {
    for (const std::string& name : changed_) {
      if (!replaceFile(path(name) + kStaged, path(name))) return fail(failed, name);
      done_.push_back(name);
    }
    return true;
  }

  // Puts back the files swapped so far; false when one stays wrong.
  bool undo() {
    bool whole = true;
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
      const std::string file = path(*it);
      if (before_.count(*it))
        whole = replaceFile(file + kKept, file) && whole;
      else
        whole = (removeFile(file) || !pathExists(file)) && whole;
    }
    return whole;
  }

  // Removes what staging left.
  void clean() {
    for (const std::string& name : changed_)
      for (const char* suffix : {kStaged, kKept})
        if (pathExists(path(name) + suffix)) removeFile(path(name) + suffix);
  }

 private:
  std::string path(const std::string& name) const { return joinPath(directory_, name); }
  static bool fail(std::string& failed, const std::string& name) {
    failed = name;
    return false;
  }

  std::string directory_;
  const Files& before_;
  const Files& target_;
  std::vector<std::string> changed_, done_;
};

}  // namespace

std::string userBackupsDirectory(const SessionState& session, const std::string& user) {
  return session.workingDir + kBackupsFolder + kPathSeparator + user;
}

bool isBackupName(const std::string& name) {
  if (name.size() < 10) return false;
  const std::string date = name.substr(0, 10);
  if (date[4] != '-' || date[7] != '-' || !allDigits(date.substr(0, 4)) || !allDigits(date.substr(5, 2)) ||
      !allDigits(date.substr(8, 2)))
    return false;
  const std::string rest = name.substr(10);
  const std::string suffix = kBeforeRestoreSuffix;
  if (rest.empty() || rest == suffix) return true;
  if (rest.compare(0, suffix.size() + 1, suffix + "-") != 0) return false;
  const std::string number = rest.substr(suffix.size() + 1);
  return allDigits(number) && number[0] != '0' && number.size() < 6 && qiv::atoi(number) >= 2;
}

std::vector<std::string> listBackups(const SessionState& session) {
  std::vector<std::string> names;
  fileSystem().listDirectory(userBackupsDirectory(session, session.userName), names);
  names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return !isBackupName(n); }),
              names.end());
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return backupOrder(a) > backupOrder(b); });
  return names;
}

Status makeDailyBackup(const SessionState& session) {
  const std::string today = isoDate(session.today);
  if (today.empty()) return Status::failed("today's date " + session.today + " could not be read");
  if (pathExists(joinPath(userBackupsDirectory(session, session.userName), today))) return Status::ok();
  Files files;
  std::string failure;
  if (!readFiles(userDirectory(session, session.userName), session.userName, files, failure))
    return Status::failed(failure);
  failure = writeBackup(session, today, files);
  if (!failure.empty()) return Status::failed(failure);
  pruneBackups(session);
  return Status::ok();
}

RestoreResult restoreBackup(const SessionState& session, const std::string& name) {
  RestoreResult result;
  const std::vector<std::string> backups = listBackups(session);
  if (std::find(backups.begin(), backups.end(), name) == backups.end()) {
    result.failure = "the backup " + name + " is not there";
    return result;
  }
  const std::string today = isoDate(session.today);
  if (today.empty()) {
    result.failure = "today's date " + session.today + " could not be read";
    return result;
  }
  const std::string directory = userDirectory(session, session.userName);
  const std::string source =
      joinPath(joinPath(userBackupsDirectory(session, session.userName), name), session.userName);
  Files before, target;
  if (!readFiles(directory, session.userName, before, result.failure) ||
      !readFiles(source, shown(session, source), target, result.failure))
    return result;

  const std::string safety = safetyBackupName(session, today);
  result.failure = writeBackup(session, safety, before);
  if (!result.failure.empty()) return result;
  result.safetyBackup = safety;
  pruneBackups(session);

  for (const auto& entry : before)
    if (!target.count(entry.first)) result.notInBackup.push_back(entry.first);
  Restore restore(directory, before, target);
  std::string failed;
  if (!restore.stage(failed)) {
    result.failure = joinPath(session.userName, failed) + " could not be written";
  } else if (!restore.swap(failed)) {
    result.failure = joinPath(session.userName, failed) + " could not be replaced";
    result.outcome = restore.undo() ? RestoreOutcome::RolledBack : RestoreOutcome::Damaged;
  } else {
    result.outcome = RestoreOutcome::Restored;
  }
  restore.clean();
  return result;
}

}  // namespace qiv

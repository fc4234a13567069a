#include "users/backups.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/today.h"
#include "ui/session_state.h"

namespace qiv {

namespace {

// A backup being made: "<name>.new" until every file is in it.
constexpr const char* kUnfinished = ".new";

// File name -> bytes.
using Files = std::map<std::string, std::string>;

// The path as the messages name it: from the working directory on.
std::string shown(const SessionState& session, const std::string& path) {
  return path.compare(0, session.workingDir.size(), session.workingDir) == 0 ? path.substr(session.workingDir.size())
                                                                             : path;
}

// The files of a directory, without its subdirectories and the intent and
// temporary files of unfinished changes. Failed, naming the directory or the
// file as `shownAs` names the directory, when one cannot be read.
Status readFiles(const std::string& directory, const std::string& shownAs, Files& files) {
  files.clear();
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names)) return Status::failed(shownAs, kNotRead);
  for (const std::string& name : names) {
    if (isCommitFile(name)) continue;
    const std::string path = joinPath(directory, name);
    if (isDirectory(path)) continue;
    if (!tryReadFileStart(path, kWholeFile, files[name])) return Status::failed(joinPath(shownAs, name), kNotRead);
  }
  return Status::ok();
}

// Removes a backup folder: its files, the files of its subfolders, the
// subfolders and itself. A backup is two levels deep; nothing deeper is
// followed. What stays is removed with the next backup of its name, or the
// pruning after it.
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

// Writes the backup `name` of the user: the shared files of the working
// directory and `userFiles`.
Status writeBackup(const SessionState& session, const std::vector<std::string>& sharedFiles, const std::string& name,
                   const Files& userFiles) {
  // Which shared files there are, from the listing: a missing one is no
  // failure, but one that only seems missing must not make a short backup.
  std::vector<std::string> present;
  if (!fileSystem().listDirectory(session.workingDir, present))
    return Status::failed("the working directory", kNotRead);
  const std::string mine = userBackupsDirectory(session, session.userName);
  if (!makeDirectoryIfMissing(session.workingDir + kBackupsFolder) || !makeDirectoryIfMissing(mine))
    return Status::failed(shown(session, mine), kNotCreated);
  const std::string folder = joinPath(mine, name);
  const std::string unfinished = folder + kUnfinished;
  const std::string userFolder = joinPath(unfinished, session.userName);
  removeBackupFolder(unfinished);  // left by a run that stopped half-way

  Status written;
  if (!makeDirectory(unfinished) || !makeDirectory(userFolder))
    written = Status::failed(shown(session, unfinished), kNotCreated);
  for (const std::string& shared : sharedFiles) {
    if (!written || std::find(present.begin(), present.end(), shared) == present.end()) continue;
    std::string bytes;
    if (!tryReadFileStart(session.workingDir + shared, kWholeFile, bytes))
      written = Status::failed(shared, kNotRead);
    else if (!writeFileAtomic(joinPath(unfinished, shared), bytes))
      written = Status::failed(shown(session, joinPath(folder, shared)), kNotWritten);
  }
  for (auto it = userFiles.begin(); written && it != userFiles.end(); ++it)
    if (!writeFileAtomic(joinPath(userFolder, it->first), it->second))
      written = Status::failed(shown(session, joinPath(joinPath(folder, session.userName), it->first)), kNotWritten);
  if (written && !replaceFile(unfinished, folder))
    written = Status::failed(shown(session, folder), "could not be completed");
  if (!written) removeBackupFolder(unfinished);
  return written;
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

Status makeDailyBackup(const SessionState& session, const DataFileNames& files) {
  const std::string today = isoDate(session.today);
  if (today.empty()) return Status::failed("today's date " + session.today, kNotRead);
  if (pathExists(joinPath(userBackupsDirectory(session, session.userName), today))) return Status::ok();
  Files userFiles;
  if (const Status read = readFiles(userDirectory(session, session.userName), session.userName, userFiles); !read)
    return read;
  if (const Status written = writeBackup(session, files.sharedFiles, today, userFiles); !written) return written;
  pruneBackups(session);
  return Status::ok();
}

RestoreResult restoreBackup(const SessionState& session, const DataFileNames& files, const std::string& name) {
  RestoreResult result;
  const std::vector<std::string> backups = listBackups(session);
  if (std::find(backups.begin(), backups.end(), name) == backups.end()) {
    result.status = Status::failed("the backup " + name, "is not there");
    return result;
  }
  const std::string today = isoDate(session.today);
  if (today.empty()) {
    result.status = Status::failed("today's date " + session.today, kNotRead);
    return result;
  }
  const std::string directory = userDirectory(session, session.userName);
  const std::string source =
      joinPath(joinPath(userBackupsDirectory(session, session.userName), name), session.userName);
  // A commit left unsettled is completed before the files are read and backed up.
  if (const Status settled = settleFirst(directory); !settled) {
    result.status = settled.about(shown(session, settled.what()));
    return result;
  }
  Files before, target;
  result.status = readFiles(directory, session.userName, before);
  result.status.andThen(readFiles(source, shown(session, source), target));
  if (!result.status) return result;

  const std::string safety = safetyBackupName(session, today);
  result.status = writeBackup(session, files.sharedFiles, safety, before);
  if (!result.status) return result;
  result.safetyBackup = safety;
  pruneBackups(session);

  for (const auto& entry : before)
    if (!target.count(entry.first)) result.notInBackup.push_back(entry.first);
  FileCommit commit(directory);
  for (const auto& [file, bytes] : target) {
    const auto old = before.find(file);
    if (old == before.end() || old->second != bytes) commit.stage(file, bytes);
  }
  const Status restored = commit.apply();
  result.status = restored.about(shown(session, restored.what()));
  if (restored)
    result.outcome = restored.settlesLater() ? RestoreOutcome::Pending : RestoreOutcome::Restored;
  // An intent left behind: the files could not all be put back at once.
  else if (restored.settlesLater())
    result.outcome = RestoreOutcome::Unsettled;
  return result;
}

}  // namespace qiv

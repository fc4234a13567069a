#include "users/backups.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/number_text.h"
#include "base/plain_name.h"
#include "base/session_data.h"
#include "base/text_file.h"
#include "base/today.h"
#include "users/login.h"

namespace qiv {

namespace {

// A backup being made: "<name>.new" until every file is in it.
constexpr const char* kUnfinished = ".new";
// At most this many names of a kind are listed in a message; the rest are counted.
constexpr std::size_t kNamesTold = 10;

// File name -> bytes.
using Files = std::map<std::string, std::string>;

// The path as the messages name it: from the working directory on.
std::string shown(const SessionData& session, const std::string& path) {
  return path.compare(0, session.workingDir.size(), session.workingDir) == 0 ? path.substr(session.workingDir.size())
                                                                             : path;
}

void note(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// What a name of `directory` stands for, without following it: a name that
// is no plain name of the folder (one holding "\" names a path to Windows)
// stands for nothing of it and is left alone, noted, as a link is.
EntryKind usableEntry(const SessionData& session, const std::string& directory, const std::string& name,
                      BackupNotes& notes) {
  const std::string path = joinPath(directory, name);
  const EntryKind kind = isPlainName(name) ? entryKind(path) : EntryKind::Link;
  if (kind == EntryKind::Link || kind == EntryKind::Other) note(notes.leftAlone, shown(session, path));
  return kind;
}

// A folder of the backups, or of the user, that the program goes into: it
// must be a folder of its own, no link. Missing is not a failure here.
Status noLink(const SessionData& session, const std::string& folder) {
  const EntryKind kind = entryKind(folder);
  return Status::from(kind != EntryKind::Link && kind != EntryKind::Other, shown(session, folder), kIsALink);
}

// The files of a directory, without its subdirectories and the intent and
// temporary files of unfinished changes. Failed, naming the directory or the
// file as `shownAs` names the directory, when one cannot be read or told.
Status readFiles(const SessionData& session, const std::string& directory, const std::string& shownAs, Files& files,
                 BackupNotes& notes) {
  files.clear();
  if (const Status own = noLink(session, directory); !own) return own;
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names)) return Status::failed(shownAs, kNotRead);
  for (const std::string& name : names) {
    const EntryKind kind = usableEntry(session, directory, name, notes);
    if (kind == EntryKind::Link || kind == EntryKind::Other || isCommitFile(name)) continue;
    if (kind == EntryKind::Directory) continue;
    // Listed but not told: it must not make a short copy.
    if (kind == EntryKind::Missing) return Status::failed(joinPath(shownAs, name), kNotRead);
    if (!tryReadFileStart(joinPath(directory, name), kWholeFile, files[name]))
      return Status::failed(joinPath(shownAs, name), kNotRead);
  }
  return Status::ok();
}

// Removes a backup folder: its files, the files of its subfolders, the
// subfolders and itself. A backup is two levels deep; nothing deeper is
// followed, nor any link. What stays is removed with the next backup of its
// name, or the pruning after it.
void removeBackupFolder(const SessionData& session, const std::string& folder, BackupNotes& notes, int depth = 2) {
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(folder, names)) return;
  for (const std::string& name : names) {
    const std::string path = joinPath(folder, name);
    const EntryKind kind = usableEntry(session, folder, name, notes);
    if (kind == EntryKind::Directory && depth > 1)
      removeBackupFolder(session, path, notes, depth - 1);
    else if (kind == EntryKind::File)
      ignoreFailure(removeFile(path), "what stays goes with the next backup of its name or the pruning after it");
  }
  ignoreFailure(removeDirectory(folder), "what stays goes with the next backup of its name or the pruning after it");
}

// The backups folder of the user, made when missing; no link.
Status makeBackupsFolder(const SessionData& session, const std::string& mine) {
  const std::string all = session.workingDir + kBackupsFolder;
  Status made = noLink(session, all);
  if (made) made = noLink(session, mine);
  if (made && (!makeDirectoryIfMissing(all) || !makeDirectoryIfMissing(mine)))
    made = Status::failed(shown(session, mine), kNotCreated);
  return made;
}

// Writes the backup `name` of the user: the shared files of the working
// directory and `userFiles`.
Status writeBackup(const SessionData& session, const std::vector<std::string>& sharedFiles, const std::string& name,
                   const Files& userFiles, BackupNotes& notes) {
  // Which shared files there are, from the listing: a missing one is no
  // failure, but one that only seems missing must not make a short backup.
  std::vector<std::string> present;
  if (!fileSystem().listDirectory(session.workingDir, present))
    return Status::failed("the working directory", kNotRead);
  const std::string mine = userBackupsDirectory(session, session.userName);
  if (const Status made = makeBackupsFolder(session, mine); !made) return made;
  const std::string folder = joinPath(mine, name);
  const std::string unfinished = folder + kUnfinished;
  const std::string userFolder = joinPath(unfinished, session.userName);
  if (const Status own = noLink(session, unfinished); !own) return own;
  removeBackupFolder(session, unfinished, notes);  // left by a run that stopped half-way

  Status written;
  if (!makeDirectory(unfinished) || !makeDirectory(userFolder))
    written = Status::failed(shown(session, unfinished), kNotCreated);
  for (const std::string& shared : sharedFiles) {
    if (!written || std::find(present.begin(), present.end(), shared) == present.end()) continue;
    const EntryKind kind = usableEntry(session, session.workingDir, shared, notes);
    if (kind == EntryKind::Link || kind == EntryKind::Other || kind == EntryKind::Directory) continue;
    std::string bytes;
    if (kind == EntryKind::Missing || !tryReadFileStart(session.workingDir + shared, kWholeFile, bytes))
      written = Status::failed(shared, kNotRead);
    else if (!writeFileAtomic(joinPath(unfinished, shared), bytes))
      written = Status::failed(shown(session, joinPath(folder, shared)), kNotWritten);
  }
  for (auto it = userFiles.begin(); written && it != userFiles.end(); ++it)
    if (!writeFileAtomic(joinPath(userFolder, it->first), it->second))
      written = Status::failed(shown(session, joinPath(joinPath(folder, session.userName), it->first)), kNotWritten);
  if (written && !replaceFile(unfinished, folder))
    written = Status::failed(shown(session, folder), "could not be completed");
  if (!written) removeBackupFolder(session, unfinished, notes);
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

// The backup names of the user's backups folder, whatever they stand for,
// newest first.
std::vector<std::string> backupNames(const SessionData& session) {
  std::vector<std::string> names;
  const std::string mine = userBackupsDirectory(session, session.userName);
  if (noLink(session, session.workingDir + kBackupsFolder) && noLink(session, mine))
    ignoreFailure(fileSystem().listDirectory(mine, names), "a folder that cannot be listed offers no backup");
  names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return !isBackupName(n); }),
              names.end());
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return backupOrder(a) > backupOrder(b); });
  return names;
}

// "<today>-before-restore" for the day's first, then "-2", "-3", ...: one
// past the newest of the day, so that the new one is the newest even when
// older ones were pruned.
std::string safetyBackupName(const SessionData& session, const std::string& today) {
  int newest = 0;
  for (const std::string& name : backupNames(session))
    if (backupOrder(name).first == today) newest = std::max(newest, backupOrder(name).second);
  const std::string base = today + kBeforeRestoreSuffix;
  return newest == 0 ? base : base + "-" + integerText(newest + 1);
}

// Keeps, of the logged-in user's backups dated today or before, the newest
// kBackupsKept daily ones and, counted apart, the newest kSafetyBackupsKept
// of those made before restores, so that a day of restores pushes out no
// day; never `made`, the one just made. A backup dated after today is no
// newer day: it is kept and noted, and counts for none.
void pruneBackups(const SessionData& session, const std::string& made, BackupNotes& notes) {
  const std::string mine = userBackupsDirectory(session, session.userName);
  const std::string today = isoDate(session.today);
  std::size_t days = 0, safety = 0;
  for (const std::string& name : backupNames(session)) {  // newest first
    const EntryKind kind = usableEntry(session, mine, name, notes);
    if (kind != EntryKind::Directory) continue;
    if (today.empty() || backupOrder(name).first > today) {
      note(notes.futureKept, name);
      continue;
    }
    const bool beforeRestore = backupOrder(name).second > 0;
    const bool beyond = beforeRestore ? ++safety > kSafetyBackupsKept : ++days > kBackupsKept;
    if (beyond && name != made) removeBackupFolder(session, joinPath(mine, name), notes);
  }
}

bool allDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "2009-02-05" of a day of the calendar.
bool isRealIsoDate(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !allDigits(date.substr(0, 4)) ||
      !allDigits(date.substr(5, 2)) || !allDigits(date.substr(8, 2)))
    return false;
  const LocalDate day{qiv::atoi(date.substr(8, 2)), qiv::atoi(date.substr(5, 2)), qiv::atoi(date.substr(0, 4))};
  return isoDate(makeToday(day)) == date;
}

// The names of a list, one a line, at most kNamesTold of them.
std::string namesText(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamesTold; ++i) text += (i ? "\n" : "") + names[i];
  if (names.size() > kNamesTold) text += "\nand " + integerText(static_cast<long long>(names.size() - kNamesTold)) + " more";
  return text;
}

}  // namespace

std::string BackupNotes::text() const {
  std::string text;
  if (!leftAlone.empty()) text = kLeftAloneMessage + namesText(leftAlone);
  if (!futureKept.empty()) text += (text.empty() ? "" : "\n\n") + (kFutureBackupsMessage + namesText(futureKept));
  return text;
}

std::string DailyBackupResult::message() const {
  const std::string told = notes.text();
  if (status) return told;
  return kBackupFailedMessage + status.text() + (told.empty() ? "" : "\n\n" + told);
}

std::string userBackupsDirectory(const SessionData& session, const std::string& user) {
  return session.workingDir + kBackupsFolder + kPathSeparator + user;
}

bool isBackupName(const std::string& name) {
  if (name.size() < 10 || !isRealIsoDate(name.substr(0, 10))) return false;
  const std::string rest = name.substr(10);
  const std::string suffix = kBeforeRestoreSuffix;
  if (rest.empty() || rest == suffix) return true;
  if (rest.compare(0, suffix.size() + 1, suffix + "-") != 0) return false;
  const std::string number = rest.substr(suffix.size() + 1);
  return allDigits(number) && number[0] != '0' && number.size() < 6 && qiv::atoi(number) >= 2;
}

std::vector<std::string> listBackups(const SessionData& session) {
  const std::string mine = userBackupsDirectory(session, session.userName);
  std::vector<std::string> names = backupNames(session);
  names.erase(std::remove_if(names.begin(), names.end(),
                             [&](const std::string& n) { return entryKind(joinPath(mine, n)) != EntryKind::Directory; }),
              names.end());
  return names;
}

DailyBackupResult makeDailyBackup(const SessionData& session, const DataFileNames& files) {
  DailyBackupResult result;
  const std::string today = isoDate(session.today);
  if (today.empty()) {
    result.status = Status::failed("today's date " + session.today, kNotRead);
    return result;
  }
  const std::string folder = joinPath(userBackupsDirectory(session, session.userName), today);
  const EntryKind made = entryKind(folder);
  if (made == EntryKind::Directory) return result;
  if (made != EntryKind::Missing) {
    result.status = Status::failed(shown(session, folder), kIsALink);
    return result;
  }
  Files userFiles;
  result.status =
      readFiles(session, userDirectory(session, session.userName), session.userName, userFiles, result.notes);
  if (result.status) result.status = writeBackup(session, files.sharedFiles, today, userFiles, result.notes);
  if (result.status) pruneBackups(session, today, result.notes);
  return result;
}

RestoreResult restoreBackup(const SessionData& session, const DataFileNames& files, const std::string& name) {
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
  result.status = readFiles(session, directory, session.userName, before, result.notes);
  result.status.andThen(readFiles(session, source, shown(session, source), target, result.notes));
  if (!result.status) return result;

  const std::string safety = safetyBackupName(session, today);
  result.status = writeBackup(session, files.sharedFiles, safety, before, result.notes);
  if (!result.status) return result;
  result.safetyBackup = safety;
  pruneBackups(session, safety, result.notes);

  for (const auto& entry : before)
    if (!target.count(entry.first)) result.notInBackup.push_back(entry.first);
  FileCommit commit(directory);
  for (const auto& [file, bytes] : target) {
    // A link of the user's folder stays a link: nothing is written through it or over it.
    const EntryKind kind = entryKind(joinPath(directory, file));
    if (kind == EntryKind::Link || kind == EntryKind::Other) {
      note(result.notes.leftAlone, shown(session, joinPath(directory, file)));
      continue;
    }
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

Status putBackupsApart(const SessionData& session, const std::string& user, std::string& apart,
                       BackupNotes& notes) {
  apart.clear();
  const std::string theirs = userBackupsDirectory(session, user);
  for (const std::string& folder : {session.workingDir + kBackupsFolder, theirs}) {
    const EntryKind kind = entryKind(folder);
    if (kind == EntryKind::Link || kind == EntryKind::Other) {
      note(notes.leftAlone, shown(session, folder));
      return Status::ok();
    }
    // Missing must be missing: backups that only seem so would be the next user's.
    if (kind == EntryKind::Missing && !surelyMissing(folder)) return Status::failed(shown(session, folder), kNotRead);
    if (kind != EntryKind::Directory) return Status::ok();  // no backups to move
  }
  const std::string today = isoDate(session.today);
  if (today.empty()) return Status::failed("today's date " + session.today, kNotRead);
  const std::string base = theirs + kRemovedSuffix + today;
  for (int n = 1; n < 1000; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + integerText(n);
    if (entryKind(candidate) != EntryKind::Missing || pathExists(candidate)) continue;
    if (!replaceFile(theirs, candidate)) return Status::failed(shown(session, theirs), "could not be moved apart");
    apart = candidate;
    return Status::ok();
  }
  return Status::failed(shown(session, base), kNotCreated);
}

Status bringBackupsBack(const SessionData& session, const std::string& user, const std::string& apart) {
  if (apart.empty()) return Status::ok();
  const std::string theirs = userBackupsDirectory(session, user);
  return Status::from(entryKind(theirs) == EntryKind::Missing && replaceFile(apart, theirs), shown(session, apart),
                      "could not be moved back");
}

}  // namespace qiv

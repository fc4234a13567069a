#include "users/user_registry.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/plain_name.h"
#include "base/session_data.h"
#include "base/text_file.h"
#include "users/backups.h"

namespace qiv {

namespace {

// The characters a user name must not hold; "?" and the control characters
// are refused too, as Windows forbids them in file names.
constexpr char kForbiddenSigns[] = " \t+-\\./:|`;\"~><!@#$%^&*()?";

bool forbiddenSign(char c) {
  return static_cast<unsigned char>(c) < 32 || std::strchr(kForbiddenSigns, c) != nullptr;
}

// The upper-case letter of a Windows-1250 byte, so that names compare as the
// directories of Windows do.
unsigned char upperCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F: return static_cast<unsigned char>(c - 0x10);
    case 0xB3: return 0xA3;  // l with stroke
    case 0xB9: return 0xA5;  // a with ogonek
    case 0xBA: return 0xAA;  // s with cedilla
    case 0xBE: return 0xBC;  // l with caron
    case 0xBF: return 0xAF;  // z with dot above
    default: break;
  }
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  return c;
}

// Whether `a` comes before `b` in a sorted list, whatever the letter case.
bool sortsBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return upperCase(static_cast<unsigned char>(x)) < upperCase(static_cast<unsigned char>(y));
  });
}

// The name a line of users.ASC shows in a list: the list takes it up to its
// first zero byte.
std::string shownName(const std::string& line) { return line.substr(0, line.find('\0')); }

// The indices of the names of `from` beyond those of `taken`: each name of
// `taken` takes one equal name out of `from`.
std::vector<std::size_t> entriesBeyond(const std::vector<std::string>& from, std::vector<std::string> taken) {
  std::vector<std::size_t> beyond;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const auto same = std::find(taken.begin(), taken.end(), from[i]);
    if (same == taken.end())
      beyond.push_back(i);
    else
      taken.erase(same);
  }
  return beyond;
}

// Where a line showing `name` is, or lines.end().
std::vector<std::string>::iterator lineShowing(std::vector<std::string>& lines, const std::string& name) {
  return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return sameUserName(shownName(l), name); });
}

// Where the entry `index` of the list goes among the lines: after the line
// of the nearest entry above it that has one, else before that of the
// nearest one below it. The list box sorts as Windows compares texts in the
// user's language, not as bytes do, so users.ASC follows the list box.
// Empty entries place nothing (a final line end gives one, listed first
// whatever its line). When no entry has a line, before the first line that
// sorts after the name.
std::vector<std::string>::iterator placeOf(std::vector<std::string>& lines, const std::vector<std::string>& listed,
                                           std::size_t index) {
  for (std::size_t above = index; above-- > 0;) {
    if (listed[above].empty()) continue;
    if (const auto line = lineShowing(lines, listed[above]); line != lines.end()) return line + 1;
  }
  for (std::size_t below = index + 1; below < listed.size(); ++below) {
    if (listed[below].empty()) continue;
    if (const auto line = lineShowing(lines, listed[below]); line != lines.end()) return line;
  }
  return std::find_if(lines.begin(), lines.end(),
                      [&](const std::string& l) { return sortsBefore(listed[index], shownName(l)); });
}

// users.ASC after the dialog's changes: a name `removed` takes out the first
// line showing it, and each entry `added` of the list `listed` that has no
// line yet goes where the list shows it (placeOf). Every other line stays as
// it stands.
std::string withUserListChanges(const std::string& bytes, const std::vector<std::string>& removed,
                                const std::vector<std::string>& listed, const std::vector<std::size_t>& added) {
  std::vector<std::string> lines = bytes.empty() ? std::vector<std::string>() : splitLines(bytes);
  for (const std::string& name : removed) {
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return shownName(l) == name; });
    if (line != lines.end()) lines.erase(line);
  }
  for (std::size_t entry : added)
    if (lineShowing(lines, listed[entry]) == lines.end()) lines.insert(placeOf(lines, listed, entry), listed[entry]);
  return joinLines(lines);
}

// A refusal, with the list left as it is.
UserListChange refused(std::vector<std::string> errors) {
  UserListChange change;
  change.errors = std::move(errors);
  return change;
}

// A change of the user's files that is made, and completed later when `made` says so.
UserListChange madeChange(const char* pendingStart, const Status& made) {
  UserListChange change;
  change.made = true;
  if (made.settlesLater()) change.completedLater = completedLaterMessage(pendingStart, namingFile(made));
  return change;
}

// The names of `names` the directory listing `listed` holds, in the order of
// `names`, as the listing spells them: a file of Windows does not care for
// the letter case.
std::vector<std::string> listedAmong(const std::vector<std::string>& listed, const std::vector<std::string>& names) {
  std::vector<std::string> found;
  for (const std::string& name : names) {
    const auto entry =
        std::find_if(listed.begin(), listed.end(), [&](const std::string& e) { return sameUserName(e, name); });
    if (entry != listed.end()) found.push_back(*entry);
  }
  return found;
}

// The directory and the new user's files, created empty in one commit; the
// files that are there already are kept. A directory made here goes again
// when the files cannot be made.
Status createUserFiles(const SessionData& session, const std::string& name, const DataFileNames& files) {
  const std::string directory = userDirectory(session, name);
  const bool made = makeDirectory(directory);
  // A folder there already may hold what an earlier add left unfinished (the
  // start settles only the folders of users listed): settled first.
  if (!made && isDirectory(directory)) {
    const Status settled = recoverCommits(directory, files.userFiles);
    if (!settled && settled.why() != kNotMadeByProgram) return settled;
  }
  std::vector<std::string> listed;
  Status created = Status::from(fileSystem().listDirectory(directory, listed), directory, kNotCreated);
  // What a removal of the name left unsettled is completed before its files are counted.
  if (created && !listedAmong(listed, {kCommitIntentFile}).empty()) {
    created = settleFirst(directory);
    if (created) created = Status::from(fileSystem().listDirectory(directory, listed), directory, kNotCreated);
  }
  if (created) {
    FileCommit commit(directory);
    for (const std::string& file : files.newUserFiles)
      if (listedAmong(listed, {file}).empty()) commit.stage(file, "");
    created = commit.apply();
  }
  if (!created && made)
    ignoreFailure(removeDirectory(directory), "one that stays holds nothing: adding the name again uses it");
  return created;
}

// Deletes the user's files in one commit, then the directory; failed, with
// every file kept, when they cannot be deleted. The temporary files of an
// unfinished change are the user's: that change is settled first. A
// directory holding files of somebody else's stays, and so does one that
// cannot be removed: it holds nothing of the user's any more. Ok and
// settlesLater() when the removal is completed later: the directory stays
// until then.
// A link of the user's, the directory or one of the files, is left alone,
// noted in `leftAlone`: nothing is deleted through it, nor it.
Status removeUserFiles(const SessionData& session, const std::string& name, const DataFileNames& files,
                       std::vector<std::string>& leftAlone) {
  const std::string directory = userDirectory(session, name);
  if (const EntryKind kind = entryKind(directory); kind == EntryKind::Link || kind == EntryKind::Other) {
    leftAlone.push_back(name);
    return Status::ok();
  }
  // A name without a directory (users.ASC edited by hand) has nothing to
  // delete; one that cannot be looked at is not taken for missing.
  if (!isDirectory(directory)) {
    std::vector<std::string> entries;
    const bool missing = fileSystem().listDirectory(session.workingDir, entries) && listedAmong(entries, {name}).empty();
    return missing ? Status::ok() : Status::failed(directory, kNotRead);
  }
  // What is not the program's (a directory bearing a temporary file's name)
  // stays, as other files of the person's own do; a commit that cannot be
  // settled stops the removal at the commit below, naming what stands in the way.
  if (const Status settled = recoverCommits(directory, files.userFiles); !settled && settled.why() != kNotMadeByProgram)
    return settled.settlingLater();
  std::vector<std::string> listed;
  if (!fileSystem().listDirectory(directory, listed)) return Status::failed(directory, kNotRead);
  FileCommit commit(directory);
  for (const std::string& file : listedAmong(listed, files.userFiles)) {
    const EntryKind kind = entryKind(joinPath(directory, file));
    if (kind == EntryKind::Missing) return Status::failed(joinPath(directory, file), kNotRead);
    if (kind == EntryKind::Link || kind == EntryKind::Other)
      leftAlone.push_back(joinPath(name, file));
    else
      commit.stageRemoval(file);
  }
  const Status removed = commit.apply();
  if (!removed.isSettled()) return removed;
  ignoreFailure(recoverCommits(directory, files.userFiles),
                "a spare file of the commit only keeps the directory, as other files do");
  ignoreFailure(removeDirectory(directory), "a directory that cannot be removed holds nothing of the user's any more");
  return Status::ok();
}

}  // namespace

bool sameUserName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return upperCase(static_cast<unsigned char>(x)) == upperCase(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> nameRuleMessages(const std::string& name, const DataFileNames& files) {
  if (name.empty()) return {kEmptyNameMessage};
  std::vector<std::string> refusals;
  for (char c : name)
    if (forbiddenSign(c)) refusals.push_back(kForbiddenSignsMessage);
  if (!refusals.empty()) return refusals;
  if (name.size() > kUserNameMax) return {kNameTooLongMessage};
  const auto& own = files.workingDirEntries;
  if (isReservedDeviceName(name) ||
      std::any_of(own.begin(), own.end(), [&](const std::string& entry) { return sameUserName(entry, name); }))
    return {kDeviceNameMessage};
  return {};
}

std::string userListPath(const SessionData& session) { return session.workingDir + kUserListFile; }

Status readUserList(const SessionData& session, std::vector<std::string>& names) {
  names.clear();
  // Two bytes more tell whether the last line read ends within the limit.
  std::string text;
  if (!tryReadFileStart(userListPath(session), kUserListBytes + 2, text))
    return Status::failed(kUserListFile, kNotRead);
  if (text.empty()) return Status::ok();
  if (text.size() > kUserListBytes) {
    const std::size_t end = text.rfind(kLineEnd, kUserListBytes);
    if (end == std::string::npos) return Status::ok();
    text.resize(end);
  }
  for (const std::string& line : splitLines(text)) names.push_back(shownName(line));
  return Status::ok();
}

Status saveUserList(const SessionData& session, const std::vector<std::string>& shown,
                    const std::vector<std::string>& listed) {
  const std::vector<std::size_t> added = entriesBeyond(listed, shown);
  std::vector<std::string> removed;
  for (std::size_t entry : entriesBeyond(shown, listed)) removed.push_back(shown[entry]);
  const std::string path = userListPath(session);
  if (added.empty() && removed.empty()) return createIfMissing(path).about(kUserListFile);
  const Status saved = rewriteFile(path, [&](std::string& bytes) {
    bytes = withUserListChanges(bytes, removed, listed, added);
    // The names added must be read back: they stay within the limit.
    return Status::from(added.empty() || bytes.size() <= kUserListBytes, kUserListFile,
                        "would be too long to be read back whole");
  });
  return saved.about(kUserListFile);
}

UserListChange addUser(const SessionData& session, const DataFileNames& files, const std::vector<std::string>& listed,
                       const std::string& name) {
  if (std::vector<std::string> refusals = nameRuleMessages(name, files); !refusals.empty())
    return refused(std::move(refusals));
  std::vector<std::string> names = listed;
  if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return sameUserName(n, name); }))
    return refused({kUserExistsMessage});
  names.push_back(name);
  if (joinLines(names).size() > kUserListBytes)  // users.ASC could not be read back whole
    return refused({kUserListFullMessage});
  // Backups under a name nobody has are an earlier user's of it (one removed
  // before removals put them apart): the new user starts without them.
  BackupNotes notes;
  std::string apart;
  if (const Status moved = putBackupsApart(session, name, apart, notes); !moved)
    return refused({std::string(kNoDirectoryMessage) + "\n" + moved.text()});
  const Status created = createUserFiles(session, name, files);
  if (!created)
    return refused({std::string(kNoDirectoryMessage) + "\n" + namingFile(created).text() + putInOrderNote(created)});
  // Added all the same when completed later: the list shows it.
  return madeChange(kAddingPendingStart, created);
}

UserListChange removeUser(const SessionData& session, const DataFileNames& files, const std::string& name) {
  // A name the rules refuse names no directory of ours (an empty entry, a
  // hand-edited "Ann Smith", "../x", "backups"): only its list entry goes. Otherwise the
  // entry goes with the files: a user whose files could not all be deleted
  // stays listed, so that removing can be tried again.
  // The user's backups are put apart first, so that a later user of the name
  // starts without them; they come back when the files stay.
  BackupNotes notes;
  Status removed;
  if (nameRuleMessages(name, files).empty()) {
    std::string apart;
    if (const Status moved = putBackupsApart(session, name, apart, notes); !moved)
      return refused({std::string(kFilesNotRemovedMessage) + "\n" + moved.text()});
    removed = removeUserFiles(session, name, files, notes.leftAlone);
    if (!removed) {
      std::string told = std::string(kFilesNotRemovedMessage) + "\n" + namingFile(removed).text() + putInOrderNote(removed);
      if (const Status back = bringBackupsBack(session, name, apart); !back)
        told += "\n" + std::string(kBackupsStayApartMessage) + back.what();
      return refused({told});
    }
  }
  // Removed all the same when completed later: the list shows it.
  UserListChange change = madeChange(kRemovalPendingStart, removed);
  if (!notes.empty()) change.errors.push_back(notes.text());
  return change;
}

}  // namespace qiv

#include "base/file_commit.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/file_system.h"
#include "base/plain_name.h"
#include "base/text_chars.h"
#include "base/text_file.h"

namespace qiv {

namespace {

using Change = FileCommit::Change;
using Changes = std::vector<Change>;

// Which way an intent goes: forward to the staged bytes, or back to the old
// ones after a change failed half-way. Each way has the first line of its
// record and the suffix of its staged files.
enum class Way { Forward, Back };
struct WayTexts {
  const char* heading;
  const char* suffix;
};
constexpr WayTexts kWays[] = {{"commit", ".staged"}, {"undo", ".undo"}};
const WayTexts& texts(Way way) { return kWays[static_cast<int>(way)]; }

// The files that only ever stand for a moment: a rewrite's and the staged ones.
const char* const kTemporarySuffixes[] = {kRewriteSuffix, kWays[0].suffix, kWays[1].suffix};

// A record: the way's heading, a line per change, "end"; each line ended.
constexpr const char* kReplaceWord = "replace ";
constexpr const char* kRemoveWord = "remove ";
constexpr const char* kEndLine = "end";
// An intent names a handful of files; anything longer is none of ours.
constexpr std::size_t kIntentBytesMax = 1 << 16;


bool isTemporary(const std::string& name) {
  return std::any_of(std::begin(kTemporarySuffixes), std::end(kTemporarySuffixes),
                     [&](const char* suffix) { return endsWith(name, suffix); });
}

// A file of the directory itself that a record line can hold: one plain name
// of the folder, neither the intent nor a temporary file.
bool isStageableName(const std::string& name) {
  return isPlainName(name) && name != kCommitIntentFile && !isTemporary(name);
}

// A temporary file of one of `ownNames`, by its exact name.
bool isOwnTemporary(const std::string& name, const std::vector<std::string>& ownNames) {
  return std::any_of(ownNames.begin(), ownNames.end(), [&](const std::string& own) {
    return name.size() > own.size() && startsWith(name, own) &&
           std::any_of(std::begin(kTemporarySuffixes), std::end(kTemporarySuffixes),
                       [&](const char* suffix) { return name.compare(own.size(), std::string::npos, suffix) == 0; });
  });
}

// Ok when the listed entry `path` is a file, which recovery may read,
// replace or remove; a directory, a link or a device there was put by
// somebody else and is left alone.
Status isFileOfProgram(const std::string& path) {
  switch (entryKind(path)) {
    case EntryKind::File:
      return Status::ok();
    case EntryKind::Missing:  // listed, yet cannot be told
      return Status::failed(path, kNotRead);
    default:
      return Status::failed(path, kNotMadeByProgram);
  }
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}


std::string stagedName(const Change& change, Way way) { return change.name + texts(way).suffix; }

Status failedChange(const std::string& directory, const Change& change) {
  return Status::failed(joinPath(directory, change.name), change.removal ? "could not be removed" : "could not be replaced");
}

std::string intentRecord(Way way, const Changes& changes) {
  std::string record = std::string(texts(way).heading) + kLineEnd;
  for (const Change& change : changes)
    record += (change.removal ? kRemoveWord : kReplaceWord) + change.name + kLineEnd;
  return record + kEndLine + kLineEnd;
}

// The way and the changes (names only) of a record; false for a record that
// is not whole, which never committed anything, and for one that names
// anything but a plain file of the directory, which no commit wrote.
bool readIntentRecord(const std::string& record, Way& way, Changes& changes) {
  const std::vector<std::string> lines = splitLines(record);
  // The heading, the changes, "end", and the empty piece after its line end.
  if (lines.size() < 3 || lines[lines.size() - 2] != kEndLine || !lines.back().empty()) return false;
  const auto heading =
      std::find_if(std::begin(kWays), std::end(kWays), [&](const WayTexts& w) { return lines[0] == w.heading; });
  if (heading == std::end(kWays)) return false;
  way = static_cast<Way>(heading - std::begin(kWays));
  changes.clear();
  for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
    Change change;
    change.removal = startsWith(lines[i], kRemoveWord);
    const std::string word = change.removal ? kRemoveWord : kReplaceWord;
    if (!startsWith(lines[i], word)) return false;
    change.name = lines[i].substr(word.size());
    // A name no commit of the program writes: the record is none of its own.
    if (!isStageableName(change.name)) return false;
    changes.push_back(std::move(change));
  }
  return true;
}

// Removes the staged files of changes [from, to).
void removeStaged(const std::string& directory, Way way, const Changes& changes, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    ignoreFailure(removeFile(joinPath(directory, stagedName(changes[i], way))),
                  "a staged file that stays is removed by the next recovery");
}

// Writes every change's staged file, a removal's empty, each pushed to the
// disk. When one fails, the ones written go again. A staged file's name that
// holds something else (a directory, a link) is neither written through nor
// replaced: it is named, for the person to move it.
Status stageAll(const std::string& directory, Way way, const Changes& changes) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const std::string staged = joinPath(directory, stagedName(changes[i], way));
    const Status written = writeFileFlushed(staged, changes[i].bytes);
    if (written) continue;
    removeStaged(directory, way, changes, 0, i);
    return written.why() == kNotMadeByProgram ? written : Status::failed(joinPath(directory, changes[i].name), kNotWritten);
  }
  return Status::ok();
}

// Whether the directory surely holds no file `name`: a removal that failed
// may have found nothing to remove. Not knowing counts as holding it.
bool isGone(const std::string& directory, const std::string& name) {
  std::vector<std::string> names;
  return fileSystem().listDirectory(directory, names) && !contains(names, name);
}

// Makes the changes whose staged file is still there (`pending`): the staged
// file replaces its file, or the file goes and then its marker. Returns the
// index of the change that failed, or the count of changes when none did.
template <typename Pending>
std::size_t carryOut(const std::string& directory, Way way, const Changes& changes, Pending pending) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const std::string name = stagedName(changes[i], way);
    if (!pending(name)) continue;
    const std::string staged = joinPath(directory, name);
    const std::string file = joinPath(directory, changes[i].name);
    if (!changes[i].removal) {
      if (!replaceFile(staged, file)) return i;
    } else {
      if (!removeFile(file) && !isGone(directory, changes[i].name)) return i;
      ignoreFailure(removeFile(staged), "a marker that stays is inert: its intent goes next");
    }
  }
  return changes.size();
}

bool allPending(const std::string&) { return true; }

// Change `made` failed after the commit: the files changed before it get
// their old bytes back by a commit of their own, going back. When that
// cannot be recorded, finishing the commit is the way left, tried at once;
// when that fails too, the commit's record stands and completes it later:
// the change is made, pending.
Status putBack(const std::string& directory, const Changes& changes, const Changes& before, std::size_t made) {
  const Status failure = failedChange(directory, changes[made]);
  const Changes undo(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(made));
  const std::string intent = joinPath(directory, kCommitIntentFile);
  if (!stageAll(directory, Way::Back, undo) || !writeFileAtomic(intent, intentRecord(Way::Back, undo))) {
    removeStaged(directory, Way::Back, undo, 0, undo.size());
    const Status finished = recoverCommits(directory);
    return finished ? Status::ok() : Status::pending(failure.what(), failure.why());
  }
  // When a file cannot be put back, the intent stays for the next recovery.
  if (carryOut(directory, Way::Back, undo, allPending) < undo.size()) return failure.settlingLater();
  ignoreFailure(removeFile(intent), "an intent that stays finds nothing staged and goes at the next recovery");
  removeStaged(directory, Way::Forward, changes, made, changes.size());
  return failure;
}

// The changes of the record still to be made are those whose staged file the
// listing `names` holds; each staged file must be a file, and each file it
// goes to a file or none, before any change is made.
Status checkPending(const std::string& directory, Way way, const Changes& changes,
                    const std::vector<std::string>& names, std::vector<std::string>& pending) {
  for (const Change& change : changes) {
    const std::string staged = stagedName(change, way);
    if (!contains(names, staged)) continue;
    if (const Status file = isFileOfProgram(joinPath(directory, staged)); !file) return file;
    const std::string target = joinPath(directory, change.name);
    const EntryKind kind = entryKind(target);
    if (kind != EntryKind::Missing && kind != EntryKind::File) return Status::failed(target, kNotMadeByProgram);
    pending.push_back(staged);
  }
  return Status::ok();
}

// Carries out the intent of the directory, whose entries are `names`, and
// removes it. An intent that is no file stays, and so do its changes.
Status settleIntent(const std::string& directory, const std::vector<std::string>& names) {
  const std::string intent = joinPath(directory, kCommitIntentFile);
  if (const Status file = isFileOfProgram(intent); !file) return file;
  std::string record;
  if (!tryReadFileStart(intent, kIntentBytesMax, record)) return Status::failed(intent, kNotRead);
  Way way;
  Changes changes;
  // A record that is not whole was never written to the end: nothing was
  // committed, and its staged files go with the other temporary files. Only
  // changes whose staged file the listing holds are made, so no name of a
  // record reaches out of the directory.
  if (readIntentRecord(record, way, changes)) {
    std::vector<std::string> pending;
    if (const Status checked = checkPending(directory, way, changes, names, pending); !checked) return checked;
    const std::size_t made =
        carryOut(directory, way, changes, [&](const std::string& staged) { return contains(pending, staged); });
    if (made < changes.size()) return failedChange(directory, changes[made]);
  }
  return Status::from(removeFile(intent), intent, "could not be removed");
}

// Settles the listed intent, if any; `names` then lists the directory after it.
Status settleListed(const std::string& directory, std::vector<std::string>& names) {
  if (!contains(names, kCommitIntentFile)) return Status::ok();
  if (const Status settled = settleIntent(directory, names); !settled) return settled;
  return Status::from(fileSystem().listDirectory(directory, names), directory, kNotRead);
}

// Removes the listed temporary files of `ownNames`; what is no file stays.
Status removeTemporaries(const std::string& directory, const std::vector<std::string>& names,
                         const std::vector<std::string>& ownNames) {
  Status swept;
  for (const std::string& name : names) {
    if (!isOwnTemporary(name, ownNames)) continue;
    const std::string path = joinPath(directory, name);
    if (const Status file = isFileOfProgram(path); !file)
      swept.andThen(file);
    else if (!removeFile(path))
      swept.andThen(Status::failed(path, "could not be removed"));
  }
  return swept;
}

// Each file whose bytes the changes changed, before and after.
std::vector<FileImage> changedFiles(const Changes& changes, Changes before) {
  std::vector<FileImage> files;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    FileImage image{changes[i].name, std::nullopt, std::nullopt};
    if (!before[i].removal) image.before = std::move(before[i].bytes);
    if (!changes[i].removal) image.after = changes[i].bytes;
    if (image.before != image.after) files.push_back(std::move(image));
  }
  return files;
}

// Ok when the file `name` holds `bytes` (none: is missing); a file the
// commit changes is compared with what was read of it before.
Status holdsExpected(const std::string& directory, const Changes& before, const std::string& name,
                     const std::optional<std::string>& bytes) {
  const std::string path = joinPath(directory, name);
  const auto read = std::find_if(before.begin(), before.end(), [&](const Change& c) { return c.name == name; });
  Change unstaged{name, {}, false};
  if (read == before.end()) {
    bool present = false;
    if (!readWholeFile(path, unstaged.bytes, present)) return Status::failed(path, kNotRead);
    unstaged.removal = !present;
  }
  const Change& now = read != before.end() ? *read : unstaged;
  const bool holds = bytes ? !now.removal && now.bytes == *bytes : now.removal;
  return Status::from(holds, path, kChangedSince);
}

}  // namespace

FileCommit::FileCommit(std::string directory, FileChanges* made) : directory_(std::move(directory)), made_(made) {}

void FileCommit::stage(const std::string& name, std::string bytes) { add({name, std::move(bytes), false}); }

void FileCommit::stageRemoval(const std::string& name) { add({name, {}, true}); }

void FileCommit::expect(const std::string& name, std::optional<std::string> bytes) {
  expected_.push_back({name, std::move(bytes)});
}

void FileCommit::add(Change change) {
  const auto same =
      std::find_if(changes_.begin(), changes_.end(), [&](const Change& c) { return c.name == change.name; });
  if (same != changes_.end())
    *same = std::move(change);
  else
    changes_.push_back(std::move(change));
}

Status FileCommit::apply() {
  const Changes changes = std::move(changes_);
  changes_.clear();
  const std::vector<Expected> expected = std::move(expected_);
  expected_.clear();
  if (made_) *made_ = FileChanges{directory_, {}};
  for (const Change& change : changes)
    if (!isStageableName(change.name)) return Status::failed(joinPath(directory_, change.name), "is no plain file name");
  if (changes.empty()) {
    if (made_) made_->whole = true;
    return Status::ok();
  }
  const std::string intent = joinPath(directory_, kCommitIntentFile);
  // An intent left behind is settled first, so that it never meets these staged files.
  if (const Status settled = settleFirst(directory_); !settled) return settled;

  // What each file holds now, to put it back if a later change fails.
  Changes before;
  for (const Change& change : changes) {
    Change old{change.name, {}, false};
    bool present = false;
    const std::string path = joinPath(directory_, change.name);
    if (!readWholeFile(path, old.bytes, present)) return Status::failed(path, kNotRead);
    old.removal = !present;
    before.push_back(std::move(old));
  }
  for (const Expected& expectation : expected)
    if (const Status holds = holdsExpected(directory_, before, expectation.name, expectation.bytes); !holds)
      return holds;

  const Status staged = stageAll(directory_, Way::Forward, changes);
  if (!staged) return staged;
  if (!writeFileAtomic(intent, intentRecord(Way::Forward, changes))) {
    removeStaged(directory_, Way::Forward, changes, 0, changes.size());
    return Status::failed(intent, kNotWritten);
  }
  // Committed: the intent stands for the changes until they are made, or put back.
  const std::size_t made = carryOut(directory_, Way::Forward, changes, allPending);
  if (made < changes.size()) return putBack(directory_, changes, before, made);
  ignoreFailure(removeFile(intent), "an intent that stays finds nothing staged and goes at the next recovery");
  if (made_) {
    made_->files = changedFiles(changes, std::move(before));
    made_->whole = true;
  }
  return Status::ok();
}

Status commitFile(const std::string& directory, const std::string& name, std::string bytes, FileChanges* made) {
  FileCommit commit(directory, made);
  commit.stage(name, std::move(bytes));
  return commit.apply();
}

Status commitAppend(const std::string& directory, const std::string& name, const std::string& text,
                    FileChanges* made) {
  if (made) *made = FileChanges{directory, {}};
  if (const Status settled = settleFirst(directory); !settled) return settled;
  const std::string path = joinPath(directory, name);
  std::string bytes;
  if (const Status read = readWholeFile(path, bytes); !read) return read;
  return commitFile(directory, name, bytes + text, made);
}

bool isCommitFile(const std::string& name) { return name == kCommitIntentFile || isTemporary(name); }

Status recoverCommits(const std::string& directory) {
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names)) return Status::failed(directory, kNotRead);
  return settleListed(directory, names);
}

Status settleFirst(const std::string& directory) {
  // The listing, not a look at the intent: a look that fails answers
  // "missing". A directory that is surely not there holds nothing to settle;
  // one that cannot be listed may hold a record, which new staged files and
  // a new intent must never meet.
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names))
    return surelyMissing(directory) ? Status::ok() : Status::failed(directory, kNotRead);
  const Status settled = settleListed(directory, names);
  // Something planted in the record's way waits for the person, not for the folder.
  return settled || settled.why() == kNotMadeByProgram ? settled : settled.settlingLater();
}

Status recoverCommits(const std::string& directory, const std::vector<std::string>& ownNames) {
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names)) return Status::failed(directory, kNotRead);
  // Nothing staged goes while a record may still need it.
  if (const Status settled = settleListed(directory, names); !settled) return settled;
  std::vector<std::string> own = ownNames;
  own.push_back(kCommitIntentFile);
  return removeTemporaries(directory, names, own);
}

Status removeUnfinishedWrites(const std::string& directory, const std::vector<std::string>& ownNames) {
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names)) return Status::failed(directory, kNotRead);
  return removeTemporaries(directory, names, ownNames);
}

}  // namespace qiv

// One commit for a change of several files of one directory: after a crash,
// a power loss or a failed write the files are all as they were or all as
// the change made them, the way a database journal keeps its pages.
//
//   FileCommit commit(userDirectory(session, session.userName));
//   commit.stage(kWeightReportFile, reports);
//   commit.stage(kWeightHistoryFile, history);
//   commit.stageRemoval(kOldFile);
//   const Status saved = commit.apply();
//
// How it is kept: every file's new bytes are written beside it
// ("name.staged"; an empty one marks a removal) and pushed to the
// disk. Then the intent record ("commit.intent", written whole through a
// temporary file and swapped in) names them: its arrival is the commit. Each
// staged file then replaces its file (or the file is removed and then its
// marker), and the intent goes. A change stays to be made while its staged
// file is there, so making the commit's changes again is always harmless.
//
// When a change cannot be made half-way (a read-only file, a file held open
// by another program), the files already changed get their old bytes back
// the same way, staged as "name.undo" under an intent that says so, and
// apply reports the failure.
//
// Everything stays in the one directory and goes through the file seam:
// no hard links, no renames between directories, nothing that needs more of
// the disk than that a flushed file and a replace survive a power loss.
// Only the intent and the staged files are new; nothing else reads them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/status.h"

namespace qiv {

inline constexpr const char* kCommitIntentFile = "commit.intent";

// Why a commit wrote nothing when a file did not hold what it was expected to.
inline constexpr const char* kChangedSince = "was changed since";

// What a commit did to one file: its bytes before and after (none: missing).
struct FileImage {
  std::string name;
  std::optional<std::string> before, after;
};

// What a commit changed in its directory: only the files whose bytes it
// changed, in the order they were staged. What an undo puts back.
struct FileChanges {
  std::string directory;
  std::vector<FileImage> files;
  // The commit is made and settled; false when it failed or is completed later.
  bool whole = false;
};

class FileCommit {
 public:
  // `made`, when given, gets what an apply that returned ok and settled
  // changed, and is emptied by any other apply.
  explicit FileCommit(std::string directory, FileChanges* made = nullptr);

  // The file `name` of the directory (a plain file name) is to hold `bytes`;
  // it need not be there yet. A name staged again keeps the last change.
  void stage(const std::string& name, std::string bytes);
  // The file `name` is to be gone; a missing file stays missing.
  void stageRemoval(const std::string& name);
  // Apply writes nothing unless the file `name` then holds `bytes` (none:
  // is missing): failed, kChangedSince, naming the first file that does not.
  void expect(const std::string& name, std::optional<std::string> bytes);

  // Makes every staged change, or none, and forgets them. Ok when every file
  // holds its new state. Otherwise the status names the file that could not
  // be read, written, replaced or removed (its path; the intent's when the
  // commit could not be recorded) and every file is as it was.
  //
  // The files may stay mixed only while a record stands that settles them
  // (status.settlesLater()): ok and pending when the commit had arrived and
  // neither its changes nor putting the files back could be carried out (a
  // folder turning read-only): the change is made, and the next
  // recoverCommits completes it; failed when the files are being put back
  // and that failed half-way; failed too when a record left earlier could
  // not be settled first, and then nothing was written.
  Status apply();

  // One file's staged change.
  struct Change {
    std::string name;
    std::string bytes;
    bool removal = false;
  };

 private:
  void add(Change change);

  struct Expected {
    std::string name;
    std::optional<std::string> bytes;
  };

  std::string directory_;
  FileChanges* made_;
  std::vector<Change> changes_;
  std::vector<Expected> expected_;
};

// The file `name` of the directory rewritten to hold `bytes`, as one commit.
Status commitFile(const std::string& directory, const std::string& name, std::string bytes,
                  FileChanges* made = nullptr);
// The same with `text` appended to what the file holds (a missing one is created).
Status commitAppend(const std::string& directory, const std::string& name, const std::string& text,
                    FileChanges* made = nullptr);

// Settles the commit recorded in the directory, before anything reads its
// files: a recorded commit is finished (or a recorded putting back) and its
// record goes. Only what the record names is touched, and only when each of
// its names is one plain name of the directory and each staged file it
// names is a file (no link is followed, no directory put in a file's
// place). Ok when nothing is left to do; otherwise names the file that could
// not be settled (kNotMadeByProgram for a planted one), and a later call
// tries again.
Status recoverCommits(const std::string& directory);

// recoverCommits when the directory holds an intent: what an action calls
// before it reads files that a commit of the directory writes, so that it
// never reads them mixed. Failed, settlingLater(), when the record stands,
// and failed when the directory is there but cannot be listed: the action
// is to write nothing. A missing directory has nothing to settle.
Status settleFirst(const std::string& directory);

// The same, then removes what unfinished writes of the program left of its
// own files of the directory, `ownNames`, and of the intent: each known by
// its exact name, the file's name with ".new", ".staged" or ".undo" (a file
// "notes.new" of somebody else's stays). An entry of such a name that is no
// file stays too, and the status names it.
Status recoverCommits(const std::string& directory, const std::vector<std::string>& ownNames);

// Only that removal, for a directory the program makes no commit in (the
// working directory with users.ASC and data.txt).
Status removeUnfinishedWrites(const std::string& directory, const std::vector<std::string>& ownNames);

// Whether the name is the intent's or has a temporary file's suffix ("*.new",
// "*.staged", "*.undo"): files that no copy of a folder should keep.
bool isCommitFile(const std::string& name);

}  // namespace qiv

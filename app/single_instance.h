// One running copy per data folder, on every computer that reaches it. Every
// copy rewrites the shared files (users.ASC, data.txt, the user files) from
// what it holds in memory, so a second copy in the same folder would silently
// drop what the first one added, whether it runs on the same computer, on
// another one that shares the folder over the network, or reaches the folder
// by another path (a link, another drive letter).
//
// The copies meet at a lock file in the folder itself, so that every path to
// the folder meets it. The copy that holds the file's byte-range lock works in
// the folder and writes who it is into the file's text, which lies before the
// locked range and so stays readable. A later start reads that text: on the
// same computer, for the same user, it hands over to the running window;
// otherwise it says who has the folder open and ends. A lock file whose lock
// nobody holds (left by a copy that crashed or a computer that went down) is
// simply taken over. A copy that closes normally leaves a text saying when
// and where it closed the folder, so the file never claims an open folder
// that nobody has open. The lock file must be a file of the folder that this
// copy can write: one that is read-only, a folder or a link refuses the start
// (naming the file) rather than let the copy work unguarded or write where a
// link leads. This file holds the texts and the decisions;
// single_instance_win32 the lock itself.
#pragma once

#include <optional>
#include <string>

#include "base/file_system.h"
#include "base/today.h"

namespace qiv {

// The lock file, in the working directory.
inline constexpr const char* kLockFileName = "qiv.lock";
// The lock file is read this far; its text is far shorter.
inline constexpr std::size_t kLockTextMax = 4096;

// The copy that has the folder open, as its lock file names it.
struct LockHolder {
  std::string computer;
  std::string user;
  std::string started;  // startedText
  std::string process;  // the process id, in decimal
};

// "5.2.2009 14:03": the date as `today` writes it, the time in hours and minutes.
std::string startedText(const LocalDate& date, int hour, int minute);

// The lock file's text: a line for the reader, then "computer: ", "user: ",
// "started: " and "process: " lines, each ended by CR LF.
std::string lockFileText(const LockHolder& holder);

// The holder the text names, or nothing when it does not name one whole: an
// empty file, a copy that is just writing it, the text of a closed folder, or
// no lock file of this program. Only lines ended by CR LF count.
std::optional<LockHolder> parseLockFile(const std::string& text);

// The text a copy leaves at a normal exit: a line for the reader, then
// "computer: ", "user: " and "closed: " lines (`closed` as startedText), each
// ended by CR LF. It names no holder.
std::string closedLockFileText(const std::string& computer, const std::string& user, const std::string& closed);

// Why the lock file cannot guard the folder.
enum class LockFileFault {
  NotWritable,  // read-only, another account's, in a folder or on a share that cannot be written
  Directory,    // a folder has its name
  Link,         // a symbolic link or a junction: the program writes only into a file of the folder
};

// The fault of a lock file that could not be opened for writing, by what its
// name stands for.
LockFileFault lockFileFault(EntryKind kind);

enum class LockState {
  Taken,          // this copy holds the lock: nobody else, or a lock file left over
  HeldByAnother,  // another copy holds it
  Unavailable,    // the file system has no byte-range locks
  Unusable,       // the lock file is not a file of the folder that this copy can write
};

enum class StartDecision {
  Run,       // this copy works in the folder
  HandOver,  // bring the running copy's window to the front and end
  Refuse,    // say who has the folder open and end
  RefuseLockFile,  // say what is wrong with the lock file and end
};

// What a start does. `holder` is what the lock file names when another copy
// holds it; `me` is this copy. Only a copy on the same computer for the same
// user has a window this copy can bring to the front. A lock file that
// cannot guard the folder refuses the start; a file system without locks is
// worked in unguarded rather than not at all.
StartDecision decideStart(LockState state, const std::optional<LockHolder>& holder, const LockHolder& me);

// The message of a refused start, naming the holder when the lock file does.
std::string folderInUseMessage(const std::optional<LockHolder>& holder);

// The message of a start refused for its lock file, at `path`.
std::string lockFileFaultMessage(LockFileFault fault, const std::string& path);

}  // namespace qiv

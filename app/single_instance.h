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
// simply taken over. This file holds the text and the decisions;
// single_instance_win32 the lock itself.
#pragma once

#include <optional>
#include <string>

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
// empty file, a copy that is just writing it, or no lock file of this program.
// Only lines ended by CR LF count.
std::optional<LockHolder> parseLockFile(const std::string& text);

enum class LockState {
  Taken,          // this copy holds the lock: nobody else, or a lock file left over
  HeldByAnother,  // another copy holds it
  Unavailable,    // the folder cannot hold a lock file (read-only, no locks there)
};

enum class StartDecision {
  Run,       // this copy works in the folder
  HandOver,  // bring the running copy's window to the front and end
  Refuse,    // say who has the folder open and end
};

// What a start does. `holder` is what the lock file names when another copy
// holds it; `me` is this copy. Only a copy on the same computer for the same
// user has a window this copy can bring to the front. A folder that cannot
// hold the lock is worked in unguarded rather than not at all.
StartDecision decideStart(LockState state, const std::optional<LockHolder>& holder, const LockHolder& me);

// The message of a refused start, naming the holder when the lock file does.
std::string folderInUseMessage(const std::optional<LockHolder>& holder);

}  // namespace qiv

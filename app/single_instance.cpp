/*
 * Writes and reads the text of the lock file that tells who has a data folder open, and decides
 * what a starting program does about it. The holder's details go out through lockFileText() and
 * come back through parseLockFile(); decideStart() compares them with the starting program's own.
 * The remaining functions word the messages for a refused start. Nothing here opens the file:
 * callers pass in its text and state.
 */
#include "app/single_instance.h"

#include <iterator>
#include <vector>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "base/text_file.h"

namespace qiv {

namespace {

constexpr const char* kTitleLine = "QIV calorie counter has this folder open:";
constexpr const char* kClosedTitleLine = "QIV calorie counter does not have this folder open. It was last closed:";

// The lines of the file, by key.
struct Field {
  const char* key;
  std::string LockHolder::*text;
};
// Writer and parser both walk this table, so a field added here is written and also required on
// reading. The keys include the colon and space, so the value starts right after them.
constexpr Field kFields[] = {
    {"computer: ", &LockHolder::computer},
    {"user: ", &LockHolder::user},
    {"started: ", &LockHolder::started},
    {"process: ", &LockHolder::process},
};

// The rest of the first line that starts with `key`, or nothing.
std::optional<std::string> valueOf(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines)
    if (startsWith(line, key)) return line.substr(key.size());
  return std::nullopt;
}

}  // namespace

std::string startedText(const LocalDate& date, int hour, int minute) {
  // Only the minutes are padded: hour 9 and minute 5 give "9:05" after the date.
  return makeToday(date) + " " + integerText(hour) + (minute < 10 ? ":0" : ":") + integerText(minute);
}

std::string lockFileText(const LockHolder& holder) {
  std::vector<std::string> lines{kTitleLine};
  for (const Field& field : kFields) lines.push_back(field.key + holder.*field.text);
  // The final line end matters: parseLockFile() drops whatever follows the last one.
  return joinLines(lines) + kLineEnd;
}

std::optional<LockHolder> parseLockFile(const std::string& text) {
  std::vector<std::string> lines = splitLines(text);
  // A complete file leaves an empty last piece, which goes. In one cut off at "process: 12" that
  // piece is the unfinished line, so the field is missing and the result is nothing, not a wrong
  // number.
  lines.pop_back();  // not ended by CR LF: still being written, or empty
  LockHolder holder;
  for (const Field& field : kFields) {
    const std::optional<std::string> value = valueOf(lines, field.key);
    if (!value) return std::nullopt;
    holder.*field.text = *value;
  }
  return holder;
}

// Has no "started: " or "process: " line, so parseLockFile() finds no holder in it.
std::string closedLockFileText(const std::string& computer, const std::string& user, const std::string& closed) {
  return joinLines({kClosedTitleLine, "computer: " + computer, "user: " + user, "closed: " + closed}) + kLineEnd;
}

LockFileFault lockFileFault(EntryKind kind) {
  switch (kind) {
    case EntryKind::Directory: return LockFileFault::Directory;
    case EntryKind::Link: return LockFileFault::Link;
    case EntryKind::Missing:
    case EntryKind::File:
    case EntryKind::Other: break;
  }
  // Reached by Missing too: the NotWritable text also covers a folder that cannot be written.
  return LockFileFault::NotWritable;
}

StartDecision decideStart(LockState state, const std::optional<LockHolder>& holder, const LockHolder& me) {
  if (state == LockState::Unusable) return StartDecision::RefuseLockFile;
  if (state != LockState::HeldByAnother) return StartDecision::Run;
  // Only computer and user are compared; start time and process differ between two runs of the
  // same user. An unreadable holder is never taken for one's own, so the start is refused.
  const bool mine = holder && holder->computer == me.computer && holder->user == me.user;
  return mine ? StartDecision::HandOver : StartDecision::Refuse;
}

std::string folderInUseMessage(const std::optional<LockHolder>& holder) {
  const std::string where =
      holder ? "on the computer " + holder->computer + " (user " + holder->user + ", since " + holder->started + ")"
             : "on another computer";
  return "This data folder is in use by QIV calorie counter " + where +
         ".\n\nClose the program there, then start it here again.";
}

std::string lockFileFaultMessage(LockFileFault fault, const std::string& path) {
  struct Text {
    LockFileFault fault;
    const char* what;
    const char* toDo;
  };
  static constexpr Text kTexts[] = {
      {LockFileFault::NotWritable, "cannot be written: it is read-only, it belongs to another Windows account, or its folder cannot be "
       "written",
       "make the file and its folder writable for you (clear \"Read-only\" in the file's Properties) or delete "
       "the file"},
      {LockFileFault::Directory, "is a folder", "move or rename that folder"},
      {LockFileFault::Link, "is a link to another place", "delete the link (what it leads to stays as it is)"},
  };
  // Stops at the last row even without a match, so a new LockFileFault needs its own row or it
  // gets the link text.
  const Text* text = kTexts;
  while (text->fault != fault && text + 1 != std::end(kTexts)) ++text;
  return "The lock file " + path + " " + text->what +
         ".\n\nQIV calorie counter writes into it which computer has this data folder open, so that two "
         "computers never work in the folder at once.\n\nClose the program on every computer that uses this "
         "folder, " +
         text->toDo + ", then start the program again.";
}

}  // namespace qiv

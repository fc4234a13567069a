/*
 * Describes who has the data folder open, as a small text file, and decides what a second start
 * does about it. lockFileText() and parseLockFile() share one table of keys, so a field added
 * there is both written and required on reading. The parsed holder then feeds decideStart() and,
 * on a refusal, the message for the user.
 */
#include "app/single_instance.h"

#include <vector>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "base/text_file.h"

namespace qiv {

namespace {

constexpr const char* kTitleLine = "QIV calorie counter has this folder open:";

// The lines of the file, by key.
struct Field {
  const char* key;
  std::string LockHolder::*text;
};
// The keys end in a space that belongs to them, so the value starts right after it.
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
  // Only the minute is padded: hour 9 and minute 5 give "9:05" after the date.
  return makeToday(date) + " " + integerText(hour) + (minute < 10 ? ":0" : ":") + integerText(minute);
}

std::string lockFileText(const LockHolder& holder) {
  std::vector<std::string> lines{kTitleLine};
  for (const Field& field : kFields) lines.push_back(field.key + holder.*field.text);
  return joinLines(lines) + kLineEnd;
}

std::optional<LockHolder> parseLockFile(const std::string& text) {
  std::vector<std::string> lines = splitLines(text);
  lines.pop_back();  // not ended by CR LF: still being written, or empty
  LockHolder holder;
  // Fields are found by key, so their order and extra lines do not matter, but one missing key
  // rejects the whole file.
  for (const Field& field : kFields) {
    const std::optional<std::string> value = valueOf(lines, field.key);
    if (!value) return std::nullopt;
    holder.*field.text = *value;
  }
  return holder;
}

StartDecision decideStart(LockState state, const std::optional<LockHolder>& holder, const LockHolder& me) {
  if (state != LockState::HeldByAnother) return StartDecision::Run;
  // Start time and process are not compared, so any instance of the same user on the same computer
  // counts. An unreadable holder is never "mine" and leads to Refuse.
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

}  // namespace qiv

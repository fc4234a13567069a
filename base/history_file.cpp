#include "base/history_file.h"

#include "base/text_file.h"

namespace qiv {

bool isHistoryRecord(const std::string& line) { return line.size() > 5; }

std::string historyDateField(const std::string& line) { return line.substr(0, line.find(';')); }

namespace {

// A record on the 21st line: the history is full.
bool historyFull(const std::vector<std::string>& lines) { return lines.size() >= 21 && isHistoryRecord(lines[20]); }

// The lines before `end`, each ended.
std::string linesBefore(const std::vector<std::string>& lines, std::size_t end) {
  std::string text;
  for (std::size_t i = 0; i < end; ++i) text += lines[i] + kLineEnd;
  return text;
}

}  // namespace

std::string historyRecord(const std::string& date, const std::vector<std::string>& fields) {
  std::string record = date + ";";
  for (const std::string& field : fields) record += field + ";";
  return record;
}

bool updateHistoryFile(const std::string& path, const std::string& today, const std::string& record) {
  std::string text;
  return updatedHistory(path, today, record, text) && writeFileAtomic(path, text);
}

bool updatedHistory(const std::string& path, const std::string& today, const std::string& record,
                    std::string& text) {
  std::vector<std::string> lines;
  text.clear();
  // A history that cannot be read is left alone rather than rewritten short.
  if (!tryReadLines(path, kHistoryLinesRead, kHistoryLineChars, lines)) return false;
  // A full history starts anew, unless today's record is the one to rewrite.
  const bool startAnew = historyFull(lines);

  const std::size_t last = lastRecordIndex(lines);
  if (!lines.empty() && historyDateField(lines[last]) == today) {
    text = linesBefore(lines, last);
  } else if (!startAnew) {
    if (!readWholeFile(path, text)) return false;
    // A last line without its end (an edit by hand) gets one first.
    if (!text.empty() && text.back() != '\n') text += kLineEnd;
  }
  text += record + kLineEnd;
  return true;
}

bool removeTodaysRecord(const std::string& path, const std::string& today) {
  std::string text;
  bool changed;
  return withoutTodaysRecord(path, today, text, changed) && (!changed || writeFileAtomic(path, text));
}

bool withoutTodaysRecord(const std::string& path, const std::string& today, std::string& text, bool& changed) {
  std::vector<std::string> lines;
  text.clear();
  changed = false;
  if (!tryReadLines(path, kHistoryLinesRead, kHistoryLineChars, lines)) return false;
  const std::size_t last = lastRecordIndex(lines);
  if (!lines.empty() && historyDateField(lines[last]) == today) {
    text = linesBefore(lines, last);
    changed = true;
  } else {
    changed = historyFull(lines);  // emptied
  }
  return true;
}

std::size_t lastRecordIndex(const std::vector<std::string>& lines) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (isHistoryRecord(lines[i])) last = i;
  return last;
}

}  // namespace qiv

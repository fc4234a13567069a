#include "base/history_file.h"

#include "base/text_chars.h"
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

Status updateHistoryFile(const std::string& path, const std::string& today, const std::string& record) {
  std::string text;
  const Status updated = updatedHistory(path, today, record, text);
  return updated ? writeFileAtomic(path, text) : updated;
}

Status updatedHistory(const std::string& path, const std::string& today, const std::string& record,
                      std::string& text) {
  std::vector<std::string> lines;
  text.clear();
  // A history that cannot be read is left alone rather than rewritten short.
  if (const Status read = tryReadLines(path, kHistoryLinesRead, kHistoryLineChars, lines); !read) return read;
  // A full history starts anew, unless today's record is the one to rewrite.
  const bool startAnew = historyFull(lines);

  const std::size_t last = lastRecordIndex(lines);
  if (!lines.empty() && historyDateField(lines[last]) == today) {
    text = linesBefore(lines, last);
  } else if (!startAnew) {
    if (const Status read = readWholeFile(path, text); !read) return read;
    // A last line without its end (an edit by hand) gets one first.
    if (!text.empty() && text.back() != '\n') text += kLineEnd;
  }
  text += record + kLineEnd;
  return Status::ok();
}

Status removeTodaysRecord(const std::string& path, const std::string& today) {
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(path, kHistoryLinesRead, kHistoryLineChars, lines); !read) return read;
  const std::size_t last = lastRecordIndex(lines);
  if (!lines.empty() && historyDateField(lines[last]) == today) return writeFileAtomic(path, linesBefore(lines, last));
  return historyFull(lines) ? writeFileAtomic(path, "") : Status::ok();
}

Status readHistoryRecords(const std::string& path, std::size_t fields, ReadRecords<std::vector<std::string>>& records) {
  records.clear();
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(path, kWholeFile, kWholeFile, lines); !read) return read;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    std::vector<std::string> record;
    records.push_back({line, splitEndedFields(line, fields + 1, record) ? std::optional(record) : std::nullopt});
  }
  return Status::ok();
}

std::size_t lastRecordIndex(const std::vector<std::string>& lines) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (isHistoryRecord(lines[i])) last = i;
  return last;
}

}  // namespace qiv

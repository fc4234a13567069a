#include "base/history_file.h"

#include <utility>

namespace qiv {

bool isHistoryRecord(const std::string& line) { return line.size() > 5; }

std::string historyDateField(const std::string& line) { return line.substr(0, line.find(';')); }

namespace {

constexpr const char* kNotRead = "could not be read";

// A record on the 21st line of a recent history: it is full.
bool historyFull(const HistoryKeeping& keeping, const std::vector<std::string>& lines) {
  return keeping.startsAnewWhenFull && lines.size() >= 21 && isHistoryRecord(lines[20]);
}

// The file's bytes, and its lines as far as the history is read. A history
// that cannot be read is left alone rather than rewritten short.
Status readHistory(const std::string& path, const HistoryKeeping& keeping, std::string& bytes,
                   std::vector<std::string>& lines) {
  if (!readWholeFile(path, bytes)) return Status::failed(path, kNotRead);
  lines = textLines(bytes, keeping.linesRead, keeping.lineChars);
  return Status::ok();
}

// Whether the last record (the first line when there is none) is today's.
bool endsWithToday(const std::vector<std::string>& lines, const std::string& today) {
  return !lines.empty() && historyDateField(lines[lastRecordIndex(lines)]) == today;
}

// The lines before the last record, each ended.
std::string linesBeforeLastRecord(const std::vector<std::string>& lines) {
  std::string text;
  const std::size_t end = lastRecordIndex(lines);
  for (std::size_t i = 0; i < end; ++i) text.append(lines[i]).append(kLineEnd);
  return text;
}

}  // namespace

std::string historyRecord(const std::string& date, const std::vector<std::string>& fields) {
  std::string record = date + ";";
  for (const std::string& field : fields) record += field + ";";
  return record;
}

Status readHistoryRecords(const std::string& path, const HistoryKeeping& keeping, std::vector<std::string>& records) {
  records.clear();
  std::vector<std::string> lines;
  if (!tryReadLines(path, keeping.linesRead, keeping.lineChars, lines)) return Status::failed(path, kNotRead);
  records.reserve(lines.size());
  for (std::string& line : lines)
    if (isHistoryRecord(line)) records.push_back(std::move(line));
  return Status::ok();
}

Status historyWithRecord(const std::string& path, const HistoryKeeping& keeping, const std::string& today,
                         const std::string& record, std::string& bytes) {
  bytes.clear();
  std::string old;
  std::vector<std::string> lines;
  if (Status read = readHistory(path, keeping, old, lines); !read) return read;
  if (endsWithToday(lines, today)) {
    bytes = linesBeforeLastRecord(lines);
  } else if (!historyFull(keeping, lines)) {
    bytes = std::move(old);
    // A last line without its end (an edit by hand) gets one first.
    if (!bytes.empty() && bytes.back() != '\n') bytes += kLineEnd;
  }
  bytes.append(record).append(kLineEnd);
  return Status::ok();
}

Status historyWithoutToday(const std::string& path, const HistoryKeeping& keeping, const std::string& today,
                           std::optional<std::string>& bytes) {
  bytes.reset();
  std::string old;
  std::vector<std::string> lines;
  if (Status read = readHistory(path, keeping, old, lines); !read) return read;
  if (endsWithToday(lines, today))
    bytes = linesBeforeLastRecord(lines);
  else if (historyFull(keeping, lines))
    bytes = "";
  return Status::ok();
}

bool updateHistoryFile(const std::string& path, const std::string& today, const std::string& record) {
  std::string text;
  return updatedHistory(path, today, record, text) && writeFileAtomic(path, text);
}

bool updatedHistory(const std::string& path, const std::string& today, const std::string& record,
                    std::string& text) {
  return historyWithRecord(path, kRecentHistory, today, record, text).isOk();
}

bool removeTodaysRecord(const std::string& path, const std::string& today) {
  std::optional<std::string> text;
  if (!historyWithoutToday(path, kRecentHistory, today, text)) return false;
  return !text || writeFileAtomic(path, *text);
}

std::size_t lastRecordIndex(const std::vector<std::string>& lines) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (isHistoryRecord(lines[i])) last = i;
  return last;
}

}  // namespace qiv

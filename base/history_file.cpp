#include "base/history_file.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/text_chars.h"

namespace qiv {

namespace {

// A line longer than this is a record.
constexpr std::size_t kRecordLongerThan = 5;

}  // namespace

bool isHistoryRecord(const std::string& line) { return line.size() > kRecordLongerThan; }

std::string historyDateField(const std::string& line) { return line.substr(0, line.find(';')); }

namespace {


// Where a history's lines lie in its bytes, as far as the history is read:
// what an update needs of them, found without copying every line.
struct HistoryScan {
  bool anyLine = false;
  bool full = false;  // a record on the 21st line
  // The last record's line without its line end (the first line when none
  // is a record).
  std::size_t lastBegin = 0, lastEnd = 0;
  // The lines before it are each ended by CR LF and hold no other CR and no
  // more characters than are read: their bytes are what a rewrite of those
  // lines writes.
  bool plainBefore = true;
};

HistoryScan scanHistory(const std::string& bytes, const HistoryKeeping& keeping) {
  HistoryScan scan;
  bool plain = true;  // the lines scanned so far
  std::size_t count = 0;
  for (std::size_t begin = 0; begin < bytes.size() && count < keeping.linesRead; ++count) {
    const std::size_t lineFeed = bytes.find('\n', begin);
    const std::size_t end = lineFeed == std::string::npos ? bytes.size() : lineFeed;
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(begin);
    const std::size_t returns = static_cast<std::size_t>(std::count(from, bytes.begin() + static_cast<std::ptrdiff_t>(end), '\r'));
    const std::size_t chars = std::min(end - begin - returns, keeping.lineChars);  // as a reader cuts it
    if (chars > kRecordLongerThan || count == 0) {
      scan.lastBegin = begin;
      scan.lastEnd = end;
      scan.plainBefore = plain;
    }
    if (count == 20 && chars > kRecordLongerThan) scan.full = true;
    // Ended by CR LF (a line without a line feed is the last: none follows it).
    plain = plain && returns == 1 && bytes[end - 1] == '\r' && end - 1 - begin <= keeping.lineChars;
    if (lineFeed == std::string::npos) {
      ++count;
      break;
    }
    begin = lineFeed + 1;
  }
  scan.anyLine = count > 0;
  return scan;
}

// The file's bytes and where its lines lie. A history that cannot be read is
// left alone rather than rewritten short.
Status readHistory(const std::string& path, const HistoryKeeping& keeping, std::string& bytes, HistoryScan& scan) {
  if (!readWholeFile(path, bytes)) return Status::failed(path, kNotRead);
  scan = scanHistory(bytes, keeping);
  return Status::ok();
}

// Whether the last record (the first line when there is none) is today's.
bool endsWithToday(const std::string& bytes, const HistoryScan& scan, const HistoryKeeping& keeping,
                   const std::string& today) {
  if (!scan.anyLine) return false;
  const std::vector<std::string> line = textLines(bytes.substr(scan.lastBegin, scan.lastEnd - scan.lastBegin), 1,
                                                  keeping.lineChars);
  return historyDateField(line.empty() ? std::string() : line[0]) == today;
}

// The lines before the last record, each ended: the bytes before it, unless
// a reader cuts or mends those lines.
std::string linesBeforeLastRecord(const std::string& bytes, const HistoryScan& scan, const HistoryKeeping& keeping) {
  if (scan.plainBefore) return bytes.substr(0, scan.lastBegin);
  std::string text;
  for (const std::string& line : textLines(bytes.substr(0, scan.lastBegin), kWholeFile, keeping.lineChars))
    text.append(line).append(kLineEnd);
  return text;
}

bool startsAnew(const HistoryKeeping& keeping, const HistoryScan& scan) { return keeping.startsAnewWhenFull && scan.full; }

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
  HistoryScan scan;
  if (Status read = readHistory(path, keeping, old, scan); !read) return read;
  if (endsWithToday(old, scan, keeping, today)) {
    bytes = linesBeforeLastRecord(old, scan, keeping);
  } else if (!startsAnew(keeping, scan)) {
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
  HistoryScan scan;
  if (Status read = readHistory(path, keeping, old, scan); !read) return read;
  if (endsWithToday(old, scan, keeping, today))
    bytes = linesBeforeLastRecord(old, scan, keeping);
  else if (startsAnew(keeping, scan))
    bytes = "";
  return Status::ok();
}

Status updateHistoryFile(const std::string& path, const std::string& today, const std::string& record) {
  std::string text;
  const Status updated = updatedHistory(path, today, record, text);
  return updated ? writeFileAtomic(path, text) : updated;
}

Status updatedHistory(const std::string& path, const std::string& today, const std::string& record,
                      std::string& text) {
  return historyWithRecord(path, kRecentHistory, today, record, text);
}

Status removeTodaysRecord(const std::string& path, const std::string& today) {
  std::optional<std::string> text;
  if (const Status read = historyWithoutToday(path, kRecentHistory, today, text); !read) return read;
  return text ? writeFileAtomic(path, *text) : Status::ok();
}

void readHistoryRecord(std::string line, HistoryRecord& record) {
  std::size_t separator = line.find(';');
  record.date.assign(line, 0, separator);
  const std::size_t count = static_cast<std::size_t>(std::count(line.begin(), line.end(), ';'));
  record.fields.resize(count);
  for (std::string& field : record.fields) {
    const std::size_t next = line.find(';', separator + 1);
    field.assign(line, separator + 1, next == std::string::npos ? next : next - separator - 1);
    separator = next;
  }
  record.text = std::move(line);
}

HistoryRecord readHistoryRecord(std::string line) {
  HistoryRecord record;
  readHistoryRecord(std::move(line), record);
  return record;
}

const std::string& HistoryRecord::field(std::size_t n) const {
  static const std::string none;
  return n >= 1 && n <= fields.size() ? fields[n - 1] : none;
}

// The text after the last ";" is empty when the line ends with one.
bool HistoryRecord::holdsExactly(std::size_t count) const {
  return fields.size() == count + 1 && fields.back().empty();
}

Status readHistoryLines(const std::string& path, const HistoryKeeping& keeping, std::vector<std::string>& lines) {
  if (!tryReadLines(path, keeping.linesRead, keeping.lineChars, lines)) return Status::failed(path, kNotRead);
  return Status::ok();
}

std::size_t lastRecordIndex(const std::vector<std::string>& lines) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (isHistoryRecord(lines[i])) last = i;
  return last;
}

}  // namespace qiv

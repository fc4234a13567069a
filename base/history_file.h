// The day-by-day history files: one record a day, "date;field;field;...;".
// Two ways of keeping one: the recent histories (wykoda.txt, wykwag.txt) are
// read to their 22nd line and start anew when the 21st line is a record; the
// lifetime histories (base/lifetime_history.h) are read whole and never
// emptied. Either way today's record is rewritten in place.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/read_records.h"
#include "base/status.h"
#include "base/text_file.h"

namespace qiv {

inline constexpr std::size_t kHistoryLinesRead = 22;
inline constexpr std::size_t kHistoryLineChars = 99;

// How much of a history is read, and whether a full one starts anew.
struct HistoryKeeping {
  std::size_t linesRead;
  std::size_t lineChars;
  bool startsAnewWhenFull;  // when its 21st line is a record
};
inline constexpr HistoryKeeping kRecentHistory{kHistoryLinesRead, kHistoryLineChars, true};
inline constexpr HistoryKeeping kWholeHistory{kWholeFile, kWholeFile, false};

// A line longer than 5 characters is a record.
bool isHistoryRecord(const std::string& line);
// The text before the first ";".
std::string historyDateField(const std::string& line);

// A line of a history read as a record, "date;field;field;...;": the one
// reader of the records, which the modules that own a history type further.
struct HistoryRecord {
  std::string text;                 // the line as read
  std::string date;                 // the text before the first ";" (the whole line without one)
  std::vector<std::string> fields;  // fields[n - 1]: the text after the nth ";", up to the next one or the end
  // Field n (1: the first after the date); empty when the line has fewer ";".
  const std::string& field(std::size_t n) const;
  // Exactly `count` fields after the date, each ended by ";", as the writers write them.
  bool holdsExactly(std::size_t count) const;
  bool isRecord() const { return isHistoryRecord(text); }
};
HistoryRecord readHistoryRecord(std::string line);
// The same into `record`, whose room is used again (for a reader of many lines).
void readHistoryRecord(std::string line, HistoryRecord& record);

// A line of a history as its owner types it: `Fields` names the fields
// (`Fields::kCount` of them after the date) and makes them of a record
// (`Fields::of`).
template <typename Fields>
struct HistoryDay {
  std::string text;  // the line as read
  std::string date;
  Fields values;
  bool complete = false;  // exactly its fields, each ended by ";"
  bool isRecord() const { return isHistoryRecord(text); }
};

// Every line of the history at `path`, as far as it is read. A missing file has none.
Status readHistoryLines(const std::string& path, const HistoryKeeping& keeping, std::vector<std::string>& lines);

// Every line of the history at `path` as its owner's days.
template <typename Fields>
Status readHistoryDays(const std::string& path, const HistoryKeeping& keeping, std::vector<HistoryDay<Fields>>& days) {
  days.clear();
  std::vector<std::string> lines;
  const Status read = readHistoryLines(path, keeping, lines);
  days.reserve(lines.size());
  HistoryRecord record;
  for (std::string& line : lines) {
    readHistoryRecord(std::move(line), record);
    days.push_back({std::move(record.text), record.date, Fields::of(record), record.holdsExactly(Fields::kCount)});
  }
  return read;
}

// The lines of a history that are no records but hold a text, and the
// records of a form other than `Fields`, kept as they stand (for the export).
template <typename Fields>
ReadRecords<HistoryDay<Fields>> wholeRecords(const std::vector<HistoryDay<Fields>>& days) {
  ReadRecords<HistoryDay<Fields>> records;
  for (const HistoryDay<Fields>& day : days)
    if (!day.text.empty()) records.push_back({day.text, day.complete ? std::optional(day) : std::nullopt});
  return records;
}

// "date;f1;f2;...;" with every field ended by ";".
std::string historyRecord(const std::string& date, const std::vector<std::string>& fields);

// The records of the history at `path`, in the file's order; the lines that
// are no records are skipped. A missing file has none.
Status readHistoryRecords(const std::string& path, const HistoryKeeping& keeping, std::vector<std::string>& records);

// The bytes the history at `path` holds once today's record is `record`:
// the lines before its last record and `record` when that record is
// today's, else the file with `record` appended (or `record` alone when a
// full recent history starts anew).
Status historyWithRecord(const std::string& path, const HistoryKeeping& keeping, const std::string& today,
                         const std::string& record, std::string& bytes);
// The bytes the history at `path` holds once today's record is taken out:
// the lines before its last record when that is today's; else none, for a
// history that stays as it is (a missing one stays missing), but an empty
// text for a full recent history.
Status historyWithoutToday(const std::string& path, const HistoryKeeping& keeping, const std::string& today,
                           std::optional<std::string>& bytes);

// The recent history's writers, each through the steps above.
// Makes today's record of the file at `path` be `record`. Failed when the
// file cannot be read or written; it then keeps its old bytes.
Status updateHistoryFile(const std::string& path, const std::string& today, const std::string& record);
// The bytes the file at `path` holds once today's record is `record`, for a
// writer that stages the history with other files; failed when it cannot be read.
Status updatedHistory(const std::string& path, const std::string& today, const std::string& record,
                      std::string& text);

// Takes today's record out of the file at `path`: when its last record is
// today's, the file keeps the lines before it; otherwise it stays as it is,
// except that a full history is emptied. A missing file stays missing.
// Failed when the file cannot be read or written; it then keeps its old bytes.
Status removeTodaysRecord(const std::string& path, const std::string& today);

// The index of the last line that is a record; 0 when none is.
std::size_t lastRecordIndex(const std::vector<std::string>& lines);

}  // namespace qiv

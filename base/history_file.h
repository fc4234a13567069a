// The day-by-day history files: one record a day, "date;field;field;...;".
// Two ways of keeping one: the recent histories (wykoda.txt, wykwag.txt) are
// read to their 22nd line and start anew when the 21st line is a record; the
// lifetime histories (base/lifetime_history.h) are read whole and never
// emptied. Either way today's record is rewritten in place.
#pragma once

#include <optional>
#include <string>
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

// Every line of the history at `path`, read whole, for a reader that shows
// them all (the export): a record of the date and `fields` fields more gives
// the date and the fields; any other line but an empty one is kept as it stands.
Status readWholeHistory(const std::string& path, std::size_t fields, ReadRecords<std::vector<std::string>>& records);

// The index of the last line that is a record; 0 when none is.
std::size_t lastRecordIndex(const std::vector<std::string>& lines);

}  // namespace qiv

// The day-by-day history files (wykoda.txt, wykwag.txt): one record a day,
// "date;field;field;...;". At most 22 lines are read; when the 21st line is a
// record the history starts anew; today's record is rewritten in place.
#pragma once

#include <string>
#include <vector>

#include "base/read_records.h"
#include "base/status.h"

namespace qiv {

inline constexpr std::size_t kHistoryLinesRead = 22;
inline constexpr std::size_t kHistoryLineChars = 99;

// A line longer than 5 characters is a record.
bool isHistoryRecord(const std::string& line);
// The text before the first ";".
std::string historyDateField(const std::string& line);

// "date;f1;f2;...;" with every field ended by ";".
std::string historyRecord(const std::string& date, const std::vector<std::string>& fields);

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
// them all: a record of the date and `fields` fields more gives the date and
// the fields; any other line but an empty one is kept as it stands.
Status readHistoryRecords(const std::string& path, std::size_t fields, ReadRecords<std::vector<std::string>>& records);

// The index of the last line that is a record; 0 when none is.
std::size_t lastRecordIndex(const std::vector<std::string>& lines);

}  // namespace qiv

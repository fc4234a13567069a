// The day-by-day history files (wykoda.txt, wykwag.txt): one record a day,
// "date;field;field;...;". At most 22 lines are read; when the 21st line is a
// record the history starts anew; today's record is rewritten in place.
#pragma once

#include <string>
#include <vector>

namespace qiv {

inline constexpr std::size_t kHistoryLinesRead = 22;
inline constexpr std::size_t kHistoryLineChars = 99;

// A line longer than 5 characters is a record.
bool isHistoryRecord(const std::string& line);
// The text before the first ";".
std::string historyDateField(const std::string& line);

// "date;f1;f2;...;" with every field ended by ";".
std::string historyRecord(const std::string& date, const std::vector<std::string>& fields);

// Makes today's record of the file at `path` be `record`. False when the file
// cannot be read or written; it then keeps its old bytes.
bool updateHistoryFile(const std::string& path, const std::string& today, const std::string& record);
// The bytes the file at `path` holds once today's record is `record`, for a
// writer that stages the history with other files; false when it cannot be read.
bool updatedHistory(const std::string& path, const std::string& today, const std::string& record, std::string& text);

// Takes today's record out of the file at `path`: when its last record is
// today's, the file keeps the lines before it; otherwise it stays as it is,
// except that a full history is emptied. A missing file stays missing. False
// when the file cannot be read or written; it then keeps its old bytes.
bool removeTodaysRecord(const std::string& path, const std::string& today);
// The bytes the file at `path` holds once today's record is taken out, for a
// writer that stages the history with other files; `changed` is false when
// the file stays as it is (a missing one too). False when it cannot be read.
bool withoutTodaysRecord(const std::string& path, const std::string& today, std::string& text, bool& changed);

// The index of the last line that is a record; 0 when none is.
std::size_t lastRecordIndex(const std::vector<std::string>& lines);

}  // namespace qiv

// The day's eaten totals (bilans.ASC), the day's exchanges (z1.ASC, z2.ASC)
// and the 21-day history (wykoda.txt), all in the logged-in user's directory.
// Every operation reads the files afresh; with nobody logged in nothing is
// read or written. The writers return whether every file they write now holds
// its new bytes (false with nobody logged in); they never tell the user, and a
// file that could not be read is not rewritten. No writer stores a number
// beyond single precision: it writes nothing and names the file instead.
#pragma once

#include <string>

#include <vector>

#include "base/read_records.h"
#include "base/status.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kDayTotalsFile = "bilans.ASC";
inline constexpr const char* kDayHistoryFile = "wykoda.txt";
inline constexpr const char* kCarbExchangeFile = "z1.ASC";
inline constexpr const char* kProteinFatExchangeFile = "z2.ASC";

// bilans.ASC: the day the totals belong to and the four totals. A number
// beyond single precision (an edit by hand) reads as an infinity, never as 0.
struct DailyBalance {
  std::string date;
  float kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
};

// Makes sure the store belongs to today: when bilans.ASC holds another day,
// it is started anew with today's date alone and z1.ASC and z2.ASC are emptied.
// bilans.ASC is written last, so a day change that fails is made again by the
// next check.
bool balanceDayCheck(const SessionState& session);
DailyBalance readDayTotals(const SessionState& session);
// The same with a status: false when bilans.ASC is there but cannot be read,
// so that no totals are stored over the ones it holds.
bool tryReadDayTotals(const SessionState& session, DailyBalance& balance);
// Rewrites bilans.ASC with today's date and the totals, then updateHistory
// (not when bilans.ASC could not be written).
Status storeDayTotals(const SessionState& session, float kcal, float protein, float fat, float carbohydrate);
// Makes today's wykoda.txt record hold the totals.
Status updateHistory(const SessionState& session, float kcal, float protein, float fat, float carbohydrate);

enum class ExchangeFile { Carbohydrate, ProteinFat };  // z1.ASC, z2.ASC
// The file's number; an empty or missing file (created empty) gives 0. A
// number beyond single precision reads as an infinity, never as 0.
float readExchangeFile(const SessionState& session, ExchangeFile file);
// Adds a signed amount to the file's number.
Status addToExchangeFile(const SessionState& session, ExchangeFile file, float amount);
// Subtracts the amount; a result below 0 is stored as 0.
Status subtractFromExchangeFile(const SessionState& session, ExchangeFile file, float amount);

// A change of the day's store, in signed amounts: the four totals of
// bilans.ASC and the numbers of z1.ASC and z2.ASC.
struct DayChange {
  float kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
  float carbExchanges = 0, proteinFatExchanges = 0;
};
// Whether the change can be stored: failed, naming the file, when a file
// holds a number beyond single precision or would hold one with the change.
// Reads only; a file that cannot be read is left to the writers to find.
Status checkDayChange(const SessionState& session, const DayChange& change);

// The store as its files hold it, read whole, for a reader that shows every
// text (the export). wykoda.txt: the date and the four totals of each record;
// any other line but an empty one is kept as it stands.
Status readDayHistory(const SessionState& session, ReadRecords<std::vector<std::string>>& days);
// bilans.ASC: its date and up to four totals as texts, none (the lines kept
// whole) when it holds more than five lines; nothing for an empty file.
struct DayTotalsTexts {
  std::string date;
  std::vector<std::string> totals;
};
Status readDayTotalsTexts(const SessionState& session, ReadRecords<DayTotalsTexts>& day);

}  // namespace qiv

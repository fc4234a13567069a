// The counting of burned calories, the day's burned total (erg.txt) and the
// burned-calories reports (cwiczenia.ASC) of the logged-in user: this module
// names both files and the burned lifetime history, writes them and reads
// them (the history as typed days, BurnedHistoryDay); the history is written
// in the same commit as erg.txt. With nobody logged in
// nothing is read and every writer fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/history_file.h"
#include "base/lifetime_history.h"
#include "base/read_records.h"
#include "base/session_data.h"
#include "base/status.h"

namespace qiv {

struct FileChanges;

inline constexpr int kBurnedDigits = 9;        // the results of "Count"
inline constexpr int kBurnedTotalDigits = 15;  // the day's total
inline constexpr const char* kNoBurnedTotalText = "0";
inline constexpr const char* kBurnedErrorCaption = "ERROR!";  // what could not be written
inline constexpr const char* kBurnedTotalFile = "erg.txt";
inline constexpr const char* kBurnedReportFile = "cwiczenia.ASC";
inline constexpr LifetimeHistory kBurnedLifetime{"erg_all.txt", kBurnedTotalFile};

// What the last "Count" gave.
struct BurnedResult {
  std::string activity;  // the last counted activity; empty before the first Count
  float kcal = 0;
  float fat = 0;  // 60 % of the energy taken from fat, at 7000 kcal per kg
};

// The day's burned total, held in memory and mirrored in erg.txt.
struct BurnedTotal {
  float kcal = 0;
};

// The energy the activity of this name burns in `minutesText` minutes; an
// unknown activity burns nothing, a duration that is no number counts as 0.
// Nothing when the duration or the energy is beyond single precision.
std::optional<BurnedResult> countBurned(const std::string& activity, const std::string& minutesText);

// Today's burned total as erg.txt holds it: the total field's text ("0" when
// there is none, or the file holds another day's) and its value. A total
// beyond single precision (an edit by hand) has no text to show and reads as
// an infinity, never as 0.
struct BurnedDay {
  std::string text = kNoBurnedTotalText;
  float kcal = 0;
  // erg.txt could not be read, or a commit of the user's directory is still
  // to be completed: the total is none, and a total shown stays shown.
  bool unsettled = false;
};
// The day check of the screens that show the total, then today's total: once
// a commit left unsettled is completed, erg.txt is created when missing and
// emptied when it holds another day's total, then read. A file that cannot be
// read, created or emptied has no total; the next check tries again.
BurnedDay checkBurnedDay(const SessionData& session);
// Today's total without the day check: reads only. Failed, and no total, when
// erg.txt is there but cannot be read, so that nothing is added to a total
// that was not read.
Status tryReadBurnedDay(const SessionData& session, BurnedDay& day);
// erg.txt := today's date and the total, as one line without a line end, and
// the line today's record of the burned lifetime history, in a commit of
// their own; a total beyond single precision is not written. `made`, when
// given, gets what the commit changed.
Status storeBurnedTotal(const SessionData& session, float kcal, FileChanges* made = nullptr);
// erg.txt emptied and today's record taken out of the burned lifetime
// history, in a commit of their own: no energy burned today.
Status clearBurnedTotal(const SessionData& session, FileChanges* made = nullptr);

// One report of cwiczenia.ASC: the texts of the burned-calories report dialog.
struct BurnedReport {
  std::string date, activity, minutes, kcal, fat, other;
};
// The report's three lines, each ended by CR LF.
std::string burnedReportText(const BurnedReport& report);
// Appended to cwiczenia.ASC as one commit.
Status appendBurnedReport(const SessionData& session, const BurnedReport& report, FileChanges* made = nullptr);
// Every report of cwiczenia.ASC, read whole (for the export): a report line
// and the "other: " line after it; other lines are kept as they stand.
Status readBurnedReports(const SessionData& session, ReadRecords<BurnedReport>& reports);

// The report viewer's writes: the whole file replaced by the text as the user
// edited it (an empty text erases it, a missing file is created). Failed,
// naming the file, when nobody is logged in or it cannot be written; it then
// keeps its old bytes.
Status replaceBurnedReports(const SessionData& session, const std::string& text, FileChanges* made = nullptr);

// A day of the burned lifetime history, "date;total;": the total as the
// file holds it; empty when it is not there.
struct BurnedFields {
  static constexpr std::size_t kCount = 1;
  std::string kcal;
  static BurnedFields of(const HistoryRecord& r) { return {r.field(1)}; }
};
using BurnedHistoryDay = HistoryDay<BurnedFields>;
// Every line of the burned lifetime history.
Status readBurnedHistory(const SessionData& session, std::vector<BurnedHistoryDay>& days);

}  // namespace qiv

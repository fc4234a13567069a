// The body reports of the logged-in user: waga.ASC (weight and BMI), whr.ASC
// (waist, hip and WHR), both appended one line a report, and the weight
// history wykwag.txt, one entry a day, which the weight chart draws, with its
// lifetime history. This module names the four files, writes them and reads
// them; the charts, the trends and the export take its typed days (WeightDay).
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

inline constexpr const char* kWeightReportFile = "waga.ASC";
inline constexpr const char* kWhrReportFile = "whr.ASC";
inline constexpr const char* kWeightHistoryFile = "wykwag.txt";
inline constexpr LifetimeHistory kWeightLifetime{"wykwag_all.txt", kWeightHistoryFile};

// What a report dialog says when its files cannot be written, then the file
// that failed; the dialog stays open.
inline constexpr const char* kReportNotSavedMessage = "The report could not be saved\nNothing was written";
// What a report dialog says when its commit is completed later (then
// kCompletedLaterText and what is left); the dialog closes.
inline constexpr const char* kReportPendingStart = "The report is";
inline constexpr const char* kReportErrorCaption = "ERROR!";

// The texts of one report as they go into the file; the numbers already in
// their two-decimal form (reportValueText).
struct WeightReport {
  std::string date, weight, bmi, other;
};

struct WhrReport {
  std::string date, waist, hip, whr, other;
};

// A value of a report: its text cut at the second decimal (an empty text
// gives 0.); nothing for a text beyond single precision, which is not saved.
std::optional<std::string> reportValueText(const std::string& text);

// False for a weight text that would break the ";"-separated history line.
bool fitsWeightHistory(const std::string& weight);

// "date: D\tbody weight[kg]: W\tBMI: B\tother: O\t" and the line end.
std::string weightReportLine(const WeightReport& report);
// "date: D\twaist[cm]: W\thip[cm]: H\tWHR: R\tother: O" and the line end.
std::string whrReportLine(const WhrReport& report);

// Appends the report to waga.ASC and makes today's entry of the history and
// of the weight lifetime history the weight and BMI, in one commit: all three
// are written or none. Failed, naming the file, with the files as they were
// (or put back later: settlesLater()); ok and settlesLater() when the
// commit is completed later. A commit left unsettled is completed first.
Status saveWeightReport(const SessionData& session, const WeightReport& report, FileChanges* made = nullptr);

// Appends the report to whr.ASC, as a commit of its own.
Status saveWhrReport(const SessionData& session, const WhrReport& report, FileChanges* made = nullptr);

// Every report, read whole (for the export); lines of another form are kept
// as they stand.
Status readWeightReports(const SessionData& session, ReadRecords<WeightReport>& reports);
Status readWhrReports(const SessionData& session, ReadRecords<WhrReport>& reports);

// The report viewer's writes: the whole file replaced by the text as the user
// edited it (an empty text erases it, a missing file is created). Failed,
// naming the file, when nobody is logged in or it cannot be written; it then
// keeps its old bytes.
Status replaceWeightReports(const SessionData& session, const std::string& text, FileChanges* made = nullptr);
Status replaceWhrReports(const SessionData& session, const std::string& text, FileChanges* made = nullptr);

// A day of the weight histories (wykwag.txt and wykwag_all.txt),
// "date;weight;BMI;": the texts as the file holds them; a field not there is
// empty.
struct WeightFields {
  static constexpr std::size_t kCount = 2;
  std::string weight, bmi;
  static WeightFields of(const HistoryRecord& r) { return {r.field(1), r.field(2)}; }
};
using WeightDay = HistoryDay<WeightFields>;
// Every line of wykwag.txt as far as it is read (its 22 first).
Status readRecentWeights(const SessionData& session, std::vector<WeightDay>& days);
// Every line of the weight lifetime history.
Status readWeightHistory(const SessionData& session, std::vector<WeightDay>& days);

}  // namespace qiv

#include "body/body_reports.h"

#include <cmath>

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace qiv {

namespace {

// More than any history the program writes (21 short entries).
constexpr std::size_t kHistoryBytesMax = 1 << 20;

}  // namespace

std::string reportValueText(const std::string& text) {
  return std::isfinite(single(atof(text))) ? twoDecimalText(text) : twoDecimalText("");
}

bool fitsWeightHistory(const std::string& weight) { return weight.find_first_of(";\r\n") == std::string::npos; }

std::string weightReportLine(const WeightReport& r) {
  return "date: " + r.date + "\tbody weight[kg]: " + r.weight + "\tBMI: " + r.bmi + "\tother: " + r.other + "\t" +
         kLineEnd;
}

std::string whrReportLine(const WhrReport& r) {
  return "date: " + r.date + "\twaist[cm]: " + r.waist + "\thip[cm]: " + r.hip + "\tWHR: " + r.whr +
         "\tother: " + r.other + kLineEnd;
}

bool saveWeightReport(const SessionState& session, const WeightReport& report) {
  const std::string history = UserFilePath(session, kWeightHistoryFile);
  const bool hadHistory = pathExists(history);
  const std::string before = readFileStart(history, kHistoryBytesMax);

  // The history first: a day's entry is replaced, not added, so a save tried
  // again after a failure leaves one entry.
  if (updateHistoryFile(history, session.today, historyRecord(session.today, {report.weight, report.bmi})) &&
      appendToFile(UserFilePath(session, kWeightReportFile), weightReportLine(report)))
    return true;
  // No entry without its report: the history goes back to what it was.
  if (hadHistory)
    writeFileAtomic(history, before);
  else
    removeFile(history);
  return false;
}

bool saveWhrReport(const SessionState& session, const WhrReport& report) {
  return appendToFile(UserFilePath(session, kWhrReportFile), whrReportLine(report));
}

}  // namespace qiv

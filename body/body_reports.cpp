#include "body/body_reports.h"

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace qiv {

std::optional<std::string> reportValueText(const std::string& text) {
  if (!checkedNumber(text)) return std::nullopt;
  return twoDecimalText(text);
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
  const std::string reports = UserFilePath(session, kWeightReportFile);
  const bool hadHistory = pathExists(history);
  std::string oldHistory, newHistory, oldReports;
  if (!readWholeFile(history, oldHistory) ||
      !updatedHistory(history, session.today, historyRecord(session.today, {report.weight, report.bmi}), newHistory) ||
      !readWholeFile(reports, oldReports))
    return false;

  // Both files are on the disk before either replaces its old one, so a full
  // disk leaves both as they were.
  if (!stageFile(history, newHistory)) return false;
  if (!stageFile(reports, oldReports + weightReportLine(report))) {
    dropStaged(history);
    return false;
  }
  if (!commitStaged(history)) {
    dropStaged(reports);
    return false;
  }
  if (commitStaged(reports)) return true;
  // No entry without its report: the history goes back to what it was.
  if (hadHistory)
    writeFileAtomic(history, oldHistory);
  else
    removeFile(history);
  return false;
}

bool saveWhrReport(const SessionState& session, const WhrReport& report) {
  return appendToFile(UserFilePath(session, kWhrReportFile), whrReportLine(report));
}

}  // namespace qiv

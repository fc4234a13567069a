/*
 * Turns weight and WHR reports into lines of the user's files, reads them back and replaces them
 * whole. A save lets an unfinished commit settle, reads the current files, builds the new texts in
 * memory and only then stages and applies them as one commit. Writers refuse when nobody is logged
 * in, because the directory is built from the user name.
 */
#include "body/body_reports.h"

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/history_file.h"
#include "base/labelled_line.h"
#include "base/lifetime_history.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace qiv {

namespace {

// Both forms serve writing and parsing, so a changed label or tab would leave lines already on
// disk in another form, no longer read as reports. Values follow the labels in order, the date
// first.
const LabelledLine kWeightReportForm{"date: ", {"\tbody weight[kg]: ", "\tBMI: ", "\tother: "}, "\t"};
const LabelledLine kWhrReportForm{"date: ", {"\twaist[cm]: ", "\thip[cm]: ", "\tWHR: ", "\tother: "}, ""};

// Reports belong to the logged-in user; with nobody logged in nothing is written.
Status noUser(const char* file) { return Status::failed(file, "there is no user"); }

Status replaced(const SessionData& session, const char* file, const std::string& text, FileChanges* made) {
  if (!session.loggedIn()) return noUser(file);
  return namingFile(commitFile(userDirectory(session, session.userName), file, text, made));
}

// The bytes of the user's file `name` with `text` appended.
Status appended(const SessionData& session, const char* name, const std::string& text, std::string& bytes) {
  // The text is added even after a failed read, so callers check the status before using the
  // bytes.
  const Status read = readWholeFile(userFilePath(session, name), bytes);
  bytes += text;
  return namingFile(read);
}

}  // namespace

// The parsed number serves only as the range check; the digits saved come from the text itself.
std::optional<std::string> reportValueText(const std::string& text) {
  if (!checkedNumber(text)) return std::nullopt;
  return twoDecimalText(text);
}

// saveWeightReport does not test this itself, so its caller must. A weight of "70;5" would give
// the record date;70;5;BMI; and field 2, the BMI, would read back as 5.
bool fitsWeightHistory(const std::string& weight) { return weight.find_first_of(";\r\n") == std::string::npos; }

std::string weightReportLine(const WeightReport& r) {
  return labelledLine(kWeightReportForm, {r.date, r.weight, r.bmi, r.other}) + kLineEnd;
}

std::string whrReportLine(const WhrReport& r) {
  return labelledLine(kWhrReportForm, {r.date, r.waist, r.hip, r.whr, r.other}) + kLineEnd;
}

Status saveWeightReport(const SessionData& session, const WeightReport& report, FileChanges* made) {
  if (!session.loggedIn()) return noUser(kWeightReportFile);
  const std::string directory = userDirectory(session, session.userName);
  // Must precede the reads below: texts built from files that a pending commit has yet to finish
  // would miss its changes.
  if (const Status settled = settleFirst(directory); !settled) return namingFile(settled);
  const std::string record = historyRecord(session.today, {report.weight, report.bmi});
  std::string reports, history, lifetime;
  // The arguments of andThen are evaluated before the call, so the histories are worked out even
  // after a failed read; the test of the status below keeps such texts from being staged.
  Status staged = appended(session, kWeightReportFile, weightReportLine(report), reports);
  staged.andThen(namingFile(updatedHistory(userFilePath(session, kWeightHistoryFile), session.today, record, history)));
  staged.andThen(namingFile(lifetimeWithRecord(directory, kWeightLifetime, session.today, record, lifetime)));
  if (!staged) return staged;
  FileCommit commit(directory, made);
  commit.stage(kWeightReportFile, reports);
  commit.stage(kWeightHistoryFile, history);
  commit.stage(kWeightLifetime.file, lifetime);
  return namingFile(commit.apply());
}

Status saveWhrReport(const SessionData& session, const WhrReport& report, FileChanges* made) {
  if (!session.loggedIn()) return noUser(kWhrReportFile);
  const std::string directory = userDirectory(session, session.userName);
  if (const Status settled = settleFirst(directory); !settled) return namingFile(settled);
  std::string reports;
  if (const Status read = appended(session, kWhrReportFile, whrReportLine(report), reports); !read) return read;
  FileCommit commit(directory, made);
  commit.stage(kWhrReportFile, reports);
  return namingFile(commit.apply());
}

Status readWeightReports(const SessionData& session, ReadRecords<WeightReport>& reports) {
  return namingFile(
      readLabelledLines(userFilePath(session, kWeightReportFile), kWeightReportForm, reports,
                        [](const std::vector<std::string>& v) { return WeightReport{v[0], v[1], v[2], v[3]}; }));
}

Status readWhrReports(const SessionData& session, ReadRecords<WhrReport>& reports) {
  return namingFile(
      readLabelledLines(userFilePath(session, kWhrReportFile), kWhrReportForm, reports,
                        [](const std::vector<std::string>& v) { return WhrReport{v[0], v[1], v[2], v[3], v[4]}; }));
}

Status readRecentWeights(const SessionData& session, std::vector<WeightDay>& days) {
  return readHistoryDays(userFilePath(session, kWeightHistoryFile), kRecentHistory, days);
}

Status readWeightHistory(const SessionData& session, std::vector<WeightDay>& days) {
  return readLifetimeDays(userDirectory(session, session.userName), kWeightLifetime, days);
}

// Only the report file changes: the weight history and its lifetime history keep their entries,
// whatever was edited.
Status replaceWeightReports(const SessionData& session, const std::string& text, FileChanges* made) {
  return replaced(session, kWeightReportFile, text, made);
}

Status replaceWhrReports(const SessionData& session, const std::string& text, FileChanges* made) {
  return replaced(session, kWhrReportFile, text, made);
}

}  // namespace qiv

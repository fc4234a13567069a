/*
 * Counts the energy and fat of an exercise, and keeps two user files: the day's running total and
 * the list of saved reports. Storing and clearing the total both go through commitTotalLine, which
 * changes the total file and today's history record together, so the two cannot drift apart. A
 * stored line is dated, and reading compares that date with the session's, which is how a new day
 * starts from nothing. Reports are written and parsed with the same kReportForm, so a change to
 * the labels also changes which saved lines are recognised.
 */
#include "diary/burned_calories.h"

#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/labelled_line.h"
#include "base/lifetime_history.h"
#include "base/number_text.h"
#include "base/text_chars.h"
#include "base/text_file.h"
#include "diary/activities.h"

namespace qiv {

namespace {

constexpr const char* kTotalFile = kBurnedTotalFile;
constexpr const char* kReportFile = kBurnedReportFile;
constexpr std::size_t kTotalLineChars = 49;
constexpr double kFatShare = 0.6;         // of the burned energy
constexpr double kKcalPerKgOfFat = 7000;  // grams: kcal * 1000 / 7000
constexpr std::size_t kReportSeparatorLength = 99;
// A report's first line; its second is the "other: " line.
const LabelledLine kReportForm{
    "", {"  activity: ", "  time[min]: ", "  calories burned[kcal]: ", "  fat burned[g]: "}, "  "};
// Both writes the second line of a report and recognises it when reading; texts already saved
// depend on it.
constexpr const char* kOtherLabel = "other: ";

Status noUser() { return Status::failed(kTotalFile, "there is no user"); }

// erg.txt holding `line`, today's record of the burned lifetime history
// `line` too (none: taken out), in one commit.
Status commitTotalLine(const SessionData& session, const std::string& line, FileChanges* made) {
  const std::string directory = userDirectory(session, session.userName);
  // The new history text is built from the file on disk, so an earlier unfinished commit must be
  // completed before that file is read.
  if (const Status settled = settleFirst(directory); !settled) return namingFile(settled);
  // Stays empty when taking today out yields no new text; the history is then not staged and keeps
  // its bytes.
  std::optional<std::string> lifetime;
  const Status read =
      line.empty()
          ? lifetimeWithoutToday(directory, kBurnedLifetime, session.today, lifetime)
          : lifetimeWithRecord(directory, kBurnedLifetime, session.today, line, lifetime.emplace());
  if (!read) return namingFile(read);
  FileCommit commit(directory, made);
  commit.stage(kTotalFile, line);
  if (lifetime) commit.stage(kBurnedLifetime.file, *lifetime);
  return namingFile(commit.apply());
}

}  // namespace

std::optional<BurnedResult> countBurned(const std::string& activity, const std::string& minutesText) {
  const ActivityEntry* entry = findActivity(activity);
  // An unknown activity is not a failure: factor 0 gives a result of 0 kcal that still carries the
  // name asked for.
  const double factor = entry ? atof(entry->factor) : 0;
  // A duration beyond single precision is infinite: the energy is then no
  // finite number, nor is 0 times it.
  const float minutes = single(atof(minutesText));
  const std::optional<float> kcal = checkedSingle(factor * minutes);
  if (!kcal) return std::nullopt;
  BurnedResult result;
  result.activity = activity;
  result.kcal = *kcal;
  // Worked in double and narrowed once at the end: 350 kcal * 1000 / 7000 = 50 g, of which 0.6 is
  // 30 g.
  result.fat = single(result.kcal * 1000.0 / kKcalPerKgOfFat * kFatShare);
  return result;
}

Status tryReadBurnedDay(const SessionData& session, BurnedDay& day) {
  // Reset first, so that each early return below, failures included, leaves "0" and no energy.
  day = BurnedDay();
  if (!session.loggedIn()) return Status::ok();
  // erg.txt is read once a commit left unsettled is completed.
  if (const Status settled = settleFirst(userDirectory(session, session.userName)); !settled)
    return namingFile(settled);
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(userFilePath(session, kTotalFile), 1, kTotalLineChars, lines); !read)
    return namingFile(read);
  if (lines.empty()) return Status::ok();
  // "date;total;": no total without the ";" after it.
  const HistoryRecord line = readHistoryRecord(lines[0]);
  // Another day's total: today nothing is burned yet.
  if (line.date != session.today || line.fields.size() < 2) return Status::ok();
  day.kcal = single(atof(line.field(1)));
  // The value stays infinite though the text is empty, so a caller adding to it gets no finite sum
  // and can refuse instead of overwriting the file.
  day.text = checkedSingle(day.kcal) ? line.field(1) : "";
  return Status::ok();
}

BurnedDay checkBurnedDay(const SessionData& session) {
  BurnedDay day;
  if (!session.loggedIn()) return day;
  const std::string path = userFilePath(session, kTotalFile);
  // Files still to be settled, or in a directory that cannot be listed (a
  // share gone), are neither written nor read.
  const std::string directory = userDirectory(session, session.userName);
  // The directory is tested first; when it is not there, no settling is attempted.
  day.unsettled = !isDirectory(directory) || !settleFirst(directory);
  if (day.unsettled) return day;
  ignoreFailure(createIfMissing(path), "a missing erg.txt reads as no total; the next check creates it");
  std::vector<std::string> lines;
  if (tryReadLines(path, 1, kTotalLineChars, lines) && !lines.empty() && historyDateField(lines[0]) != session.today)
    ignoreFailure(writeFileAtomic(path, ""), "another day's total counts as none; the next check empties it");
  // The call resets the whole day, this flag included, before its outcome is stored here. It
  // checks the date again, so a stale line that could not be emptied still counts as no total.
  day.unsettled = !tryReadBurnedDay(session, day);
  return day;
}

Status storeBurnedTotal(const SessionData& session, float kcal, FileChanges* made) {
  if (!session.loggedIn()) return noUser();
  if (!checkedSingle(kcal)) return Status::failed(kTotalFile, kOutOfRangeReason);
  // `kcal` is the whole new total, not an amount to add: the line replaces the one before it.
  return commitTotalLine(session, session.today + ";" + formatNumber(kcal, kBurnedTotalDigits) + ";", made);
}

Status clearBurnedTotal(const SessionData& session, FileChanges* made) {
  // The empty line makes commitTotalLine remove today's history record, so a cleared day is absent
  // from the history instead of standing there as 0.
  return session.loggedIn() ? commitTotalLine(session, "", made) : noUser();
}

std::string burnedReportText(const BurnedReport& r) {
  // The values must follow the order of the labels in kReportForm; readBurnedReports takes them
  // back by the same positions.
  return labelledLine(kReportForm, {r.date, r.activity, r.minutes, r.kcal, r.fat}) + kLineEnd + kOtherLabel + r.other +
         kLineEnd + std::string(kReportSeparatorLength, '-') + kLineEnd;
}

Status appendBurnedReport(const SessionData& session, const BurnedReport& report, FileChanges* made) {
  // Not noUser(), whose failure names the total file.
  if (!session.loggedIn()) return Status::failed(kReportFile, "there is no user");
  return namingFile(
      commitAppend(userDirectory(session, session.userName), kReportFile, burnedReportText(report), made));
}

Status replaceBurnedReports(const SessionData& session, const std::string& text, FileChanges* made) {
  if (!session.loggedIn()) return Status::failed(kReportFile, "there is no user");
  return namingFile(commitFile(userDirectory(session, session.userName), kReportFile, text, made));
}

Status readBurnedReports(const SessionData& session, ReadRecords<BurnedReport>& reports) {
  reports.clear();
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(userFilePath(session, kReportFile), kWholeFile, kWholeFile, lines); !read)
    return namingFile(read);
  std::vector<std::string> values;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Blank lines and the dashes closing each report carry no data and are dropped.
    if (line.empty() || isRuleLine(line, '-')) continue;
    if (!readLabelledLine(kReportForm, line, values)) {
      // Kept as raw text without a parsed report, so hand-edited lines are not lost. An "other: "
      // line with no report line before it ends up here too.
      reports.push_back({line, std::nullopt});
      continue;
    }
    BurnedReport report{values[0], values[1], values[2], values[3], values[4], ""};
    std::string text = line;
    if (i + 1 < lines.size() && startsWith(lines[i + 1], kOtherLabel)) {
      // Advancing `i` consumes the note: with a report at 0 and its note at 1, the loop goes on at
      // 2. If the next line is no note, `i` stays and that line is judged on its own.
      report.other = lines[++i].substr(std::string(kOtherLabel).size());
      text += kLineEnd + lines[i];
    }
    reports.push_back({text, report});
  }
  return Status::ok();
}

Status readBurnedHistory(const SessionData& session, std::vector<BurnedHistoryDay>& days) {
  return readLifetimeDays(userDirectory(session, session.userName), kBurnedLifetime, days);
}

}  // namespace qiv

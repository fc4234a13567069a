#include "diary/burned_calories.h"

#include <vector>

#include "base/number_text.h"
#include "base/text_file.h"
#include "diary/activities.h"

namespace qiv {

namespace {

constexpr const char* kTotalFile = kBurnedTotalFile;
constexpr const char* kReportFile = "cwiczenia.ASC";
constexpr std::size_t kTotalLineChars = 49;
constexpr double kFatShare = 0.6;         // of the burned energy
constexpr double kKcalPerKgOfFat = 7000;  // grams: kcal * 1000 / 7000
constexpr std::size_t kReportSeparatorLength = 99;

bool hasUser(const SessionState& session) { return !session.userName.empty(); }

// The fields of erg.txt's line "date;total;": the text before the first ";"
// and the text between the first and the second; no total without both.
struct TotalLine {
  std::string date;
  bool hasTotal = false;
  std::string total;
};

TotalLine parseTotalLine(const std::string& line) {
  TotalLine fields;
  const std::size_t first = line.find(';');
  fields.date = line.substr(0, first);
  if (first == std::string::npos) return fields;
  const std::size_t second = line.find(';', first + 1);
  if (second == std::string::npos) return fields;
  fields.hasTotal = true;
  fields.total = line.substr(first + 1, second - first - 1);
  return fields;
}

}  // namespace

std::optional<BurnedResult> countBurned(const std::string& activity, const std::string& minutesText) {
  const ActivityEntry* entry = findActivity(activity);
  const double factor = entry ? atof(entry->factor) : 0;
  // A duration beyond single precision is infinite: the energy is then no
  // finite number, nor is 0 times it.
  const float minutes = single(atof(minutesText));
  const std::optional<float> kcal = checkedSingle(factor * minutes);
  if (!kcal) return std::nullopt;
  BurnedResult result;
  result.activity = activity;
  result.kcal = *kcal;
  result.fat = single(result.kcal * 1000.0 / kKcalPerKgOfFat * kFatShare);
  return result;
}

Status tryReadBurnedDay(const SessionState& session, BurnedDay& day) {
  day = BurnedDay();
  if (!hasUser(session)) return Status::ok();
  const std::string path = UserFilePath(session, kTotalFile);
  createIfMissing(path);
  std::vector<std::string> lines;
  if (!tryReadLines(path, 1, kTotalLineChars, lines)) return Status::failed(kTotalFile, "could not be read");
  if (lines.empty()) return Status::ok();
  const TotalLine fields = parseTotalLine(lines[0]);
  if (fields.date != session.today) {
    // Another day's total: today nothing is burned yet. Should emptying fail,
    // the total still counts as 0 and the next look tries again.
    writeFileAtomic(path, "");
    return Status::ok();
  }
  if (!fields.hasTotal) return Status::ok();
  day.kcal = single(atof(fields.total));
  day.text = checkedSingle(day.kcal) ? fields.total : "";
  return Status::ok();
}

BurnedDay readBurnedDay(const SessionState& session) {
  BurnedDay day;
  ignoreFailure(tryReadBurnedDay(session, day), "a total that cannot be read shows as none");
  return day;
}

Status storeBurnedTotal(const SessionState& session, float kcal) {
  if (!hasUser(session)) return Status::failed(kTotalFile, "there is no user");
  if (!checkedSingle(kcal)) return Status::failed(kTotalFile, kOutOfRangeReason);
  return Status::from(writeFileAtomic(UserFilePath(session, kTotalFile),
                                      session.today + ";" + formatNumber(kcal, kBurnedTotalDigits) + ";"),
                      kTotalFile, "could not be written");
}

bool clearBurnedTotal(const SessionState& session) {
  return hasUser(session) && writeFileAtomic(UserFilePath(session, kTotalFile), "");
}

std::string burnedReportText(const BurnedReport& r) {
  return r.date + "  activity: " + r.activity + "  time[min]: " + r.minutes + "  calories burned[kcal]: " + r.kcal +
         "  fat burned[g]: " + r.fat + "  " + kLineEnd + "other: " + r.other + kLineEnd +
         std::string(kReportSeparatorLength, '-') + kLineEnd;
}

bool appendBurnedReport(const SessionState& session, const BurnedReport& report) {
  return hasUser(session) && appendToFile(UserFilePath(session, kReportFile), burnedReportText(report));
}

}  // namespace qiv

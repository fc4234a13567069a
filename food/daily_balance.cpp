/*
 * Reads and rewrites the day's files directly, one file after another, with no commit joining
 * them. The private readers create a missing file, pad or default what is absent and turn the text
 * into floats. The exchange writers go through one read, add, range check and rewrite, while the
 * totals writer replaces the whole of bilans.ASC and then passes the same numbers on to the
 * history. No state is kept between calls, so balanceDayCheck has to run before a change if
 * yesterday's numbers are not to be added to.
 */
#include "food/daily_balance.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace qiv {

namespace {

constexpr const char* kBalanceFile = kDayTotalsFile;
constexpr const char* kHistoryFile = kDayHistoryFile;
constexpr std::size_t kBalanceLines = 5;
constexpr std::size_t kBalanceLineChars = 99;
// An exchange file's one line is read whole; nothing sensible is longer.
constexpr std::size_t kExchangeLineChars = 4096;
// Digits handed to formatNumber. An exchange number is read back and rewritten at every change, so
// what is rounded off here is carried into later sums.
constexpr int kTotalDigits = 6;
constexpr int kExchangeDigits = 8;

// Every operation works on the logged-in user's files; with nobody logged in
// there are none, and nothing is written.
bool hasUser(const SessionState& session) { return !session.userName.empty(); }

std::string exchangeFileName(ExchangeFile file) {
  return file == ExchangeFile::Carbohydrate ? kCarbExchangeFile : kProteinFatExchangeFile;
}

bool readBalanceLines(const SessionState& session, std::vector<std::string>& lines) {
  const std::string path = UserFilePath(session, kBalanceFile);
  ignoreFailure(createIfMissing(path), "a file that cannot be created cannot be read either");
  const bool read = tryReadLines(path, kBalanceLines, kBalanceLineChars, lines).isOk();
  lines.resize(kBalanceLines);
  return read;
}

bool readExchangeValue(const SessionState& session, ExchangeFile file, float& value) {
  const std::string path = UserFilePath(session, exchangeFileName(file));
  ignoreFailure(createIfMissing(path), "a file that cannot be created cannot be read either");
  std::vector<std::string> lines;
  const bool read = tryReadLines(path, 1, kExchangeLineChars, lines).isOk();
  // A file without lines leaves the vector empty, so lines[0] is reached only behind this test.
  // The value is set on a failed read too, and the result alone tells the two cases apart.
  value = lines.empty() ? 0.0f : single(atof(lines[0]));
  return read;
}

std::vector<std::string> totalTexts(float kcal, float protein, float fat, float carbohydrate) {
  return {formatNumber(kcal, kTotalDigits), formatNumber(protein, kTotalDigits), formatNumber(fat, kTotalDigits),
          formatNumber(carbohydrate, kTotalDigits)};
}

Status written(bool ok, const std::string& file) { return Status::from(ok, file, "could not be written"); }

Status outOfRange(const std::string& file) { return Status::failed(file, kOutOfRangeReason); }

// Takes doubles so that a sum of two floats can be tested before it is narrowed.
bool allInRange(std::initializer_list<double> values) {
  for (double value : values)
    if (!checkedSingle(value)) return false;
  return true;
}

// x + a, when the exchange file holds x: what it is rewritten with.
Status changeExchangeFile(const SessionState& session, ExchangeFile file, double amount, bool notBelowZero) {
  const std::string name = exchangeFileName(file);
  float x;
  if (!hasUser(session)) return Status::failed(name, "there is no user");
  if (!readExchangeValue(session, file, x)) return Status::failed(name, "could not be read");
  // The sum is made in double so that an overflow is seen before narrowing: 3e38 + 1e38 is an
  // ordinary double but above the float limit of about 3.4e38, so it is refused and the file keeps
  // its number.
  const std::optional<float> value = checkedSingle(static_cast<double>(x) + amount);
  if (!value) return outOfRange(name);
  // With 1.5 in the file, subtracting 2 gives -0.5 and stores 0; adding -2 gives the same -0.5 and
  // stores it as it is.
  const float kept = notBelowZero && *value < 0 ? 0.0f : *value;
  return written(writeFileAtomic(UserFilePath(session, name), formatNumber(kept, kExchangeDigits)).isOk(), name);
}

}  // namespace

bool balanceDayCheck(const SessionState& session) {
  if (!hasUser(session)) return false;
  bool created = createIfMissing(UserFilePath(session, exchangeFileName(ExchangeFile::Carbohydrate))).isOk();
  // The call stands before "&& created" so that the second file is created even when the first
  // could not be.
  created = createIfMissing(UserFilePath(session, exchangeFileName(ExchangeFile::ProteinFat))) && created;
  std::vector<std::string> lines;
  // A day that cannot be read is not taken for an old one.
  if (!readBalanceLines(session, lines)) return false;
  const std::string& today = session.today;
  // The first line need only begin with today's text. A bilans.ASC just created has an empty first
  // line, which does not match, so it goes on to be started with today's date. Without a known
  // today nothing is reset.
  if (today.empty() || lines[0].compare(0, today.size(), today) == 0) return created;
  // Each && stops at the first failure. If z2.ASC cannot be emptied, z1.ASC is already empty but
  // the old date still stands, so the next call finds the mismatch and empties both again.
  return writeFileAtomic(UserFilePath(session, exchangeFileName(ExchangeFile::Carbohydrate)), "") &&
         writeFileAtomic(UserFilePath(session, exchangeFileName(ExchangeFile::ProteinFat)), "") &&
         writeFileAtomic(UserFilePath(session, kBalanceFile), today);
}

bool tryReadDayTotals(const SessionState& session, DailyBalance& balance) {
  // Cleared first, so that with nobody logged in the caller gets an empty date and zeros, and
  // true, since there is no file whose totals could be lost.
  balance = DailyBalance();
  if (!hasUser(session)) return true;
  std::vector<std::string> lines;
  const bool read = readBalanceLines(session, lines);
  balance.date = lines[0];
  balance.kcal = single(atof(lines[1]));
  balance.protein = single(atof(lines[2]));
  balance.fat = single(atof(lines[3]));
  balance.carbohydrate = single(atof(lines[4]));
  return read;
}

// Drops the read status. Code that means to store totals back needs tryReadDayTotals, or it cannot
// tell an unreadable file from an empty day.
DailyBalance readDayTotals(const SessionState& session) {
  DailyBalance balance;
  tryReadDayTotals(session, balance);
  return balance;
}

// Replaces the totals and does not add to them: the caller passes the new sums. When the history
// step fails, bilans.ASC already holds the new totals and the returned status names wykoda.txt.
Status storeDayTotals(const SessionState& session, float kcal, float protein, float fat, float carbohydrate) {
  if (!hasUser(session)) return Status::failed(kBalanceFile, "there is no user");
  // The arguments can already be infinities, read from a file or made by a sum, so they are tested
  // before the first write.
  if (!allInRange({kcal, protein, fat, carbohydrate})) return outOfRange(kBalanceFile);
  std::vector<std::string> lines = totalTexts(kcal, protein, fat, carbohydrate);
  lines.insert(lines.begin(), session.today);
  // The history follows the stored totals, never totals that were not stored.
  if (!writeFileAtomic(UserFilePath(session, kBalanceFile), joinLines(lines))) return written(false, kBalanceFile);
  return updateHistory(session, kcal, protein, fat, carbohydrate);
}

Status updateHistory(const SessionState& session, float kcal, float protein, float fat, float carbohydrate) {
  if (!hasUser(session)) return Status::failed(kHistoryFile, "there is no user");
  if (!allInRange({kcal, protein, fat, carbohydrate})) return outOfRange(kHistoryFile);
  // The record is built from the same rounded texts as bilans.ASC, so both files show the same
  // digits for the day.
  return written(updateHistoryFile(UserFilePath(session, kHistoryFile), session.today,
                                   historyRecord(session.today, totalTexts(kcal, protein, fat, carbohydrate)))
                     .isOk(),
                 kHistoryFile);
}

float readExchangeFile(const SessionState& session, ExchangeFile file) {
  float value = 0;
  // The status is dropped here as well: nobody logged in gives 0, and a failed read gives whatever
  // value readExchangeValue set.
  if (hasUser(session)) readExchangeValue(session, file, value);
  return value;
}

Status addToExchangeFile(const SessionState& session, ExchangeFile file, float amount) {
  return changeExchangeFile(session, file, amount, false);
}

Status subtractFromExchangeFile(const SessionState& session, ExchangeFile file, float amount) {
  return changeExchangeFile(session, file, -static_cast<double>(amount), true);
}

Status checkDayChange(const SessionState& session, const DayChange& change) {
  if (!hasUser(session)) return Status::ok();
  DailyBalance day;
  // The sums are tested in double, as the writers do for the exchanges. The && lets an unreadable
  // bilans.ASC pass this check.
  if (tryReadDayTotals(session, day) &&
      !allInRange({static_cast<double>(day.kcal) + change.kcal, static_cast<double>(day.protein) + change.protein,
                   static_cast<double>(day.fat) + change.fat,
                   static_cast<double>(day.carbohydrate) + change.carbohydrate}))
    return outOfRange(kBalanceFile);
  const std::pair<ExchangeFile, float> exchanges[] = {{ExchangeFile::Carbohydrate, change.carbExchanges},
                                                      {ExchangeFile::ProteinFat, change.proteinFatExchanges}};
  for (const auto& [file, amount] : exchanges) {
    float x;
    // The read comes first in the condition because it is what sets x.
    if (readExchangeValue(session, file, x) && !checkedSingle(static_cast<double>(x) + amount))
      return outOfRange(exchangeFileName(file));
  }
  return Status::ok();
}

Status readDayHistory(const SessionState& session, ReadRecords<std::vector<std::string>>& days) {
  return namingFile(readHistoryRecords(UserFilePath(session, kHistoryFile), 4, days));
}

Status readDayTotalsTexts(const SessionState& session, ReadRecords<DayTotalsTexts>& day) {
  day.clear();
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(UserFilePath(session, kBalanceFile), kWholeFile, kWholeFile, lines); !read)
    return namingFile(read);
  // True for a file without lines too, so lines[0] below is sure to exist.
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); })) return Status::ok();
  day.push_back({joinLines(lines), std::nullopt});
  // One to five lines become a record: the date, then none to four totals. With six lines the
  // record stays empty and the joined text alone is kept, which is why the file was read whole and
  // not cut at five.
  if (lines.size() <= kBalanceLines) day.back().record = DayTotalsTexts{lines[0], {lines.begin() + 1, lines.end()}};
  return Status::ok();
}

}  // namespace qiv

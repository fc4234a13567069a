#include "food/daily_balance.h"

#include <vector>

#include "base/history_file.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace qiv {

namespace {

constexpr const char* kBalanceFile = "bilans.ASC";
constexpr const char* kHistoryFile = "wykoda.txt";
constexpr std::size_t kBalanceLines = 5;
constexpr std::size_t kBalanceLineChars = 99;
// An exchange file's one line is read whole; nothing sensible is longer.
constexpr std::size_t kExchangeLineChars = 4096;
constexpr int kTotalDigits = 6;
constexpr int kExchangeDigits = 8;

// Every operation works on the logged-in user's files; with nobody logged in
// there are none, and nothing is written.
bool hasUser(const SessionState& session) { return !session.userName.empty(); }

std::string exchangeFileName(ExchangeFile file) {
  return file == ExchangeFile::Carbohydrate ? "z1.ASC" : "z2.ASC";
}

std::vector<std::string> readBalanceLines(const SessionState& session) {
  const std::string path = UserFilePath(session, kBalanceFile);
  createIfMissing(path);
  std::vector<std::string> lines = readLines(path, kBalanceLines, kBalanceLineChars);
  lines.resize(kBalanceLines);
  return lines;
}

std::vector<std::string> totalTexts(float kcal, float protein, float fat, float carbohydrate) {
  return {formatNumber(kcal, kTotalDigits), formatNumber(protein, kTotalDigits), formatNumber(fat, kTotalDigits),
          formatNumber(carbohydrate, kTotalDigits)};
}

void writeExchangeFile(const SessionState& session, ExchangeFile file, float value) {
  writeFileAtomic(UserFilePath(session, exchangeFileName(file)), formatNumber(value, kExchangeDigits));
}

}  // namespace

void balanceDayCheck(const SessionState& session) {
  if (!hasUser(session)) return;
  createIfMissing(UserFilePath(session, exchangeFileName(ExchangeFile::Carbohydrate)));
  createIfMissing(UserFilePath(session, exchangeFileName(ExchangeFile::ProteinFat)));
  const std::string& today = session.today;
  const std::string storedDay = readBalanceLines(session)[0];
  if (today.empty() || storedDay.compare(0, today.size(), today) == 0) return;
  writeFileAtomic(UserFilePath(session, kBalanceFile), today);
  writeFileAtomic(UserFilePath(session, exchangeFileName(ExchangeFile::Carbohydrate)), "");
  writeFileAtomic(UserFilePath(session, exchangeFileName(ExchangeFile::ProteinFat)), "");
}

DailyBalance readDayTotals(const SessionState& session) {
  DailyBalance balance;
  if (!hasUser(session)) return balance;
  const std::vector<std::string> lines = readBalanceLines(session);
  balance.date = lines[0];
  balance.kcal = single(atof(lines[1]));
  balance.protein = single(atof(lines[2]));
  balance.fat = single(atof(lines[3]));
  balance.carbohydrate = single(atof(lines[4]));
  return balance;
}

void storeDayTotals(const SessionState& session, float kcal, float protein, float fat, float carbohydrate) {
  if (!hasUser(session)) return;
  std::vector<std::string> lines = totalTexts(kcal, protein, fat, carbohydrate);
  lines.insert(lines.begin(), session.today);
  writeFileAtomic(UserFilePath(session, kBalanceFile), joinLines(lines));
  updateHistory(session, kcal, protein, fat, carbohydrate);
}

void updateHistory(const SessionState& session, float kcal, float protein, float fat, float carbohydrate) {
  if (!hasUser(session)) return;
  updateHistoryFile(UserFilePath(session, kHistoryFile), session.today,
                    historyRecord(session.today, totalTexts(kcal, protein, fat, carbohydrate)));
}

float readExchangeFile(const SessionState& session, ExchangeFile file) {
  if (!hasUser(session)) return 0;
  const std::string path = UserFilePath(session, exchangeFileName(file));
  createIfMissing(path);
  const std::vector<std::string> lines = readLines(path, 1, kExchangeLineChars);
  return lines.empty() ? 0.0f : single(atof(lines[0]));
}

void addToExchangeFile(const SessionState& session, ExchangeFile file, float amount) {
  if (!hasUser(session)) return;
  const float x = readExchangeFile(session, file);
  writeExchangeFile(session, file, single(static_cast<double>(x) + amount));
}

void subtractFromExchangeFile(const SessionState& session, ExchangeFile file, float amount) {
  if (!hasUser(session)) return;
  const float x = readExchangeFile(session, file);
  const float rest = single(static_cast<double>(x) - amount);
  writeExchangeFile(session, file, rest < 0 ? 0.0f : rest);
}

}  // namespace qiv

/*
 * Holds one day's files in memory, lets several changes build on each other there, and writes the
 * results through one FileCommit. read() must come first: it loads the texts that the getters and
 * change methods work on and drops changes not yet saved. The setters update both the text seen by
 * later calls and the mark that stage() looks at, so a file nobody changed is not staged.
 * changeDayStore runs read, change and save in that order and stops at the first failure, while
 * stageBalanceDayCheck adds its changes to a commit the caller applies.
 */
#include "food/day_store.h"

#include <algorithm>
#include <initializer_list>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/history_file.h"
#include "base/lifetime_history.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace qiv {

namespace {

constexpr std::size_t kBalanceLineChars = 99;
// An exchange file's one line is read whole; nothing sensible is longer.
constexpr std::size_t kExchangeLineChars = 4096;
constexpr int kTotalDigits = 6;
constexpr int kExchangeDigits = 8;

// Indexed by the enum's value, so the order must follow ExchangeFile: Carbohydrate, then
// ProteinFat. The exchanges_ member is indexed in the same way.
constexpr const char* kExchangeFiles[] = {kCarbExchangeFile, kProteinFatExchangeFile};
const char* exchangeFileName(ExchangeFile file) { return kExchangeFiles[static_cast<int>(file)]; }

constexpr const char* kNoUser = "there is no user";

Status outOfRange(const std::string& file) { return Status::failed(file, kOutOfRangeReason); }

bool allInRange(std::initializer_list<double> values) {
  for (double value : values)
    if (!checkedSingle(value)) return false;
  return true;
}

std::vector<std::string> totalTexts(float kcal, float protein, float fat, float carbohydrate) {
  return {formatNumber(kcal, kTotalDigits), formatNumber(protein, kTotalDigits), formatNumber(fat, kTotalDigits),
          formatNumber(carbohydrate, kTotalDigits)};
}

}  // namespace

std::string dayFailureMessage(const Status& failure) {
  // An out-of-range failure is recognised by its reason text, so code that reports one has to use
  // kOutOfRangeReason to get this message.
  if (failure.why() == kOutOfRangeReason) return fileOutOfRangeMessage(failure.what());
  // "Nothing was changed" rests on the day's files being written as one commit; a change that
  // wrote a file by itself would make the message untrue.
  return kDayNotSavedMessage + failure.what() + " " + failure.why() + "\nNothing was changed" + putInOrderNote(failure);
}

std::string dayPendingMessage(const Status& pending) { return completedLaterMessage(kDayPendingStart, pending); }

Status DayStore::read() {
  if (!session_.loggedIn()) return Status::failed(kDayTotalsFile, kNoUser);
  // A commit left unsettled (a failure after it was recorded) is settled
  // before its files are read, so that no change is counted from a mixed day.
  if (const Status settled = settleFirst(directory()); !settled) return settled;
  // Gathers failures without stopping, so the members are filled for all three files even when one
  // cannot be read.
  Status status;
  const auto linesOf = [&](const std::string& file, std::size_t count, std::size_t chars, bool& present) {
    std::vector<std::string> lines;
    if (!tryReadLines(path(file), count, chars, lines, present)) status.andThen(Status::failed(path(file), kNotRead));
    // Padding to the asked count lets dayTotals index five lines, and the exchange load below take
    // [0], when the file is short, empty or missing.
    lines.resize(count);
    return lines;
  };
  balance_ = linesOf(kDayTotalsFile, kBalanceLines, kBalanceLineChars, balancePresent_);
  for (ExchangeFile file : {ExchangeFile::Carbohydrate, ExchangeFile::ProteinFat}) {
    Exchange& exchange = exchanges_[static_cast<int>(file)];
    exchange.text = linesOf(exchangeFileName(file), 1, kExchangeLineChars, exchange.present)[0];
    exchange.changed = false;
  }
  // Changes made before this read are forgotten, so the store again stands for what is on disk.
  newBalance_.reset();
  newHistory_.reset();
  newLifetime_.reset();
  return status;
}

// Parses the lines in memory, so totals set earlier in the same change are seen here before they
// are saved. An empty text counts as 0.
DailyBalance DayStore::dayTotals() const {
  DailyBalance balance;
  balance.date = balance_[0];
  balance.kcal = single(atof(balance_[1]));
  balance.protein = single(atof(balance_[2]));
  balance.fat = single(atof(balance_[3]));
  balance.carbohydrate = single(atof(balance_[4]));
  return balance;
}

const std::string& DayStore::exchangeText(ExchangeFile file) const { return exchanges_[static_cast<int>(file)].text; }

float DayStore::exchangeValue(ExchangeFile file) const { return single(atof(exchangeText(file))); }

// Keeps the bytes to write and the lines to read in step. A text holding just the date is padded
// to five lines, so the four totals then read as 0.
void DayStore::setBalance(const std::string& bytes) {
  newBalance_ = bytes;
  balance_ = splitLines(bytes);
  balance_.resize(kBalanceLines);
}

void DayStore::setExchange(ExchangeFile file, const std::string& text) {
  Exchange& exchange = exchanges_[static_cast<int>(file)];
  exchange.text = text;
  // Marks the file for writing whatever the text is, even an unchanged one; balanceDayCheck relies
  // on this to have a missing file created.
  exchange.changed = true;
}

// Makes its changes in memory alone; they reach the disk when the store is saved or its staged
// commit applied.
void DayStore::balanceDayCheck() {
  for (ExchangeFile file : {ExchangeFile::Carbohydrate, ExchangeFile::ProteinFat})
    if (!exchanges_[static_cast<int>(file)].present) setExchange(file, exchangeText(file));
  // Without the newBalance_ test, totals already set in this store for a missing bilans.ASC would
  // be replaced by an empty text.
  if (!balancePresent_ && !newBalance_) setBalance("");
  const std::string& today = session_.today;
  // A first line that begins with today's text counts as today. The empty line set above for a
  // missing file does not match, so such a day is started anew below.
  if (today.empty() || balance_[0].compare(0, today.size(), today) == 0) return;
  setBalance(today);
  setExchange(ExchangeFile::Carbohydrate, "");
  setExchange(ExchangeFile::ProteinFat, "");
}

Status DayStore::storeDayTotals(float kcal, float protein, float fat, float carbohydrate) {
  if (!session_.loggedIn()) return Status::failed(kDayTotalsFile, kNoUser);
  if (!allInRange({kcal, protein, fat, carbohydrate})) return outOfRange(kDayTotalsFile);
  // The history follows the stored totals, never totals that were not stored.
  const Status history = updateHistory(kcal, protein, fat, carbohydrate);
  // Returning before setBalance leaves the totals in memory as they were, so the balance and the
  // history do not part.
  if (!history) return history;
  std::vector<std::string> lines = totalTexts(kcal, protein, fat, carbohydrate);
  lines.insert(lines.begin(), session_.today);
  setBalance(joinLines(lines));
  return Status::ok();
}

Status DayStore::updateHistory(float kcal, float protein, float fat, float carbohydrate) {
  if (!session_.loggedIn()) return Status::failed(kDayHistoryFile, kNoUser);
  if (!allInRange({kcal, protein, fat, carbohydrate})) return outOfRange(kDayHistoryFile);
  const std::string record = historyRecord(session_.today, totalTexts(kcal, protein, fat, carbohydrate));
  std::string text, lifetime;
  const std::string history = path(kDayHistoryFile);
  // Starts from the history on disk, not from newHistory_. A second call in the same change
  // therefore replaces the first one's result, and the last totals given are the ones saved.
  if (!updatedHistory(history, session_.today, record, text)) return Status::failed(history, kNotRead);
  if (Status read = lifetimeWithRecord(directory(), kEatenLifetime, session_.today, record, lifetime); !read)
    return read;
  // Both texts are kept only after both reads succeeded, so the recent and the lifetime history
  // change together or not at all.
  newHistory_ = std::move(text);
  newLifetime_ = std::move(lifetime);
  return Status::ok();
}

// x + a, when the exchange file holds x: what it is to hold.
Status DayStore::changeExchange(ExchangeFile file, double amount, bool notBelowZero) {
  // Works on the number in memory, so calls add up: from 2, adding 1.5 gives 3.5, and subtracting
  // 5 then gives -1.5, kept as 0. The sum is made in double so that an overflow is found before
  // narrowing, and a refused amount leaves the text alone.
  const std::optional<float> value = checkedSingle(static_cast<double>(exchangeValue(file)) + amount);
  if (!value) return outOfRange(exchangeFileName(file));
  setExchange(file, formatNumber(notBelowZero && *value < 0 ? 0.0f : *value, kExchangeDigits));
  return Status::ok();
}

Status DayStore::addToExchangeFile(ExchangeFile file, float amount) { return changeExchange(file, amount, false); }

Status DayStore::subtractFromExchangeFile(ExchangeFile file, float amount) {
  return changeExchange(file, -static_cast<double>(amount), true);
}

Status DayStore::clearDay() {
  if (!session_.loggedIn()) return Status::failed(kDayTotalsFile, kNoUser);
  // A history left as it stands (a missing one too) is not written.
  const std::string history = path(kDayHistoryFile);
  std::optional<std::string> recent, lifetime;
  if (!historyWithoutToday(history, kRecentHistory, session_.today, recent)) return Status::failed(history, kNotRead);
  if (Status read = lifetimeWithoutToday(directory(), kEatenLifetime, session_.today, lifetime); !read)
    return read;
  // An empty optional assigned here also drops a record that updateHistory prepared earlier in the
  // same change, so the cleared day does not come back with the save.
  newHistory_ = std::move(recent);
  newLifetime_ = std::move(lifetime);
  setBalance(session_.today);
  // Written as "0" where the change of day writes an empty text; both read as 0.
  setExchange(ExchangeFile::Carbohydrate, "0");
  setExchange(ExchangeFile::ProteinFat, "0");
  return Status::ok();
}

// Adds to the commit without applying it, so the caller may stage other files beside these.
// Nothing is marked as done: staging again hands over the same bytes.
void DayStore::stage(FileCommit& commit) const {
  if (newBalance_) commit.stage(kDayTotalsFile, *newBalance_);
  for (ExchangeFile file : {ExchangeFile::Carbohydrate, ExchangeFile::ProteinFat})
    if (exchanges_[static_cast<int>(file)].changed) commit.stage(exchangeFileName(file), exchangeText(file));
  if (newHistory_) commit.stage(kDayHistoryFile, *newHistory_);
  if (newLifetime_) commit.stage(kEatenLifetime.file, *newLifetime_);
}

Status DayStore::save(FileChanges* made) const {
  if (!session_.loggedIn()) return Status::failed(kDayTotalsFile, kNoUser);
  FileCommit commit(directory(), made);
  stage(commit);
  return commit.apply();
}

Status changeDayStore(const SessionData& session, const std::function<Status(DayStore&)>& change,
                      FileChanges* made) {
  DayStore day(session);
  Status status = day.read();
  // A change that returns a failure skips the save, and what it had set is lost with the local
  // store, so the callback may give up halfway without undoing its steps.
  if (status) status = change(day);
  if (status) status = day.save(made);
  return status;
}

// The day check becomes part of the caller's own commit, so it is written together with whatever
// else that commit holds. If the read fails nothing is staged.
Status stageBalanceDayCheck(const SessionData& session, FileCommit& commit) {
  DayStore day(session);
  if (Status read = day.read(); !read) return read;
  day.balanceDayCheck();
  day.stage(commit);
  return Status::ok();
}

Status readDayTotalsTexts(const SessionData& session, ReadRecords<DayTotalsTexts>& day) {
  day.clear();
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(userFilePath(session, kDayTotalsFile), kWholeFile, kWholeFile, lines); !read)
    return namingFile(read);
  // Also true when there are no lines at all, which keeps lines[0] below valid.
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); })) return Status::ok();
  day.push_back({joinLines(lines), std::nullopt});
  if (lines.size() <= kBalanceLines) day.back().record = DayTotalsTexts{lines[0], {lines.begin() + 1, lines.end()}};
  return Status::ok();
}

// Reads from disk, so changes still held in a DayStore do not show here until they are saved.
Status readRecentEaten(const SessionData& session, std::vector<EatenDay>& days) {
  return readHistoryDays(userFilePath(session, kDayHistoryFile), kRecentHistory, days);
}

Status readEatenHistory(const SessionData& session, std::vector<EatenDay>& days) {
  return readLifetimeDays(userDirectory(session, session.userName), kEatenLifetime, days);
}

}  // namespace qiv

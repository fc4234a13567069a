// The day store of the logged-in user: the day's eaten totals (bilans.ASC),
// the day's exchanges (z1.ASC, z2.ASC) and the 21-day history of the totals
// (wykoda.txt). This module alone names, reads and writes the four files; it
// names the eaten lifetime history (base/lifetime_history.h) and writes it in
// the same commit as the 21-day one. Both histories are read as typed days
// (EatenDay) by the charts, the trends and the export.
//
// An action reads the store once, changes it in memory and saves the files
// it changed as one commit, so that after a crash, a power loss or a failed
// write they are all as they were or all as the action made them:
//
//   DayStore day(session);
//   Status status = day.read();
//   if (status) status = day.storeDayTotals(kcal, protein, fat, carbohydrate);
//   if (status) status = day.save();  // or day.stage(commit) beside more files
//
// Reading writes nothing: a missing file reads as empty, and the day check
// creates the missing ones in its commit. No change keeps a number beyond
// single precision: it fails, naming the file, and the store stays as it was.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/history_file.h"
#include "base/lifetime_history.h"
#include "base/read_records.h"
#include "base/session_data.h"
#include "base/status.h"

namespace qiv {

class FileCommit;
struct FileChanges;

inline constexpr const char* kDayTotalsFile = "bilans.ASC";
inline constexpr const char* kDayHistoryFile = "wykoda.txt";
inline constexpr LifetimeHistory kEatenLifetime{"wykoda_all.txt", kDayHistoryFile};
// bilans.ASC is read as up to this many lines: the date and the four totals.
inline constexpr std::size_t kBalanceLines = 5;
inline constexpr const char* kCarbExchangeFile = "z1.ASC";
inline constexpr const char* kProteinFatExchangeFile = "z2.ASC";

// bilans.ASC: the day the totals belong to and the four totals. A number
// beyond single precision (an edit by hand) reads as an infinity, never as 0.
struct DailyBalance {
  std::string date;
  float kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
};

enum class ExchangeFile { Carbohydrate, ProteinFat };  // z1.ASC, z2.ASC

// The start of what the user is told when the store could not be read or saved.
inline constexpr const char* kDayNotSavedMessage = "The day's food balance could not be saved\n";
// What the user is told when an action on the store failed: the numbers of a
// file out of range, or what could not be read or saved and why.
// A failure whose files are put in order later says so on a last line.
std::string dayFailureMessage(const Status& failure);
// What the user is told when a change of the store is saved but not carried
// out whole yet (a status that settlesLater): it is completed later.
inline constexpr const char* kDayPendingStart = "The day's food balance is";
std::string dayPendingMessage(const Status& pending);

class DayStore {
 public:
  explicit DayStore(const SessionData& session) : session_(session) {}

  // Reads bilans.ASC, z1.ASC and z2.ASC, once a commit that a crash or a
  // second failure left is settled. Failed, naming the file, when one is
  // there but cannot be read, or when nobody is logged in; a store that was
  // not read whole is not to be saved.
  Status read();

  // bilans.ASC's five lines as stored, the date first; lines not there are empty.
  const std::vector<std::string>& balanceLines() const { return balance_; }
  // Lines 2 to 5 read as numbers.
  DailyBalance dayTotals() const;
  // The first line of an exchange file as stored.
  const std::string& exchangeText(ExchangeFile file) const;
  // Its number; an empty file gives 0, a number beyond single precision an infinity.
  float exchangeValue(ExchangeFile file) const;

  // Makes the store today's: missing files are created empty; when bilans.ASC
  // holds another day, it holds today's date alone and z1.ASC and z2.ASC are
  // emptied, so the totals read next are the new day's zeros.
  void balanceDayCheck();
  // bilans.ASC holds today's date and the totals, then updateHistory.
  Status storeDayTotals(float kcal, float protein, float fat, float carbohydrate);
  // Today's record of wykoda.txt and of the eaten lifetime history holds the
  // totals. Failed when either cannot be read.
  Status updateHistory(float kcal, float protein, float fat, float carbohydrate);
  // Adds a signed amount to the file's number.
  Status addToExchangeFile(ExchangeFile file, float amount);
  // Subtracts the amount; a result below 0 is kept as 0.
  Status subtractFromExchangeFile(ExchangeFile file, float amount);
  // The daily balance screen's Clear: bilans.ASC today's date alone, z1.ASC
  // and z2.ASC "0", today's record taken out of wykoda.txt and of the eaten
  // lifetime history (which may fail to be read).
  Status clearDay();

  // Stages every file the store changed into the commit.
  void stage(FileCommit& commit) const;
  // Saves every file the store changed as one commit of the user's directory;
  // `made`, when given, gets what it changed (FileCommit).
  Status save(FileChanges* made = nullptr) const;

 private:
  struct Exchange {
    std::string text;
    bool present = false;
    bool changed = false;
  };
  std::string path(const std::string& file) const { return userFilePath(session_, file); }
  std::string directory() const { return userDirectory(session_, session_.userName); }
  void setBalance(const std::string& bytes);
  void setExchange(ExchangeFile file, const std::string& text);
  Status changeExchange(ExchangeFile file, double amount, bool notBelowZero);

  const SessionData& session_;
  std::vector<std::string> balance_ = std::vector<std::string>(kBalanceLines);
  bool balancePresent_ = false;
  std::optional<std::string> newBalance_;  // bilans.ASC's bytes once changed
  std::array<Exchange, 2> exchanges_;
  std::optional<std::string> newHistory_;   // wykoda.txt's bytes once changed
  std::optional<std::string> newLifetime_;  // the lifetime history's, once changed
};

// An action on the store: reads it, lets `change` change it and saves what
// changed as one commit. Failed, naming the file, when a file cannot be read,
// the change is refused or the commit fails; the files then stay as they were
// (or are put back later, settlesLater()). Ok and settlesLater() when the
// change is made but completed later. `made`, when given, gets what the commit
// changed, for an undo.
Status changeDayStore(const SessionData& session, const std::function<Status(DayStore&)>& change,
                      FileChanges* made = nullptr);

// The day check staged into a commit of the user's directory beside other
// files (the login's); failed, staging nothing, when the store cannot be read.
Status stageBalanceDayCheck(const SessionData& session, FileCommit& commit);

// The store as its files hold it, read whole, for a reader that shows every
// text (the export). bilans.ASC: its date and up to four totals as texts, none (the lines kept
// whole) when it holds more than five lines; nothing for an empty file.
struct DayTotalsTexts {
  std::string date;
  std::vector<std::string> totals;
};
Status readDayTotalsTexts(const SessionData& session, ReadRecords<DayTotalsTexts>& day);

// A day of the eaten histories (wykoda.txt and wykoda_all.txt),
// "date;kcal;proteins;fat;carbohydrates;": the totals as the file holds them;
// a field not there is empty.
struct EatenFields {
  static constexpr std::size_t kCount = 4;
  std::string kcal, protein, fat, carbohydrate;
  static EatenFields of(const HistoryRecord& r) { return {r.field(1), r.field(2), r.field(3), r.field(4)}; }
};
using EatenDay = HistoryDay<EatenFields>;
// Every line of wykoda.txt as far as it is read (its 22 first).
Status readRecentEaten(const SessionData& session, std::vector<EatenDay>& days);
// Every line of the eaten lifetime history.
Status readEatenHistory(const SessionData& session, std::vector<EatenDay>& days);

}  // namespace qiv

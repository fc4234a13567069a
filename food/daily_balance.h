// The day's eaten totals (bilans.ASC), the day's exchanges (z1.ASC, z2.ASC)
// and the 21-day history (wykoda.txt), all in the logged-in user's directory.
#pragma once

#include <string>

#include "base/session_state.h"

namespace qiv {

struct DailyBalance {
  std::string date;
  float kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
};

// Makes sure the store belongs to today; starts a new day when it does not.
void balanceDayCheck(const SessionState& session);
DailyBalance readDayTotals(const SessionState& session);
void storeDayTotals(const SessionState& session, float kcal, float protein, float fat, float carbohydrate);
void updateHistory(const SessionState& session, float kcal, float protein, float fat, float carbohydrate);

enum class ExchangeFile { Carbohydrate, ProteinFat };  // z1.ASC, z2.ASC
float readExchangeFile(const SessionState& session, ExchangeFile file);
void addToExchangeFile(const SessionState& session, ExchangeFile file, float amount);
void subtractFromExchangeFile(const SessionState& session, ExchangeFile file, float amount);

}  // namespace qiv

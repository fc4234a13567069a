// Screen 19, "Energy balance": BMR, digestion (10 % of the BMR) and the day's
// burned total set against the energy eaten today, on two scales, and their
// difference counted by "COUNT ENERGY BALANCE / REFRESH".
#pragma once

#include "diary/burned_calories.h"
#include "diary/energy_balance.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kNoBmrMessage =
    "Put the value of Your BMR factor!\nIf You don`t know it use our built-in calculator.";

class EnergyBalanceScreen : public Screen {
 public:
  EnergyBalanceScreen(Ports ports, const SessionState& session, BurnedTotal& burned, EnergyBalance& balance)
      : ports_(ports), session_(session), burned_(burned), balance_(balance) {}

  // Before every paint: today's eaten energy read and the day check of
  // erg.txt, whose total is taken; the BMR shown in its edit.
  void refresh() override;
  // The scales and the values refresh took.
  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // "COUNT ENERGY BALANCE / REFRESH": takes the BMR and counts the difference.
  void countBalance();

 private:
  Ports ports_;
  const SessionState& session_;
  BurnedTotal& burned_;
  EnergyBalance& balance_;
};

}  // namespace qiv

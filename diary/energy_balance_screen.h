// Screen 19, "Energy balance": BMR, digestion (10 % of the BMR) and the day's
// burned total set against the energy eaten today, on two scales, and their
// difference counted by button 182.
#pragma once

#include "base/session_state.h"
#include "diary/burned_calories.h"
#include "ui/screen.h"

namespace qiv {

inline constexpr const char* kNoBmrMessage =
    "Put the value of Your BMR factor!\nIf You don`t know it use our built-in calculator.";

// The values of the energy balance, kept for the run.
struct EnergyBalance {
  float bmr = 0;         // typed in edit 181, taken by button 182
  float eaten = 0;       // today's energy of bilans.ASC
  float difference = 0;  // BMR + burned + digestion - eaten, as of the last press of 182
};

class EnergyBalanceScreen : public Screen {
 public:
  EnergyBalanceScreen(Ports ports, const SessionState& session, BurnedTotal& burned, EnergyBalance& balance)
      : ports_(ports), session_(session), burned_(burned), balance_(balance) {}

  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // Button 182: takes the BMR and counts the difference.
  void countBalance();

 private:
  void tell(const std::string& text);

  Ports ports_;
  const SessionState& session_;
  BurnedTotal& burned_;
  EnergyBalance& balance_;
};

}  // namespace qiv

// The composer's buttons 145 "Save raport" and 147 "Save food": they keep what
// the list adds up to as an eaten-calories report (dialog 10006) or a recipe
// (dialog 10007). The module paints no screen of its own.
#pragma once

#include "food/composer_panel.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

class CalorieReports : public Screen {
 public:
  CalorieReports(Ports ports, const SessionState& session, ComposerTotals& composer)
      : ports_(ports), session_(session), panel_(ports.controls, composer) {}

  std::vector<Route> routes() override;

  // Button 145: the composer's totals and exchanges into dialog 10006.
  void openCalorieReport();
  // Button 147: the items of "Your list" and its totals into dialog 10007.
  void openRecipe();

 private:
  Ports ports_;
  const SessionState& session_;
  const ComposerPanel panel_;
};

}  // namespace qiv

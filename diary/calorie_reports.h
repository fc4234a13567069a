// The composer's buttons "Save raport" and "Save food": they keep what the
// list adds up to as an eaten-calories report (its dialog, calorie_report_dialog.h)
// or a recipe (recipe_dialog.h). The module paints no screen of its own.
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

  // "Save raport": the composer's totals and exchanges into the calorie report dialog.
  void openCalorieReport();
  // "Save food": the items of "Your list" and its totals into the recipe dialog.
  void openRecipe();

 private:
  Ports ports_;
  const SessionState& session_;
  const ComposerPanel panel_;
};

}  // namespace qiv

// "SAVE RECIPE" (the modeless dialog IDD_SAVE_RECIPE): the composer's list, its totals and
// a free text as one named recipe appended to zestaw.ASC.
#pragma once

#include <string>
#include <utility>

#include "diary/meal_reports.h"
#include "ui/report_dialog.h"
#include "ui/resource_ids.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kRecipeNotSavedMessage = "The recipe could not be saved\nNothing was written";
class RecipeDialog : public ReportDialog {
 public:
  RecipeDialog(Ports ports, const SessionState& session, RecipeValues values)
      : ReportDialog(ports, session), values_(std::move(values)) {}
  int templateId() const override { return IDD_SAVE_RECIPE; }
  // Today's date.
  void init(Controls& controls) override;

 private:
  // Appends the recipe; one that cannot be written is said so.
  bool save(Controls& controls) override;

  RecipeValues values_;
};

}  // namespace qiv

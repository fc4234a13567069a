// "SAVE RECIPE" (modeless dialog 10007): the composer's list, its totals and
// a free text as one named recipe appended to zestaw.ASC.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/report_dialog.h"
#include "ui/resource_ids.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kRecipeNotSavedMessage = "The recipe could not be saved\nNothing was written";
// "Save food" keeps at most this many items of "Your list", each cut to 127 characters.
inline constexpr std::size_t kRecipeItemsMax = 70;
inline constexpr std::size_t kRecipeItemChars = 127;

// What "Save food" takes from the composer: the items of its list (at most 70,
// cut to 127 characters; the recipe lists those before the first empty one),
// and its energy, proteins, fat and carbohydrates totals as shown (at most 14
// characters each).
struct RecipeValues {
  std::vector<std::string> composition;
  std::array<std::string, 4> totals;
};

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

// The recipe as zestaw.ASC holds it, every line ended by CR LF and the
// recipe text's own line breaks made CR LF too, closed by an empty line.
std::string recipeText(const std::string& date, const std::string& name, const RecipeValues& values,
                       const std::string& recipe);

}  // namespace qiv

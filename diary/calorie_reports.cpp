/*
 * Answers the composer's two save buttons by opening a modeless dialog for each. Both handlers do
 * nothing without a logged-in user; otherwise they gather the composer's present figures into a
 * values struct and hand it to a new dialog. Nothing is written to disk here.
 */
#include "diary/calorie_reports.h"

#include <algorithm>
#include <array>
#include <memory>

#include "diary/calorie_report_dialog.h"
#include "diary/recipe_dialog.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

constexpr int kReportValueChars = 29;
constexpr int kRecipeTotalChars = 14;

}  // namespace

std::vector<Route> CalorieReports::routes() {
  return {{IDC_SAVE_CALORIE_REPORT, kAnyCode, [this] { openCalorieReport(); }},
          {IDC_SAVE_RECIPE, kAnyCode, [this] { openRecipe(); }}};
}

void CalorieReports::openCalorieReport() {
  if (!session_.loggedIn()) return;
  CalorieReportValues values;
  values.totals = panel_.totalTexts(kReportValueChars);
  values.carbExchanges = panel_.totals().carbExchanges;
  values.proteinFatExchanges = panel_.totals().proteinFatExchanges;
  ports_.host.openModelessDialog(std::make_unique<CalorieReportDialog>(ports_, session_, values));
}

void CalorieReports::openRecipe() {
  if (!session_.loggedIn()) return;
  RecipeValues values;
  values.composition = panel_.items(kRecipeItemsMax, kRecipeItemChars);
  // The totals the list has now, beside the items it has now: all but the weight.
  const std::array<std::string, 5> totals = panel_.totalTexts(kRecipeTotalChars);
  // Index 0 is the weight, which a recipe does not keep. The other four, energy, proteins, fat and
  // carbohydrates, fill values.totals exactly, so its size must stay one below that of the source.
  std::copy(totals.begin() + 1, totals.end(), values.totals.begin());
  ports_.host.openModelessDialog(std::make_unique<RecipeDialog>(ports_, session_, std::move(values)));
}

}  // namespace qiv

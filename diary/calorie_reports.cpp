#include "diary/calorie_reports.h"

#include <memory>

#include "diary/calorie_report_dialog.h"
#include "diary/recipe_dialog.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

// The composer's total weight, energy, proteins, fat and carbohydrates.
constexpr int kTotalStatics[] = {IDC_TOTAL_WEIGHT, IDC_TOTAL_KCAL, IDC_TOTAL_PROTEIN, IDC_TOTAL_FAT, IDC_TOTAL_CARB};
constexpr int kReportValueChars = 29;
constexpr int kRecipeTotalChars = 14;

}  // namespace

std::vector<Route> CalorieReports::routes() {
  return {{IDC_SAVE_CALORIE_REPORT, kAnyCode, [this] { openCalorieReport(); }},
          {IDC_SAVE_RECIPE, kAnyCode, [this] { openRecipe(); }}};
}

void CalorieReports::openCalorieReport() {
  if (!ports_.host.loggedIn()) return;
  CalorieReportValues values;
  for (std::size_t i = 0; i < values.totals.size(); ++i)
    values.totals[i] = ports_.controls.text(kTotalStatics[i], kReportValueChars);
  values.carbExchanges = composer_.carbExchanges;
  values.proteinFatExchanges = composer_.proteinFatExchanges;
  ports_.host.openModelessDialog(std::make_unique<CalorieReportDialog>(ports_, session_, values));
}

void CalorieReports::openRecipe() {
  if (!ports_.host.loggedIn()) return;
  RecipeValues values;
  const int items = ports_.controls.itemCount(IDC_YOUR_LIST);
  for (int i = 0; i < items && values.composition.size() < kRecipeItemsMax; ++i)
    values.composition.push_back(ports_.controls.itemText(IDC_YOUR_LIST, i).substr(0, kRecipeItemChars));
  // The totals the list has now, beside the items it has now.
  for (std::size_t i = 0; i < values.totals.size(); ++i)
    values.totals[i] = ports_.controls.text(kTotalStatics[i + 1], kRecipeTotalChars);
  ports_.host.openModelessDialog(std::make_unique<RecipeDialog>(ports_, session_, std::move(values)));
}

}  // namespace qiv

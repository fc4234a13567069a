#include "food/composer.h"

#include "base/number_text.h"
#include "platform/controls.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

// Totals, P:F:C terms and exchanges.
constexpr int kTotalStatics[] = {IDC_TOTAL_WEIGHT,   IDC_TOTAL_KCAL,  IDC_TOTAL_PROTEIN,   IDC_TOTAL_FAT,
                                 IDC_TOTAL_CARB,     IDC_RATIO_PROTEIN, IDC_RATIO_FAT,     IDC_RATIO_CARB,
                                 IDC_CARB_EXCHANGES, IDC_PROTEIN_FAT_EXCHANGES};

}  // namespace

void resetComposer(Controls& controls, ComposerTotals& totals) {
  controls.clearItems(IDC_YOUR_LIST);
  for (int id : kTotalStatics) controls.setText(id, "0");
  totals = ComposerTotals{};
}

float carbExchange(float carbohydrate) { return single(static_cast<double>(carbohydrate) / 10); }

float proteinFatExchange(float protein, float fat) {
  return single((static_cast<double>(protein) * 4 + static_cast<double>(fat) * 9) / 100);
}

}  // namespace qiv

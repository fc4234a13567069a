#include "food/composer.h"

#include "app/application.h"
#include "base/number_text.h"

namespace qiv {

namespace {

constexpr int kYourList = 134;
// Totals, P:F:C terms and exchanges.
constexpr int kTotalStatics[] = {137, 138, 139, 140, 141, 142, 143, 144, 183, 184};

}  // namespace

void resetComposer(Application& app) {
  app.controls.clearItems(kYourList);
  for (int id : kTotalStatics) app.controls.setText(id, "0");
  app.composer = ComposerTotals{};
}

float carbExchange(float carbohydrate) { return single(static_cast<double>(carbohydrate) / 10); }

float proteinFatExchange(float protein, float fat) {
  return single((static_cast<double>(protein) * 4 + static_cast<double>(fat) * 9) / 100);
}

}  // namespace qiv

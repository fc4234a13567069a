// wykoda.txt, the 21-day history of the eaten totals: drawn by the four
// nutrient charts, then today's record is stored and the charts drawn again,
// the composer adds to it and the data are exported.
#include "food/day_store.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

namespace {

constexpr int kCharts[] = {IDM_CALORIE_CHART, IDM_PROTEIN_CHART, IDM_FAT_CHART, IDM_CARB_CHART};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  f.logInWith({{"bilans.ASC", kTodaysBalance},
               {"wykoda.txt", fuzzBytes(data, size)}});
  for (int chart : kCharts) f.show(chart);
  ignoreFailure(changeDayStore(f.app.session, [](DayStore& day) { return day.storeDayTotals(1234.5f, 60, 70, 150); }),
                "the charts draw whatever the file holds");
  for (int chart : kCharts) f.show(chart);
  f.addPortion("", "", "", "150");
  f.show(IDM_CALORIE_CHART);
  f.exportData();
  return 0;
}

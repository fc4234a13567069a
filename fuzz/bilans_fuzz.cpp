// bilans.ASC, the day's eaten totals: the day check at login, the energy
// balance screen that draws the eaten energy, the store's next totals and the
// chart of the history they update, the composer's Add, Remove and Clear
// list, the daily balance screen and the export.
#include <cmath>

#include "base/number_text.h"
#include "food/day_store.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  f.logInWith({{"bilans.ASC", fuzzBytes(data, size)}});

  f.show(IDM_ENERGY_BALANCE);
  f.type(IDC_BMR_KCAL, "1700");
  f.press(IDC_COUNT_ENERGY_BALANCE);
  f.paint();

  const auto readTotals = [&] {
    DayStore store(f.app.session);
    ignoreFailure(store.read(), "the files in memory are always read");
    return store.dayTotals();
  };
  const DailyBalance day = readTotals();
  fuzzCheck(day.date.compare(0, f.app.session.today.size(), f.app.session.today) == 0,
            "after the day check the totals are today's");
  const float kcal = single(day.kcal + 250.0), protein = single(day.protein + 10.0);
  if (changeDayStore(f.app.session,
                     [&](DayStore& store) { return store.storeDayTotals(kcal, protein, day.fat, day.carbohydrate); }) &&
      std::isfinite(kcal) && std::isfinite(protein)) {
    const DailyBalance stored = readTotals();
    fuzzCheck(formatNumber(stored.kcal) == formatNumber(kcal) && formatNumber(stored.protein) == formatNumber(protein),
              "the stored totals read back");
  }
  f.show(IDM_ENERGY_BALANCE);
  f.show(IDM_CALORIE_CHART);

  // The composer adds to the day, removes from it and clears the list.
  f.addPortion("", "", "", "150");
  f.addPortion("", "", "", "80");
  f.show(IDM_DAILY_BALANCE);
  f.menu(IDM_NUTRITIONS);
  f.controls.select(IDC_YOUR_LIST, 0);
  f.press(IDC_REMOVE_FROM_LIST);
  f.press(IDC_CLEAR_LIST);
  f.paint();
  f.show(IDM_DAILY_BALANCE);
  f.exportData();
  return 0;
}

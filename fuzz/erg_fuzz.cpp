// erg.txt, the day's burned total: read by the burned calories screen and
// the energy balance; then an activity is counted and added to the total,
// and the total cleared.
#include <cmath>

#include "base/number_text.h"
#include "diary/burned_calories.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  f.logInWith({{"erg.txt", fuzzBytes(data, size)}});

  f.show(IDM_BURN_CALORIES);
  const float before = checkBurnedDay(f.app.session).kcal;
  f.controls.select(IDC_ACTIVITIES, 0);
  f.type(IDC_MINUTES, "30");
  f.press(IDC_COUNT_BURNED);
  f.press(IDC_ADD_BURNED);
  const float burned = f.app.burned.kcal;  // what the count gave, ADD adds
  const float total = single(static_cast<double>(before) + burned);
  if (std::isfinite(total))
    fuzzCheck(formatNumber(checkBurnedDay(f.app.session).kcal, 15) == formatNumber(total, 15),
              "the added total reads back");
  f.show(IDM_ENERGY_BALANCE);
  f.type(IDC_BMR_KCAL, "1700");
  f.press(IDC_COUNT_ENERGY_BALANCE);
  f.show(IDM_BURN_CALORIES);
  f.press(IDC_CLEAR_BURNED);
  fuzzCheck(checkBurnedDay(f.app.session).kcal == 0, "a cleared total is 0");
  f.paint();
  return 0;
}

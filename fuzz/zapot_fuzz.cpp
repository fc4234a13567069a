// zapot.ASC, the user's own limits: read at login and by the daily
// requirement screen, the composer and the charts' norm lines; then the
// limits are activated and cleared on the daily requirement screen.
#include <array>

#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

namespace {

constexpr std::array<int, 8> kLimitEdits = {IDC_KCAL_LOW_LIMIT,    IDC_KCAL_HIGH_LIMIT, IDC_PROTEIN_LOW_LIMIT,
                                            IDC_PROTEIN_HIGH_LIMIT, IDC_FAT_LOW_LIMIT,   IDC_FAT_HIGH_LIMIT,
                                            IDC_CARB_LOW_LIMIT,     IDC_CARB_HIGH_LIMIT};
constexpr std::array<const char*, 8> kLimits = {"1800", "2200", "60", "90", "50", "80", "250", "320"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  f.logInWith({{"info.ASC", kProfile},
               {"wykoda.txt", "3.2.2009;2000.;70.;60.;300.;\r\n4.2.2009;2500.;80.;90.;350.;\r\n"
                              "5.2.2009;1500.;50.;40.;200.;\r\n"},
               {"zapot.ASC", fuzzBytes(data, size)}});

  f.show(IDM_DAILY_REQUIREMENT);
  f.show(IDM_NUTRITIONS);
  for (int chart : {IDM_CALORIE_CHART, IDM_PROTEIN_CHART, IDM_FAT_CHART, IDM_CARB_CHART}) f.show(chart);

  f.show(IDM_DAILY_REQUIREMENT);
  for (std::size_t i = 0; i < kLimitEdits.size(); ++i) f.type(kLimitEdits[i], kLimits[i]);
  f.press(IDC_ACTIVATE_LIMITS);
  for (std::size_t i = 0; i < kLimitEdits.size(); ++i)
    fuzzCheck(f.app.limits.texts[i] == kLimits[i], "the activated limits are the ones typed");
  f.show(IDM_CALORIE_CHART);
  f.show(IDM_DAILY_REQUIREMENT);
  f.press(IDC_CLEAR_LIMITS);
  fuzzCheck(!f.app.limits.limitsActive, "cleared limits are off");
  f.paint();
  return 0;
}

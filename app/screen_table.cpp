#include "app/screen_table.h"

#include "app/application.h"
#include "body/bmi_screen.h"
#include "body/bmr_screen.h"
#include "body/whr_screen.h"
#include "diary/burned_calories_screen.h"
#include "diary/calorie_reports.h"
#include "diary/daily_balance_screen.h"
#include "diary/energy_balance_screen.h"
#include "diary/weight_exchangers_screen.h"
#include "food/composer_screen.h"
#include "reports/chart_screen.h"
#include "reports/report_viewer_screen.h"
#include "reports/trends_screen.h"
#include "users/daily_requirement_screen.h"

namespace qiv {

namespace {

template <typename ScreenClass, typename... Records>
std::unique_ptr<Screen> make(Application& app, Records&... records) {
  return std::make_unique<ScreenClass>(app.ports(), records...);
}

}  // namespace

std::vector<ScreenModule> makeScreenModules(Application& a) {
  std::vector<ScreenModule> modules;
  auto add = [&](std::vector<ScreenId> screens, std::unique_ptr<Screen> screen) {
    modules.push_back(ScreenModule{std::move(screens), std::move(screen)});
  };
  // The screen table: the screens of a module, and the module made with the records it reads or owns.
  add({SCREEN_DAILY_REQUIREMENT}, make<DailyRequirementScreen>(a, a.session, a.profile, a.limits, a.ranges));
  add({SCREEN_NUTRITIONS}, make<ComposerScreen>(a, a.session, a.profile, a.ranges, a.composer, a.userProducts));
  add({SCREEN_WEIGHT_REPORTS, SCREEN_WHR_REPORTS, SCREEN_CALORIE_REPORTS, SCREEN_RECIPE_REPORTS,
       SCREEN_BURNED_REPORTS},
      make<ReportViewerScreen>(a, a.session));
  add({SCREEN_BMI}, make<BmiScreen>(a, a.session, a.profile, a.bmiResult));
  add({SCREEN_WHR}, make<WhrScreen>(a, a.session, a.profile, a.whrResult));
  add({SCREEN_BMR}, make<BmrScreen>(a, a.profile, a.bmiResult, a.bmr));
  add({SCREEN_BURN_CALORIES}, make<BurnedCaloriesScreen>(a, a.session, a.burned, a.burnedToday));
  add({SCREEN_ENERGY_BALANCE}, make<EnergyBalanceScreen>(a, a.session, a.burnedToday, a.energyBalance));
  add({SCREEN_WEIGHT_EXCHANGERS}, make<WeightExchangersScreen>(a));
  add({SCREEN_WEIGHT_CHART, SCREEN_CALORIE_CHART, SCREEN_PROTEIN_CHART, SCREEN_FAT_CHART, SCREEN_CARB_CHART},
      make<ChartScreen>(a, a.session, a.profile, a.limits));
  add({SCREEN_TRENDS}, make<TrendsScreen>(a, a.session, a.profile, a.limits));
  add({SCREEN_DAILY_BALANCE}, make<DailyBalanceScreen>(a, a.session, a.profile, a.ranges, a.composer));
  add({}, make<CalorieReports>(a, a.session, a.composer));
  return modules;
}

}  // namespace qiv

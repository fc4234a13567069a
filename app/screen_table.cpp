/*
 * Builds the screen modules and declares, beside each one, the screens it paints. Application's
 * constructor takes the result, indexes the rows by screen and collects the modules' routes, so a
 * row here decides the menu command, the enabling and the frame of a screen. Modules share data by
 * being handed the same Application records, not by knowing each other.
 */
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
#include "history/chart_screen.h"
#include "history/report_viewer_screen.h"
#include "history/trends_screen.h"
#include "ui/backgrounds.h"
#include "ui/resource_ids.h"
#include "users/daily_requirement_screen.h"

namespace qiv {

namespace {

// Records are taken as non-const references, so a module gets the application's own objects, and a
// temporary does not compile. Their order must suit the constructor of ScreenClass after the
// ports.
template <typename ScreenClass, typename... Records>
std::unique_ptr<Screen> make(Application& app, Records&... records) {
  return std::make_unique<ScreenClass>(app.ports(), records...);
}

}  // namespace

// Needs an Application whose records are already constructed, since references to them are passed
// on.
std::vector<ScreenModule> makeScreenModules(Application& a) {
  std::vector<ScreenModule> modules;
  // Both parts are moved because a ScreenModule owns its screen through a unique_ptr and cannot be
  // copied.
  auto add = [&](std::vector<ScreenRow> screens, std::unique_ptr<Screen> screen) {
    modules.push_back(ScreenModule{std::move(screens), std::move(screen)});
  };
  // The screen table. A module's row: each of its screens with the menu command that enters it, when that
  // item is enabled, and its layout {background, title, header line y 20, title y 30, background y 0}; then
  // the module, made with the records it reads or owns. The modules' routes run in this order.
  add({{ScreenId::SCREEN_START, kNoCommand, Reach::Untouched, {background::TLO}}}, nullptr);
  // The empty layout has no background, so Application::paint hides the controls and then neither
  // draws nor shows anything.
  add({{ScreenId::SCREEN_PRODUCT_OVERVIEW, kNoCommand, Reach::Untouched, {}}}, nullptr);  // reserved: paints nothing
  add({{ScreenId::SCREEN_DAILY_REQUIREMENT, IDM_DAILY_REQUIREMENT, Reach::LoggedIn, {background::ZAAP, "Daily request"}}},
      make<DailyRequirementScreen>(a, a.session, a.profile, a.limits, a.ranges));
  // The composer record is also handed to DailyBalanceScreen and CalorieReports below, so all
  // three work on the same totals.
  add({{ScreenId::SCREEN_NUTRITIONS, IDM_NUTRITIONS, Reach::LoggedIn, {background::POS, "build, count or check food"}}},
      make<ComposerScreen>(a, a.session, a.profile, a.ranges, a.composer, a.userProducts));
  // Five screens share one module object. The layout values are positional: the burned calories
  // row repeats the defaults 20 and 30 only to reach the last value, which moves its background
  // down to y 20.
  add({{ScreenId::SCREEN_WEIGHT_REPORTS, IDM_WEIGHT_REPORTS, Reach::LoggedIn, {background::BCG, "Reports overview - WEIGHT"}},
       {ScreenId::SCREEN_WHR_REPORTS, IDM_WHR_REPORTS, Reach::LoggedIn, {background::BCG, "Reports overview - WHR"}},
       {ScreenId::SCREEN_CALORIE_REPORTS, IDM_CALORIE_REPORTS, Reach::LoggedIn,
        {background::BCG, "Reports overview - CALORIE"}},
       {ScreenId::SCREEN_RECIPE_REPORTS, IDM_RECIPE_REPORTS, Reach::LoggedIn, {background::BCG, "Reports overview - RECIPES"}},
       {ScreenId::SCREEN_BURNED_REPORTS, IDM_BURNED_REPORTS, Reach::LoggedIn,
        {background::BCG, "Reports overview - BURNED CALORIES", 20, 30, 20}}},
      make<ReportViewerScreen>(a, a.session));
  add({{ScreenId::SCREEN_BMI, IDM_BMI, Reach::LoggedIn, {background::BMI2, "BMI"}}},
      make<BmiScreen>(a, a.session, a.profile, a.bmiResult));
  add({{ScreenId::SCREEN_WHR, IDM_WHR, Reach::LoggedIn, {background::WHR, "WHR coefficient"}}},
      make<WhrScreen>(a, a.session, a.profile, a.whrResult));
  // Takes the same bmiResult as BmiScreen. The 27 replaces the default header line y of 20; the
  // title stays at y 30.
  add({{ScreenId::SCREEN_BMR, IDM_BMR, Reach::LoggedIn, {background::SPAL, "BMR index", 27}}},
      make<BmrScreen>(a, a.profile, a.bmiResult, a.bmr));
  add({{ScreenId::SCREEN_BURN_CALORIES, IDM_BURN_CALORIES, Reach::LoggedIn, {background::SPAL, "burned calories counting", 27}}},
      make<BurnedCaloriesScreen>(a, a.session, a.burned, a.burnedToday));
  // burnedToday is the record BurnedCaloriesScreen is handed too, which is how the burned total
  // can reach the balance.
  add({{ScreenId::SCREEN_ENERGY_BALANCE, IDM_ENERGY_BALANCE, Reach::LoggedIn, {background::SPAL, "Energy balance", 27}}},
      make<EnergyBalanceScreen>(a, a.session, a.burnedToday, a.energyBalance));
  // Untouched keeps this item as the menu resource has it through login and logout. The module
  // gets the ports but no user records.
  add({{ScreenId::SCREEN_WEIGHT_EXCHANGERS, IDM_WEIGHT_EXCHANGERS, Reach::Untouched, {background::POS, "WEIGHT EXCHANGERS"}}},
      make<WeightExchangersScreen>(a));
  // All five charts lead to the same ChartScreen object, so whatever it keeps between paints is
  // common to them.
  add({{ScreenId::SCREEN_WEIGHT_CHART, IDM_WEIGHT_CHART, Reach::LoggedIn, {background::BCG, "WEIGHT CHART - last 20 entries"}},
       {ScreenId::SCREEN_CALORIE_CHART, IDM_CALORIE_CHART, Reach::LoggedIn,
        {background::BCG, "CALORIE CHART - last 20 entries"}},
       {ScreenId::SCREEN_PROTEIN_CHART, IDM_PROTEIN_CHART, Reach::LoggedIn,
        {background::BCG, "PROTEINS CHART - last 20 entries"}},
       {ScreenId::SCREEN_FAT_CHART, IDM_FAT_CHART, Reach::LoggedIn, {background::BCG, "FAT CHART - last 20 entries"}},
       {ScreenId::SCREEN_CARB_CHART, IDM_CARB_CHART, Reach::LoggedIn,
        {background::BCG, "CARBOHYDRATES CHART - last 20 entries"}}},
      make<ChartScreen>(a, a.session, a.profile, a.limits));
  add({{ScreenId::SCREEN_TRENDS, IDM_TRENDS, Reach::LoggedIn, {background::BCG, "TRENDS - every day kept"}}},
      make<TrendsScreen>(a, a.session, a.profile, a.limits));
  // Here 20 is the default header line, written out so that the title can be set to y 23.
  add({{ScreenId::SCREEN_DAILY_BALANCE, IDM_DAILY_BALANCE, Reach::LoggedIn, {background::BILANS, "Daily balance", 20, 23}}},
      make<DailyBalanceScreen>(a, a.session, a.profile, a.ranges, a.composer));
  // With no rows, no screen leads to this module, so Application never calls its paint, refresh,
  // enter or filesWritten. It is still kept alive in modules_, and its routes are added, after
  // those of the modules above within the same group.
  add({}, make<CalorieReports>(a, a.session, a.composer));  // the composer's save buttons: no screen of its own
  return modules;
}

}  // namespace qiv

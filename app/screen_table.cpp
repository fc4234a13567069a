#include "app/screen_table.h"

#include "app/application.h"
#include "food/composer_screen.h"
#include "reports/report_viewer_screen.h"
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
  return modules;
}

}  // namespace qiv

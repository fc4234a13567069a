// The screens whose files change under them read them, check the day and tell
// what failed in their refresh step, run by the frame before each paint; the
// paint then only draws what refresh left: not one file call, no message.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text_file.h"
#include "diary/burned_calories_screen.h"
#include "diary/daily_balance_screen.h"
#include "diary/energy_balance_screen.h"
#include "history/chart_screen.h"
#include "history/report_viewer_screen.h"
#include "history/trends_screen.h"
#include "support/faulty_file_system.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

struct PaintCase {
  const char* name;
  ScreenId screen;
  std::vector<std::pair<const char*, const char*>> files;  // in the user's directory
  std::function<std::unique_ptr<Screen>(TestApp&)> make;
  const char* drawn;  // a text the paint draws of what refresh read
  int control = 0;    // a control refresh gave the text of a file
  const char* shown = nullptr;
};

void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

const char* const kWeights = "3.2.2009;70;22.85;\r\n4.2.2009;69;22.53;\r\n5.2.2009;68;22.20;\r\n";

const PaintCase kCases[] = {
    {"DailyBalance", ScreenId::SCREEN_DAILY_BALANCE, {{"bilans.ASC", "5.2.2009\r\n1234.\r\n50.\r\n40.\r\n300."}, {"z1.ASC", "2.5"}},
     [](TestApp& t) {
       return std::make_unique<DailyBalanceScreen>(t.app.ports(), t.app.session, t.app.profile, t.app.ranges,
                                                   t.app.composer);
     },
     "1234."},
    {"WeightChart", ScreenId::SCREEN_WEIGHT_CHART, {{"wykwag.txt", kWeights}},
     [](TestApp& t) {
       return std::make_unique<ChartScreen>(t.app.ports(), t.app.session, t.app.profile, t.app.limits);
     },
     "4.2"},
    // Its norms are the requirement, which reads the limits.
    {"CalorieChart", ScreenId::SCREEN_CALORIE_CHART, {{"wykoda.txt", "3.2.2009;2000.;80.;60.;250.;\r\n4.2.2009;1900.;80.;60.;250.;\r\n5.2.2009;2100.;80.;60.;250.;\r\n"}},
     [](TestApp& t) {
       return std::make_unique<ChartScreen>(t.app.ports(), t.app.session, t.app.profile, t.app.limits);
     },
     "4.2"},
    {"EnergyBalance", ScreenId::SCREEN_ENERGY_BALANCE, {{"bilans.ASC", "5.2.2009\r\n1234.\r\n0\r\n0\r\n0"}, {"erg.txt", "5.2.2009;300.;"}},
     [](TestApp& t) {
       return std::make_unique<EnergyBalanceScreen>(t.app.ports(), t.app.session, t.app.burnedToday,
                                                    t.app.energyBalance);
     },
     "1234."},
    {"Trends", ScreenId::SCREEN_TRENDS, {{"wykwag_all.txt", kWeights}},
     [](TestApp& t) {
       return std::make_unique<TrendsScreen>(t.app.ports(), t.app.session, t.app.profile, t.app.limits);
     },
     "weighings"},
    {"BurnedCalories", ScreenId::SCREEN_BURN_CALORIES, {{"erg.txt", "5.2.2009;300.;"}},
     [](TestApp& t) {
       return std::make_unique<BurnedCaloriesScreen>(t.app.ports(), t.app.session, t.app.burned, t.app.burnedToday);
     },
     "choose activity", IDC_BURNED_TODAY, "300."},
    {"ReportViewer", ScreenId::SCREEN_WEIGHT_REPORTS, {{"waga.ASC", "a report\r\n"}},
     [](TestApp& t) { return std::make_unique<ReportViewerScreen>(t.app.ports(), t.app.session); }, nullptr,
     IDC_REPORT_TEXT, "a report\r\n"},
};

class PaintDraws : public LoggedInTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintDraws, WhatRefreshReadWithoutAFileCallOrAMessage) {
  const PaintCase& c = GetParam();
  for (const auto& [file, bytes] : c.files) ASSERT_TRUE(writeFileAtomic(t.dir + "ann" + kPathSeparator + file, bytes));
  t.app.session.currentScreen = c.screen;
  const std::unique_ptr<Screen> screen = c.make(t);
  screen->enter();
  screen->refresh();
  const std::size_t told = t.prompts.shown.size();

  FaultyFileSystem faulty;
  RecordingCanvas canvas;
  {
    ScopedFileSystem use(faulty);
    screen->paint(canvas);
    screen->paint(canvas);  // and again, as the window is painted again and again
  }
  EXPECT_EQ(faulty.calls(), 0);
  EXPECT_EQ(t.prompts.shown.size(), told);
  EXPECT_EQ(t.app.session.currentScreen, c.screen);
  if (c.drawn) {
    EXPECT_TRUE(canvas.findText(c.drawn)) << c.drawn;
  }
  if (c.control) {
    EXPECT_EQ(t.controls.text(c.control, 99), c.shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PaintDraws, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PaintCase>& info) { return info.param.name; });

}  // namespace
}  // namespace qiv

// The trends screen as the window paints it: the weighings, bars and lines at
// their calendar days, gaps where days have no record, everything within the
// charts' frames, the range buttons, the text in place of an empty range, and
// the files read again at every paint.
#include "history/trends_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "base/today.h"
#include "platform/control_codes.h"
#include "support/canvas_queries.h"
#include "support/faulty_file_system.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

constexpr Color kWeightColor{0, 0, 188};
constexpr Color kEatenColor{250, 160, 156};
constexpr Color kBurnedColor{70, 130, 180};
constexpr Color kTrendColor{205, 90, 0};
constexpr Color kBmiColor{140, 110, 180};
constexpr Color kNormColor{0, 165, 0};
const Pen kWeighingPen{4, kWeightColor};

// The frames of the three charts: left, top, right, bottom.
struct Box {
  int left, top, right, bottom;
  bool holds(Point p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
};
constexpr Box kWeightFrame{55, 94, 780, 236}, kEatenFrame{55, 262, 780, 374}, kBurnedFrame{55, 400, 780, 482};

// Today is 5.2.2009 in every TestApp.
std::string daysAgo(int n) { return makeToday(dateOfDay(dayNumber({5, 2, 2009}) - n)); }

class TrendsScreenTest : public LoggedInTest {
 protected:
  TrendsScreenTest() { t.app.profile = UserProfile{"30", "165", "women", "medium", "none"}; }
  void put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(writeFileAtomic(t.dir + "ann" + kPathSeparator + name, bytes));
  }
  RecordingCanvas open() {
    t.app.menuCommand(IDM_TRENDS);
    return t.paint();
  }
  void click(int button) { t.app.controlNotification(button, kButtonClicked); }

  // The lines and polylines drawn with the pen.
  static std::vector<const DrawCall*> drawnWith(const RecordingCanvas& canvas, const Pen& pen) {
    std::vector<const DrawCall*> found;
    for (const DrawCall& call : canvas.calls)
      if ((call.kind == DrawCall::Line || call.kind == DrawCall::Polyline) && call.pen == pen) found.push_back(&call);
    return found;
  }
  // The centres of the weighings' dots.
  static std::vector<Point> weighings(const RecordingCanvas& canvas) {
    std::vector<Point> points;
    for (const DrawCall* dot : drawnWith(canvas, kWeighingPen))
      points.push_back({(dot->points[0].x + dot->points[1].x) / 2, dot->points[0].y});
    return points;
  }
  // The columns of pixels the bars of a colour stand on.
  static std::vector<int> barColumns(const RecordingCanvas& canvas, Color color) {
    std::vector<int> columns;
    for (const DrawCall* bar : drawnWith(canvas, Pen{1, color})) columns.push_back(bar->points[0].x);
    return columns;
  }
};

TEST_F(TrendsScreenTest, TheChartsMenuOpensItWithItsButtonsOnNinetyDays) {
  EXPECT_TRUE(t.shell.menu[IDM_TRENDS]);
  const RecordingCanvas canvas = open();
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_TRENDS);
  EXPECT_EQ(t.controls.visibleIds(), (std::vector<int>{1041, 1042, 1043, 1044}));
  // The chosen button underlined: "90 days" at x = 550, 75 wide.
  const std::vector<const DrawCall*> marks = drawnWith(canvas, Pen{2, {0, 0, 165}});
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->points, (std::vector<Point>{{556, 52}, {619, 52}}));
  t.app.applyMenuState(MenuState::MENU_LOGGED_OUT);
  EXPECT_FALSE(t.shell.menu[IDM_TRENDS]);
}

// No message box and no charts: a text says there is nothing in the range,
// and a longer range shows what there is.
TEST_F(TrendsScreenTest, ARangeWithoutRecordsSaysSoInPlaceOfTheCharts) {
  RecordingCanvas canvas = open();
  EXPECT_NE(canvas.findText("No records in the last 90 days."), nullptr);
  EXPECT_TRUE(drawnWith(canvas, kDefaultPen).size() == 1u) << "only the header line";
  EXPECT_TRUE(t.prompts.shown.empty());

  put("wykwag_all.txt", daysAgo(400) + ";70;25.71;\r\n");
  click(IDC_TRENDS_YEAR);
  EXPECT_NE(t.lastPaint.findText("No records in the last year."), nullptr);
  EXPECT_TRUE(weighings(t.lastPaint).empty());
  click(IDC_TRENDS_ALL);
  EXPECT_EQ(t.lastPaint.findText("No records yet."), nullptr);
  EXPECT_EQ(weighings(t.lastPaint).size(), 1u);
  EXPECT_NE(t.lastPaint.findText("Nothing eaten recorded in this range."), nullptr);
  EXPECT_TRUE(t.prompts.shown.empty());
}

// 30 days from 7.1.2009: x = 61 + (day - 7.1.) * 713 / 29. Weights 70, 71
// and 72 on an axis from 70 to 72, y from 230 up to 100.
TEST_F(TrendsScreenTest, WeighingsStandAtTheirCalendarDaysWithGapsBetween) {
  put("wykwag_all.txt", daysAgo(10) + ";70;25.71;\r\n" + daysAgo(9) + ";71;26.08;\r\n" + daysAgo(5) + ";72;26.44;\r\n");
  open();
  click(IDC_TRENDS_30_DAYS);
  EXPECT_EQ(weighings(t.lastPaint), (std::vector<Point>{{528, 230}, {553, 165}, {651, 100}}));
  // The trend through 70, 70.1 and 70.75.
  const std::vector<const DrawCall*> trend = drawnWith(t.lastPaint, Pen{2, kTrendColor});
  ASSERT_EQ(trend.size(), 1u);
  EXPECT_EQ(trend[0]->points, (std::vector<Point>{{528, 230}, {553, 224}, {651, 181}}));
  // BMI 25.8 for 1.65 m: 70.24 kg, a faint line at y = 230 - 0.24 * 65.
  const std::vector<const DrawCall*> bmi = drawnWith(t.lastPaint, Pen{1, kBmiColor});
  ASSERT_EQ(bmi.size(), 1u);
  EXPECT_EQ(bmi[0]->points, (std::vector<Point>{{56, 214}, {780, 214}}));
  EXPECT_EQ(textAtOrNone(t.lastPaint, 728, 201), "BMI 25.8");
  EXPECT_NE(t.lastPaint.findText("BMI limits"), nullptr);
  // Without a height there are no limits, and the legend does not name them.
  t.app.profile.height = "";
  t.lastPaint = t.paint();
  EXPECT_TRUE(drawnWith(t.lastPaint, Pen{1, kBmiColor}).empty());
  EXPECT_EQ(t.lastPaint.findText("BMI limits"), nullptr);
}

TEST_F(TrendsScreenTest, EatenAndBurnedBarsLeaveDaysWithoutARecordEmpty) {
  put("wykoda_all.txt", daysAgo(2) + ";2000.;80.;60.;250.;\r\n" + daysAgo(0) + ";2600.;90.;70.;260.;\r\n");
  put("erg_all.txt", daysAgo(1) + ";300.;\r\n");
  open();
  click(IDC_TRENDS_30_DAYS);
  // A day is 24.6 pixels: bars of 14 columns, drawn as 9 (the widest that
  // stays clear of the frame), centred on x(day).
  const std::vector<int> eaten = barColumns(t.lastPaint, kEatenColor);
  ASSERT_EQ(eaten.size(), 18u);
  EXPECT_EQ(eaten.front(), 725 - 4);  // 2 days ago: x = 725
  EXPECT_EQ(eaten.back(), 774 + 4);   // today: x = 774
  for (int x : eaten) EXPECT_TRUE(x <= 729 || x >= 770) << "a bar on the day without a record, at " << x;
  EXPECT_EQ(barColumns(t.lastPaint, kBurnedColor), (std::vector<int>{745, 746, 747, 748, 749, 750, 751, 752, 753}));
  // The 7-day average: 2000, then 2000 on the empty day, then 2300.
  const std::vector<const DrawCall*> average = drawnWith(t.lastPaint, Pen{2, {165, 40, 40}});
  ASSERT_EQ(average.size(), 1u);
  ASSERT_EQ(average[0]->points.size(), 3u);
  EXPECT_EQ(average[0]->points[0].y, average[0]->points[1].y);
  EXPECT_LT(average[0]->points[2].y, average[0]->points[1].y);
  EXPECT_NE(t.lastPaint.findText("The last 30 days: 3 days with a record, 2300 kcal eaten a day on average; too few "
                                 "weighings for a weight trend."),
            nullptr);
}

TEST_F(TrendsScreenTest, TheRequirementBandIsTheUsersLimitsWhileTheyAreActive) {
  put("wykoda_all.txt", daysAgo(3) + ";1000.;80.;60.;250.;\r\n" + daysAgo(1) + ";2900.;90.;70.;260.;\r\n");
  open();
  // The requirement for the woman of 30: 2400 to 2800, on an axis of 0 to
  // 3000, y from 368 up to 268.
  auto bandRows = [&] {
    std::vector<int> rows;
    for (const DrawCall* line : drawnWith(t.lastPaint, Pen{1, kNormColor})) rows.push_back(line->points[0].y);
    return rows;
  };
  t.lastPaint = t.paint();
  EXPECT_EQ(bandRows(), (std::vector<int>{288, 275}));
  t.app.limits.limitsActive = true;
  t.app.limits.kcalLow = 1500;
  t.app.limits.kcalHigh = 2100;
  t.lastPaint = t.paint();
  EXPECT_EQ(bandRows(), (std::vector<int>{318, 298}));
  // A profile without an age has no requirement: no band along the axis.
  t.app.limits.limitsActive = false;
  t.app.profile.age = "";
  t.lastPaint = t.paint();
  EXPECT_EQ(bandRows(), std::vector<int>{});
}

// Ten years, a record a day in each history with odd lines among them, in
// every range: nothing drawn lies outside the charts' frames.
TEST_F(TrendsScreenTest, DrawsNothingOutsideTheChartsFramesInAnyRange) {
  std::string eaten, weights, burned;
  for (int n = 3650; n >= -3; --n) {
    eaten += daysAgo(n) + ";" + std::to_string(1200 + (n * 37) % 2500) + ".;80.;60.;250.;\r\n";
    weights += daysAgo(n) + ";" + std::to_string(60 + (n * 13) % 40) + ";25.;\r\n";
    if (n % 3 == 0) burned += daysAgo(n) + ";" + std::to_string((n * 7) % 900) + ".;\r\n";
    if (n % 500 == 0) eaten += "odd\r\n" + daysAgo(n) + ";\r\n31.2.2009;1.;\r\n";
  }
  put("wykoda_all.txt", eaten);
  put("wykwag_all.txt", weights);
  put("erg_all.txt", burned);
  open();
  for (int button : {IDC_TRENDS_30_DAYS, IDC_TRENDS_90_DAYS, IDC_TRENDS_YEAR, IDC_TRENDS_ALL}) {
    click(button);
    const RecordingCanvas& canvas = t.lastPaint;
    ASSERT_FALSE(weighings(canvas).empty()) << button;
    for (const DrawCall& call : canvas.calls) {
      if (call.kind != DrawCall::Line && call.kind != DrawCall::Polyline) continue;
      if (call.points.front().y <= 52) continue;  // the header line and the button's mark
      for (const Point& p : call.points)
        EXPECT_TRUE(kWeightFrame.holds(p) || kEatenFrame.holds(p) || kBurnedFrame.holds(p))
            << button << ": (" << p.x << "," << p.y << ")";
    }
    // Texts within the window, at about 6 pixels a character.
    for (const DrawCall* text : canvas.texts())
      EXPECT_TRUE(text->x >= 0 && text->x + 6 * static_cast<int>(text->text.size()) <= 800 && text->y >= 0 &&
                  text->y < 520)
          << text->text;
  }
}

TEST_F(TrendsScreenTest, EveryPaintReadsTheHistoriesAgainAndDrawsWhatItCan) {
  put("wykwag_all.txt", daysAgo(3) + ";70;25.71;\r\n");
  open();
  EXPECT_EQ(weighings(t.paint()).size(), 1u);
  put("wykwag_all.txt", "rubbish\r\n" + daysAgo(3) + ";70;25.71;\r\n" + daysAgo(2) + ";;\r\nyesterday;71;\r\n" +
                            daysAgo(1) + ";71;26.08;");
  EXPECT_EQ(weighings(t.paint()).size(), 2u);
  put("wykwag_all.txt", "");
  EXPECT_NE(t.paint().findText("No records in the last 90 days."), nullptr);
}

// A history that cannot be read says so in its chart; the others are drawn.
TEST_F(TrendsScreenTest, AHistoryThatCannotBeReadIsNamedInItsChart) {
  put("wykwag_all.txt", daysAgo(3) + ";70;25.71;\r\n");
  put("wykoda_all.txt", daysAgo(3) + ";2000.;80.;60.;250.;\r\n");
  open();
  FaultyFileSystem faulty;
  faulty.failCall(FileCall::Read, 1);  // the weight history's, read first
  ScopedFileSystem use(faulty);
  const RecordingCanvas canvas = t.paint();
  EXPECT_NE(canvas.findText("wykwag_all.txt could not be read."), nullptr);
  EXPECT_EQ(canvas.findText("No weighing in this range."), nullptr);
  EXPECT_FALSE(barColumns(canvas, kEatenColor).empty());
  EXPECT_TRUE(t.prompts.shown.empty());
}

TEST_F(TrendsScreenTest, TheRangeChosenStaysWhenTheScreenIsShownAgain) {
  open();
  t.shell.log.clear();
  click(IDC_TRENDS_ALL);
  EXPECT_EQ(t.shell.log.front(), "repaintNow");
  t.app.menuCommand(IDM_WEIGHT_REPORTS);
  EXPECT_NE(open().findText("No records yet."), nullptr);
}

}  // namespace
}  // namespace qiv

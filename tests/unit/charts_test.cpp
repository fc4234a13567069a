// The charts: the history drawn as a line from x = 750 leftwards, the axes and
// norm lines, and the messages that send a chart without data to the start screen.
#include "history/charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text_file.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// normRows recognizes a norm line by this color together with a pen width of 1, so changing either
// in the drawing leaves it with no rows.
constexpr Color kGreen{0, 255, 0};
constexpr Color kWeightBlue{0, 0, 188};
constexpr Color kCalorieRed{255, 139, 137};
// The box text is compared whole, so its spelling and line break count. The parameter table keeps
// only the c_str() of this string, which therefore has to outlive the tests at namespace scope.
const std::string kNotEnough = "Not enought data to draw graph.\nNeed at least 3 savings (from 3 different days).";

// A logged-in woman of 30 with a medium life style and a directory of her own.
class Chart : public ::testing::Test {
 protected:
  // Google Test builds a new fixture for each test, so changes to the session, profile or limits
  // do not carry over. The user's directory is made here, ahead of the histories that put() writes
  // into it.
  Chart() {
    t.app.session.userName = "ann";
    t.app.profile = UserProfile{"30", "165", "women", "medium", "none"};
    putDirectory(t.dir + "ann");
  }
  std::string file(const std::string& name) const { return t.dir + "ann" + kPathSeparator + name; }
  // Lines go in oldest first, since the last line of a history is the newest entry of its chart.
  // ASSERT_TRUE needs a void function and on failure leaves only put(), so the calling test still
  // goes on.
  void put(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_TRUE(writeFileAtomic(file(name), text));
  }
  // The canvas holds the one paint after the command. If that paint gives way to the start screen,
  // the canvas still has the chart's axes although the session has already moved on.
  RecordingCanvas open(int menuCommand) {
    t.app.menuCommand(menuCommand);
    return t.paint();
  }
  // The 3-pixel data line.
  static std::vector<Point> dataLine(const RecordingCanvas& canvas) {
    // The pen width is needed because the frame of the axes is a Polyline too. The points come in
    // drawing order, the newest entry first.
    for (const DrawCall& call : canvas.calls)
      if (call.kind == DrawCall::Polyline && call.pen.width == 3) return call.points;
    // An empty result is how a test sees that no history was drawn.
    return {};
  }
  static std::vector<int> normRows(const RecordingCanvas& canvas) {
    std::vector<int> rows;
    for (const DrawCall* line : canvas.lines())
      if (line->pen == Pen{1, kGreen}) {
        // Norm lines end two pixels inside the frame, whose sides are x = 50 and x = 750. These
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(line->points.front().x, 52);
        EXPECT_EQ(line->points.back().x, 748);
        rows.push_back(line->points.front().y);
      }
    // The rows keep the drawing order, the low limit before the high one, and two equal limits
    // give the same row twice.
    return rows;
  }
  // The date labels: font 10 texts.
  static std::vector<DrawCall> dateLabels(const RecordingCanvas& canvas) {
    std::vector<DrawCall> labels;
    for (const DrawCall* text : canvas.texts())
      if (text->font == FontSpec{10, 0, false}) labels.push_back(*text);
    return labels;
  }

  TestApp t;
};

// The x of position i (0 the newest) and the row 450: the points of a line
// that has run out of entries.
std::vector<Point> withEmptyTail(std::vector<Point> points) {
  // Three given points continue at 750 - 105 = 645 and get 18 more down to x = 50, which makes 21.
  // With 21 given points x would start at 15, so nothing is added.
  for (int x = 750 - 35 * static_cast<int>(points.size()); x >= 50; x -= 35) points.push_back({x, 450});
  return points;
}

TEST_F(Chart, AWeightHistoryOfThreeEntriesRunsFromTheNewestAndDropsToTheAxis) {
  put("wykwag.txt", {"3.2.2009;70;22.85;", "4.2.2009;72.5;23.67;", "5.2.2009;90;29.38;"});
  const RecordingCanvas canvas = open(IDM_WEIGHT_CHART);

  // 90 * 1.666667 = 150.00003: ceil 151; 72.5 -> 121; 70 -> 117.
  EXPECT_EQ(dataLine(canvas), withEmptyTail({{750, 299}, {715, 329}, {680, 333}}));
  // A label sits 10 pixels left of its point and 15 above it: the point (715, 329) has its label
  // at (705, 314).
  const std::vector<DrawCall> labels = dateLabels(canvas);
  ASSERT_EQ(labels.size(), 2u) << "only the two older entries have labels";
  EXPECT_EQ(labels[0].text, "4.2");
  EXPECT_EQ((Point{labels[0].x, labels[0].y}), (Point{705, 314}));
  EXPECT_EQ(labels[1].text, "3.2");
  EXPECT_EQ((Point{labels[1].x, labels[1].y}), (Point{670, 318}));
  // This loop would also pass with no line drawn at all; the comparison of dataLine above has
  // ruled that out.
  for (const DrawCall& call : canvas.calls)
    if (call.kind == DrawCall::Polyline && call.pen.width == 3) {
      EXPECT_EQ(call.pen.color, kWeightBlue);
    }
  EXPECT_TRUE(normRows(canvas).empty()) << "the weight chart has no norms";
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_WEIGHT_CHART);
  EXPECT_TRUE(t.prompts.shown.empty());
}

// The expected row is 450 less the height rounded up, where the chart's maximum is about 300
// pixels high: 2000 of 4800 kcal is 125 pixels, row 325. Values above the maximum are cut to it,
// while negative ones go on below the axis.
TEST(ChartValue, ReadsItsFieldAndClampsAtTheMaximumOnly) {
  struct Case {
    ScreenId chart;
    const char* line;
    int y;
  };
  // The calorie chart takes five characters of its field: 2000.9 is read as 2000, 125 pixels,
  // where the whole number would give 125.06 and so 126. The protein chart reads 100.25 whole:
  // 125.31 becomes 126, row 324.
  const Case cases[] = {
      {ScreenId::SCREEN_WEIGHT_CHART, "5.2.2009;180;55.55;", 149},  // 180 * 1.666667 = 300.00006: ceil 301
      {ScreenId::SCREEN_WEIGHT_CHART, "5.2.2009;200;61.73;", 149},  // above the maximum: as 180
      {ScreenId::SCREEN_CALORIE_CHART, "5.2.2009;2000;80;70;300;", 325},
      {ScreenId::SCREEN_CALORIE_CHART, "5.2.2009;2000.9;80;70;300;", 325},  // five characters: 2000.
      {ScreenId::SCREEN_CALORIE_CHART, "5.2.2009;-400;0;0;0;", 475},   // below the axis
      {ScreenId::SCREEN_PROTEIN_CHART, "5.2.2009;2000;0;70;300;", 450},
      {ScreenId::SCREEN_PROTEIN_CHART, "5.2.2009;2000;100.25;70;300;", 324},  // the whole field
      {ScreenId::SCREEN_FAT_CHART, "5.2.2009;2000;80;70;300;", 362},
      {ScreenId::SCREEN_CARB_CHART, "5.2.2009;2000;80;70;300;", 412},
      {ScreenId::SCREEN_CARB_CHART, "5.2.2009;2000;80;70;3000", 150},  // the last field without ";"
      {ScreenId::SCREEN_FAT_CHART, "5.2.2009;2000", 450},              // no such field
      {ScreenId::SCREEN_CALORIE_CHART, "1;99", 450},                   // shorter than 5 characters
      {ScreenId::SCREEN_CALORIE_CHART, "5.2.2009;abc;", 450},          // no number
      {ScreenId::SCREEN_PROTEIN_CHART, "5.2.2009;0;-1e38;0;0;", 1 << 27},  // far below: at the edge of the coordinates
  };
  for (const Case& c : cases) {
    const ChartRow& chart = *chartOf(c.chart);
    const HistoryRecord record = readHistoryRecord(c.line);
    const WeightFields weight = WeightFields::of(record);
    const EatenFields eaten = EatenFields::of(record);
    // A chart row points to a member of either the weight fields or the eaten fields; a null
    // weight pointer selects the eaten ones. That is why both are prepared from the same line.
    const ChartEntry entry{c.line, chart.weight ? weight.*chart.weight : eaten.*chart.eaten};
    EXPECT_EQ(chartY(chart, chartValue(chart, entry)), c.y) << c.line;
  }
}

// Converting an infinite double to int is undefined in C++, so the height has to be bounded before
// it becomes a coordinate. Minus infinity ends far below the axis, while plus infinity is cut to
// 4800 kcal, 300 pixels above row 450.
TEST(ChartY, KeepsNormsBeyondAnyNumberAtTheEdgeOfTheCoordinates) {
  const ChartRow& chart = *chartOf(ScreenId::SCREEN_CALORIE_CHART);
  EXPECT_EQ(chartY(chart, -HUGE_VAL), 1 << 27);
  EXPECT_EQ(chartY(chart, HUGE_VAL), 150);  // the maximum
}

// The label is the text before the second dot, with no check that it is a date. In "5.2;70;22.85;"
// that dot is the one inside 22.85, so the label runs on into later fields. A line as short as
// "5.2." gives a single space, not an empty text.
TEST(DateLabel, IsTheDayAndMonthOfTheLine) {
  EXPECT_EQ(dateLabel("5.2.2009;70;22.85;"), "5.2");
  EXPECT_EQ(dateLabel("15.12.2009;70;22.85;"), "15.12");
  EXPECT_EQ(dateLabel("5.2;70;22.85;"), "5.2;70;22");
  EXPECT_EQ(dateLabel("garbage;70;"), "garbage;70;");
  EXPECT_EQ(dateLabel("5.2."), " ");
}

TEST_F(Chart, ShortFirstLinesStillLeaveTheThirdAsTheNewestEntry) {
  put("wykoda.txt", {"", "1.2", "5.2.2009;2000;80;70;300;"});
  const RecordingCanvas canvas = open(IDM_CALORIE_CHART);
  EXPECT_TRUE(t.prompts.shown.empty());
  // The blank and the short line keep their positions and lie on the axis. Row 450 is also that of
  // the empty tail, so only the two labels checked below show that they count as entries.
  EXPECT_EQ(dataLine(canvas), withEmptyTail({{750, 325}, {715, 450}, {680, 450}}));
  const std::vector<DrawCall> labels = dateLabels(canvas);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, " ");
  EXPECT_EQ(labels[1].text, " ");
}

// With 21 entries every position is taken, the last at 750 - 35 * 20 = 50, and no tail along the
// axis follows.
TEST_F(Chart, TwentyOneEntriesAreAllDrawnTheOldestAtTheLeftWithItsLabel) {
  std::vector<std::string> lines;
  // Each day has its own calories, so a reversed or shifted order would show in the end points.
  for (int day = 1; day <= 21; ++day)
    lines.push_back(std::to_string(day) + ".1.2009;" + std::to_string(1500 + 50 * day) + ";80;70;300;");
  put("wykoda.txt", lines);
  const RecordingCanvas canvas = open(IDM_CALORIE_CHART);

  const std::vector<Point> points = dataLine(canvas);
  ASSERT_EQ(points.size(), 21u);
  EXPECT_EQ(points.front(), (Point{750, 450 - 160}));  // 2550 kcal: 159.375 -> 160
  EXPECT_EQ(points.back(), (Point{50, 450 - 97}));     // 1550 kcal: 96.875 -> 97
  const std::vector<DrawCall> labels = dateLabels(canvas);
  // One label fewer than points, as the newest entry has none. The oldest is at x = 50, so its
  // label starts at 40.
  ASSERT_EQ(labels.size(), 20u);
  EXPECT_EQ(labels.back().text, "1.1");
  EXPECT_EQ(labels.back().x, 40);
  for (const DrawCall& call : canvas.calls)
    if (call.kind == DrawCall::Polyline && call.pen.width == 3) {
      EXPECT_EQ(call.pen.color, kCalorieRed);
    }
}

// Twelve value labels share the 300 pixels, 25 to each, so their step is a twelfth of the maximum:
// 180 / 12 = 15 kg, 4800 / 12 = 400 kcal. They run from the maximum down and stop one step above
// zero, from y = 145 to 145 + 11 * 25 = 420.
TEST_F(Chart, TheAxesOfEveryChart) {
  struct Case {
    int menuCommand;
    const char* unit;
    int labelX;
    std::vector<std::string> valueLabels;  // first, second and last
  };
  const Case cases[] = {{IDM_WEIGHT_CHART, "weight[kg]", 34, {"180", "165", "15"}},
                        {IDM_CALORIE_CHART, "[kcal]", 27, {"4800", "4400", "400"}},
                        {IDM_PROTEIN_CHART, "[g]", 27, {"240", "220", "20"}},
                        {IDM_FAT_CHART, "[g]", 27, {"240", "220", "20"}},
                        {IDM_CARB_CHART, "[g]", 27, {"2400", "2200", "200"}}};
  // Both histories need three entries, or a chart would open a message and give way to the start
  // screen. The values do not matter to the axes.
  put("wykwag.txt", {"3.2.2009;70;22.85;", "4.2.2009;72.5;23.67;", "5.2.2009;90;29.38;"});
  put("wykoda.txt", {"3.2.2009;1;1;1;1;", "4.2.2009;1;1;1;1;", "5.2.2009;1;1;1;1;"});
  for (const Case& c : cases) {
    const RecordingCanvas canvas = open(c.menuCommand);
    const DrawCall* unit = canvas.findText(c.unit);
    ASSERT_TRUE(unit) << c.unit;
    EXPECT_EQ((Point{unit->x, unit->y}), (Point{10, 75}));
    std::vector<std::string> values;
    std::vector<Point> valuePlaces, timePlaces;
    std::vector<std::string> times;
    for (const DrawCall* text : canvas.texts())
      if (text->font == FontSpec{11, 0, false}) {
        // Value and time labels share a font, so the row 458, just below the axis at 450, tells
        // them apart.
        if (text->y == 458) {
          times.push_back(text->text);
          timePlaces.push_back({text->x, text->y});
        } else {
          values.push_back(text->text);
          valuePlaces.push_back({text->x, text->y});
        }
      }
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ((std::vector<std::string>{values[0], values[1], values[11]}), c.valueLabels);
    EXPECT_EQ(valuePlaces[0], (Point{c.labelX, 145}));
    EXPECT_EQ(valuePlaces[11], (Point{c.labelX, 420}));
    // Time labels count entries back from the newest, 20 at the left end and 0 at the right, each
    // drawn 3 pixels left of its position: 50 gives 47.
    ASSERT_EQ(times.size(), 21u);
    EXPECT_EQ(times.front(), "20");
    EXPECT_EQ(timePlaces.front(), (Point{47, 458}));
    EXPECT_EQ(times.back(), "0");
    EXPECT_EQ(timePlaces.back(), (Point{747, 458}));

    int grid = 0;
    // Only the sum is checked: 12 lines for the value labels and 19 for the positions strictly
    // inside the frame, since the outer two of the 21 lie on its sides.
    for (const DrawCall* line : canvas.lines()) grid += line->pen == Pen{1, {160, 160, 160}};
    EXPECT_EQ(grid, 12 + 19);
    // One open polyline goes down the left side, along the axis and up the right side, with no top
    // edge. The comparison demands exactly this order of points.
    const std::vector<Point> frame = {{50, 100}, {50, 450}, {750, 450}, {750, 100}};
    int frames = 0;
    for (const DrawCall& call : canvas.calls) frames += call.kind == DrawCall::Polyline && call.points == frame;
    EXPECT_EQ(frames, 1);
  }
}

// Active limits replace the requirement of the profile, which would put the calorie lines at rows
// 300 and 275. A limit above the maximum is drawn at the maximum, not outside the frame.
TEST_F(Chart, NormLinesAreTheActiveLimits) {
  put("wykoda.txt", {"3.2.2009;1;1;1;1;", "4.2.2009;1;1;1;1;", "5.2.2009;1;1;1;1;"});
  t.app.limits.limitsActive = true;
  t.app.limits.kcalLow = 1500;
  t.app.limits.kcalHigh = 6000;  // above the chart: at its maximum
  t.app.limits.carbLow = 200;
  t.app.limits.carbHigh = 300;
  EXPECT_EQ(normRows(open(IDM_CALORIE_CHART)), (std::vector<int>{356, 150}));  // 93.75 -> 94
  EXPECT_EQ(normRows(open(IDM_CARB_CHART)), (std::vector<int>{425, 412}));     // 25, 37.5 -> 38
}

TEST_F(Chart, NormLinesAreOtherwiseTheRequirementOfTheProfileAtEachPaint) {
  put("wykoda.txt", {"3.2.2009;1;1;1;1;", "4.2.2009;1;1;1;1;", "5.2.2009;1;1;1;1;"});
  // A woman of 30, medium: 2400-2800 kcal, 80 g proteins, 80-110 g fat.
  EXPECT_EQ(normRows(open(IDM_CALORIE_CHART)), (std::vector<int>{300, 275}));
  // A requirement with a single figure still draws two lines, one over the other: 80 of 240 g is
  // 100 pixels, so row 350 comes twice.
  EXPECT_EQ(normRows(open(IDM_PROTEIN_CHART)), (std::vector<int>{350, 350}));
  EXPECT_EQ(normRows(open(IDM_FAT_CHART)), (std::vector<int>{350, 312}));  // 100, 137.5 -> 138
  // The profile changes while the chart is shown: the next paint follows it.
  t.app.profile.age = "70";  // 2100-2300 kcal
  t.app.menuCommand(IDM_CALORIE_CHART);
  EXPECT_EQ(normRows(t.paint()), (std::vector<int>{318, 306}));  // 131.25 -> 132, 143.75 -> 144
}

// With missing set the file is not written at all, while no lines without it mean an empty file.
// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct NoData {
  const char* name;
  int menuCommand;
  const char* file;
  bool missing;
  std::vector<std::string> lines;
  const char* text;
  const char* caption;
};

class ChartWithoutData : public Chart, public ::testing::WithParamInterface<NoData> {};

// One paint finds too little data, shows a single box, changes the screen and asks for an
// invalidation. The second t.paint() stands for the paint that the window then gets.
TEST_P(ChartWithoutData, SaysSoAndGivesWayToTheStartScreen) {
  const NoData& c = GetParam();
  if (!c.missing) put(c.file, c.lines);
  const RecordingCanvas given = open(c.menuCommand);
  EXPECT_TRUE(given.findText("20")) << "the paint that gives way draws the chart's axes";

  ASSERT_EQ(t.prompts.shown.size(), 1u);
  const PromptRecord& box = t.prompts.shown[0];
  EXPECT_EQ(box.text, c.text);
  EXPECT_EQ(box.caption, c.caption);
  EXPECT_EQ(box.buttons, PromptButtons::Ok);
  EXPECT_EQ(box.owner, PromptOwner::None);
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
  // Not painted inside the chart's paint, which would show over it: the
  // window is invalidated once the chart's paint is over, and the next paint
  // is the start screen.
  EXPECT_EQ(std::count(t.shell.log.begin(), t.shell.log.end(), "repaintNow"), 0) << "a paint inside the chart's";
  EXPECT_EQ(t.shell.log.back(), "invalidateAfterPaint");
  const RecordingCanvas next = t.paint();
  ASSERT_FALSE(next.calls.empty());
  EXPECT_EQ(next.calls.front().text, "TLO");
  EXPECT_EQ(t.prompts.shown.size(), 1u) << "the start screen says something";
  EXPECT_TRUE(pathExists(file(c.file))) << "the history is created";
}

// A missing or empty file gets the "Caution" box, too few entries the "ATTENTION" box. The number
// of lines alone is not enough: four blank lines get the same message as two entries.
INSTANTIATE_TEST_SUITE_P(
    Chart, ChartWithoutData,
    ::testing::Values(
        NoData{"WeightMissing", IDM_WEIGHT_CHART, "wykwag.txt", true, {}, "No datas to draw this chart", "Caution"},
        NoData{"CaloriesMissing", IDM_CALORIE_CHART, "wykoda.txt", true, {}, "No data to draw this chart", "Caution"},
        NoData{"CarbsEmpty", IDM_CARB_CHART, "wykoda.txt", false, {}, "No data to draw this chart", "Caution"},
        NoData{"OnlyTheSecondLine", IDM_WEIGHT_CHART, "wykwag.txt", false, {"", "5.2.2009;70;22.85;"},
               kNotEnough.c_str(), "ATTENTION"},
        NoData{"TwoEntries", IDM_FAT_CHART, "wykoda.txt", false, {"4.2.2009;1;1;1;1;", "5.2.2009;1;1;1;1;"},
               kNotEnough.c_str(), "ATTENTION"},
        NoData{"OnlyBlankLines", IDM_PROTEIN_CHART, "wykoda.txt", false, {"", "", "", ""}, kNotEnough.c_str(),
               "ATTENTION"}),
    [](const ::testing::TestParamInfo<NoData>& info) { return std::string(info.param.name); });

// The commands are grayed then, but the window procedure still takes them.
TEST_F(Chart, NobodyLoggedInDrawsTheEmptyChartAndReadsNoHistory) {
  // The fixture has logged a user in, so the name is cleared before the command. Unlike a user
  // without data, nobody gets a message, and the chart stays the current screen.
  t.app.session.userName.clear();
  const RecordingCanvas canvas = open(IDM_CALORIE_CHART);
  EXPECT_TRUE(t.prompts.shown.empty());
  EXPECT_TRUE(dataLine(canvas).empty());
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_CALORIE_CHART);
  EXPECT_FALSE(pathExists(t.path("wykoda.txt")));
}

TEST_F(Chart, ARepaintWhileTheMessageIsOpenOpensNoSecondOne) {
  int repaints = 0;
  // The callback paints while the box is open. If such a paint opened a box of its own, the
  // callback would run inside itself; the counter ends that after three paints, so a failure shows
  // as a wrong count and not as endless recursion.
  t.prompts.whileOpen = [&] {
    if (repaints++ < 3) t.paint();
  };
  open(IDM_WEIGHT_CHART);
  EXPECT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
}

}  // namespace
}  // namespace qiv

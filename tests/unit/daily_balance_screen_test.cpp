/*
 * Checks the daily balance screen through what it draws and what it leaves on disk. A test usually
 * writes the day's totals and exchange figures into the user's files, paints onto a recording
 * canvas, then looks up texts, lines and pens by exact coordinates. The fixture opens the screen,
 * and the parameterised suites derive from it to run one body over a table of energy totals or of
 * histories. Painting rereads the files and can also rewrite them, so a file has to be put before
 * the paint that should show it.
 */
#include "diary/daily_balance_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text_file.h"
#include "food/day_store.h"
#include "support/canvas_queries.h"
#include "support/faulty_file_system.h"
#include "support/logged_in_test.h"

namespace qiv {
namespace {

// Apart from the axis colour these tell where a total lies: kNorm strictly between the bounds,
// kTolerance on a bound or close outside it, kGrey further off, kRed when the value is beyond the
// scale.
constexpr Color kAxis{79, 79, 79}, kNorm{0, 205, 0}, kTolerance{229, 171, 31}, kGrey{205, 205, 205},
    kRed{255, 0, 0};
constexpr FontSpec kScaleFont{12, 0, false}, kTickFont{10, 0, true}, kExchangeFont{12, kBold, false};
// The y of the four scales. Markers, bands and arrows are looked up relative to these, so a
// marker's shaft on the energy scale runs from y = 80 to y = 110.
constexpr int kEnergyAxis = 110, kProteinAxis = 240, kFatAxis = 370, kCarbAxis = 500;
constexpr int kCarbExchangesX = 370, kProteinFatExchangesX = 556;

// A child of five: 1400-1700 kcal, proteins 50, fat 50-60, carbohydrates 196-238.
const UserProfile kChild{"5", "110", "women", "low", "none"};
// A child of three has no requirement: every bound is 0.
const UserProfile kToddler{"3", "95", "women", "low", "none"};

// A logged-in user on screen 12, today 5.2.2009.
class DailyBalanceScreen : public LoggedInTest {
 protected:
  DailyBalanceScreen() {
    t.app.profile = kChild;
    // Command 233 chooses the screen under test; choosing it again also lets a failed day change
    // be reported once more.
    t.app.menuCommand(233);
  }
  // The longest history the tests build is 21 records, 542 bytes, so the limit of 4096 never cuts
  // a text that is compared.
  std::string file(const std::string& name) const { return readFileStart(userFilePath(t.app.session, name), 4096); }
  bool exists(const std::string& name) const { return pathExists(userFilePath(t.app.session, name)); }
  // Returns nothing because ASSERT_TRUE can only be used in a function returning void.
  void put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(writeFileAtomic(userFilePath(t.app.session, name), bytes));
  }
  // Today's balance with these four totals.
  void eaten(const std::string& kcal, const std::string& protein, const std::string& fat, const std::string& carb) {
    // The first line must be today's date, or the paint would take the totals for another day's
    // and start the balance anew.
    put("bilans.ASC", joinLines({"5.2.2009", kcal, protein, fat, carb}));
  }
};

// The text drawn at (x, y), which must have the colour of `ink`.
std::string textIn(const RecordingCanvas& canvas, int x, int y, Ink ink) {
  const DrawCall* call = textAt(canvas, x, y);
  if (!call) return "<none>";
  EXPECT_EQ(call->ink, ink) << call->text;
  return call->text;
}

// The marker's shaft: the line from (x, A - 30) down to the axis.
struct Marker {
  // Stays -1 when no shaft was found, which is how an out-of-scale value shows up in the tests.
  int x = -1;
  Pen pen;
};

// Recognises the shaft by its shape: vertical, starting 30 above the axis and ending on it. Scale
// ticks run from 5 below to 5 above, and the upright stroke of the red arrow stops 10 above the
// axis, so neither is taken for a marker.
Marker markerOn(const RecordingCanvas& canvas, int axisY) {
  Marker found;
  for (const DrawCall* call : canvas.lines())
    if (call->points[0].y == axisY - 30 && call->points[1].y == axisY && call->points[0].x == call->points[1].x) {
      // x still being -1 means this is the first match; a second shaft on the same axis fails the
      // test.
      EXPECT_EQ(found.x, -1) << "two markers on the axis at y = " << axisY;
      found = {call->points[0].x, call->pen};
    }
  return found;
}

// The direction counts: a line drawn from `to` to `from` does not match, so expectations must name
// the end points in drawing order.
bool hasLine(const RecordingCanvas& canvas, Point from, Point to, Pen pen) {
  for (const DrawCall* call : canvas.lines())
    if (call->points[0] == from && call->points[1] == to && call->pen == pen) return true;
  return false;
}

TEST_F(DailyBalanceScreen, AnEmptyDayPutsEveryMarkerAtZeroAndTheEnergyShortfallInTheVerdict) {
  // No balance was put beforehand, so the totals count as 0: 0 - 1400 gives the verdict "-1400."
  // and the markers stand at x = 50, the left end of the scales.
  const RecordingCanvas canvas = t.paint();
  for (int axis : {kEnergyAxis, kProteinAxis, kFatAxis, kCarbAxis}) EXPECT_EQ(markerOn(canvas, axis).x, 50) << axis;
  EXPECT_EQ(markerOn(canvas, kEnergyAxis).pen, (Pen{1, kGrey}));
  EXPECT_EQ(textIn(canvas, 210, 145, Ink::Text), "-1400.");
  EXPECT_EQ(textIn(canvas, kCarbExchangesX, 23, Ink::Exchange), "0");
  EXPECT_EQ(textIn(canvas, kProteinFatExchangesX, 23, Ink::Exchange), "0");
  for (const char* name : {"bilans.ASC", "z1.ASC", "z2.ASC"}) EXPECT_TRUE(exists(name)) << name;
  EXPECT_TRUE(t.controls.visible(165));
}

TEST_F(DailyBalanceScreen, AHugeNegativeTotalPutsItsMarkerFarLeftOfTheWindow) {
  // At 10 kcal a pixel this position is far outside the range of int, so the expected x is a fixed
  // limit, -134217728, and not the result of the scale.
  eaten("-1e33", "0", "0", "0");
  EXPECT_EQ(markerOn(t.paint(), kEnergyAxis).x, -(1 << 27));
}

// A total edited by hand beyond single precision shows as it stands, with no
// difference ("+inf") to tell beside it.
TEST_F(DailyBalanceScreen, ATotalBeyondSinglePrecisionHasNoVerdict) {
  // 1e400 is too large even for a double and -1e39 is below the lowest float, about -3.4e38. The
  // fat and carbohydrate totals are ordinary, showing that a verdict is dropped for its own scale
  // only.
  eaten("1e400", "-1e39", "55.", "200.");
  const RecordingCanvas canvas = t.paint();
  EXPECT_EQ(textIn(canvas, 118, 145, Ink::Text), "1e400");
  EXPECT_EQ(textIn(canvas, 210, 145, Ink::Text), "<none>");
  EXPECT_EQ(textIn(canvas, 210, 270, Ink::Text), "<none>");
  EXPECT_EQ(textIn(canvas, 210, 402, Ink::Text), "NORM");
  EXPECT_EQ(textIn(canvas, 210, 530, Ink::Text), "NORM");
}

TEST_F(DailyBalanceScreen, DrawsTheFrameExchangesAndEveryScaleAtItsPlace) {
  eaten("1540.5", "45.", "55.25", "210.");
  put("z1.ASC", "21.05");
  put("z2.ASC", "5.7e-002");
  const RecordingCanvas canvas = t.paint();
  EXPECT_EQ(canvas.calls[0].text, "BILANS");
  EXPECT_TRUE(hasLine(canvas, {5, 45}, {695, 45}, kDefaultPen));
  const DrawCall* title = canvas.findText("Daily balance");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 10);
  EXPECT_EQ(title->y, 23);
  struct Expected {
    int x, y;
    const char* text;
  };
  // The exchange figures appear exactly as stored, "5.7e-002" included; they are not parsed and
  // formatted again.
  for (const Expected& e : {Expected{220, 23, "Factors +/- 0.1"}, Expected{310, 23, "Carb Exch: "},
                            Expected{kCarbExchangesX, 23, "21.05"}, Expected{460, 23, "Protein-Fat Exch: "},
                            Expected{kProteinFatExchangesX, 23, "5.7e-002"}}) {
    EXPECT_EQ(textIn(canvas, e.x, e.y, Ink::Exchange), e.text);
    EXPECT_EQ(textAt(canvas, e.x, e.y)->font, kExchangeFont) << e.text;
  }

  // One scale of the screen: the y of its axis, legend and text line, the x of the stored total,
  // and the expected texts.
  struct Row {
    int axis, legendY, textY, storedX;
    std::vector<std::pair<int, std::string>> ticks;  // label x, label
    const char* legend;
    const char* label;
    const char* stored;
    const char* verdict;
  };
  // The ticks give the scales: 100 pixels are 1000 kcal, 40 g of protein or fat, or 200 g of
  // carbohydrates. Labels start 5 to 10 pixels left of their tick. Protein is the one total
  // outside its bounds, 45 - 50 = -5; 1540.5, 55.25 and 210 lie within theirs.
  const Row rows[] = {
      {110, 75, 145, 118, {{140, "1000"}, {240, "2000"}, {340, "3000"}, {440, "4000"}, {540, "5000"}, {640, "6000"}},
       "RANGE +/- 100kcal", "eaten[kcal]", "1540.5", "NORM"},
      {240, 205, 270, 110, {{145, "40"}, {245, "80"}, {344, "120"}, {444, "160"}, {544, "200"}, {644, "240"}},
       "RANGE +/- 8g", "eaten[g]", "45.", "-5."},
      {370, 335, 402, 110, {{145, "40"}, {245, "80"}, {344, "120"}, {444, "160"}, {544, "200"}, {644, "240"}},
       "RANGE +/- 8g", "eaten[g]", "55.25", "NORM"},
      {500, 463, 530, 110, {{144, "200"}, {244, "400"}, {343, "600"}, {443, "800"}, {543, "1000"}, {643, "1200"}},
       "RANGE +/- 20g", "eaten[g]", "210.", "NORM"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.axis);
    EXPECT_TRUE(hasLine(canvas, {50, r.axis}, {750, r.axis}, {3, kAxis}));
    // The two end ticks are drawn with a pen of width 3, the inner ones from x = 150 to 650 with
    // width 2.
    for (int x : {50, 750}) EXPECT_TRUE(hasLine(canvas, {x, r.axis + 5}, {x, r.axis - 5}, {3, kAxis})) << x;
    for (int x = 150; x <= 650; x += 100) EXPECT_TRUE(hasLine(canvas, {x, r.axis + 5}, {x, r.axis - 5}, {2, kAxis}));
    for (const auto& [x, label] : r.ticks) {
      EXPECT_EQ(textIn(canvas, x, r.axis + 7, Ink::Text), label);
      EXPECT_EQ(textAt(canvas, x, r.axis + 7)->font, kTickFont);
    }
    EXPECT_TRUE(hasLine(canvas, {50, r.legendY}, {60, r.legendY}, {3, kNorm}));
    EXPECT_EQ(textIn(canvas, 65, r.legendY - 5, Ink::Norm), "NORM");
    EXPECT_TRUE(hasLine(canvas, {110, r.legendY}, {120, r.legendY}, {1, kTolerance}));
    EXPECT_EQ(textIn(canvas, 125, r.legendY - 5, Ink::Tolerance), r.legend);
    EXPECT_EQ(textIn(canvas, 60, r.textY, Ink::Text), r.label);
    EXPECT_EQ(textIn(canvas, r.storedX, r.textY, Ink::Text), r.stored);
    EXPECT_EQ(textIn(canvas, 160, r.textY, Ink::Text), "balance:");
    EXPECT_EQ(textIn(canvas, 210, r.textY, Ink::Text), r.verdict);
    EXPECT_EQ(textAt(canvas, 210, r.textY)->font, kScaleFont);
  }
  // The bands of the energy scale, 1400 to 1700 kcal with 10 pixels beside,
  // and the marker at 1540.5 kcal: x = 204, its head from x = 199 to 209.
  EXPECT_TRUE(hasLine(canvas, {190, 110}, {220, 110}, {5, kNorm}));
  EXPECT_TRUE(hasLine(canvas, {180, 110}, {190, 110}, {1, kTolerance}));
  EXPECT_TRUE(hasLine(canvas, {220, 110}, {230, 110}, {1, kTolerance}));
  // Both strokes of the head start at the tip on the axis and go up 10 pixels. 1540.5 is strictly
  // inside the bounds, hence the kNorm pen of width 3 for head and shaft alike.
  EXPECT_TRUE(hasLine(canvas, {204, 110}, {199, 100}, {3, kNorm}));
  EXPECT_TRUE(hasLine(canvas, {204, 110}, {209, 100}, {3, kNorm}));
  EXPECT_TRUE(hasLine(canvas, {204, 80}, {204, 110}, {3, kNorm}));
}

// Energy against 1400-1700 kcal: the marker's place and pen, the verdict.
struct EnergyCase {
  const char* stored;
  int markerX;  // -1: out of scale
  // Not compared when markerX is -1, since no marker is drawn then.
  Pen pen;
  // The signed distance to the nearer bound, or "NORM" when the total is on or between the bounds.
  const char* verdict;
};

class EnergyMarker : public DailyBalanceScreen, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyMarker, TakesThePenOfItsBandAndTheVerdictOfItsDistance) {
  const EnergyCase& c = GetParam();
  eaten(c.stored, "0", "0", "0");
  const RecordingCanvas canvas = t.paint();
  const Marker marker = markerOn(canvas, kEnergyAxis);
  EXPECT_EQ(marker.x, c.markerX);
  if (c.markerX >= 0) {
    EXPECT_EQ(marker.pen, c.pen);
  }
  EXPECT_EQ(textIn(canvas, 210, 145, Ink::Text), c.verdict);
  // The red arrow and its text must appear exactly when the marker is missing, so both directions
  // are checked for each case.
  const bool outOfScale = c.markerX < 0;
  EXPECT_EQ(canvas.findText("OUT OF SCALE") != nullptr, outOfScale);
  EXPECT_EQ(hasLine(canvas, {750, 90}, {700, 90}, {3, kRed}), outOfScale);
  if (outOfScale) {
    EXPECT_EQ(textIn(canvas, 650, 75, Ink::OutOfScale), "OUT OF SCALE");
    // The pairs name the end point first: the head's two slanting strokes run back from the tip at
    // (750, 90), and the third goes down from (750, 80) to (750, 100).
    for (auto [to, from] : {std::pair<Point, Point>{{730, 80}, {750, 90}}, {{730, 100}, {750, 90}},
                            {{750, 100}, {750, 80}}})
      EXPECT_TRUE(hasLine(canvas, from, to, {3, kRed}));
  }
}

// x is trunc(kcal / 10 + 50): 1299 gives 179.9, so 179. Pen and verdict treat the bounds
// differently: 1400 and 1700 read "NORM" but take the orange pen. Verdicts count from the bound,
// 1801.5 - 1700 = +101.5. 7000 lands on the scale's end at 750, and 7000.5 is already beyond it.
// Text that is no number, "abc", counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Bands, EnergyMarker,
    ::testing::Values(EnergyCase{"1299", 179, {1, kGrey}, "-101."}, EnergyCase{"1300", 180, {2, kTolerance}, "-100."},
                      EnergyCase{"1400", 190, {2, kTolerance}, "NORM"}, EnergyCase{"1500", 200, {3, kNorm}, "NORM"},
                      EnergyCase{"1700", 220, {2, kTolerance}, "NORM"},
                      EnergyCase{"1800", 230, {2, kTolerance}, "+100."},
                      EnergyCase{"1801.5", 230, {1, kGrey}, "+101.5"}, EnergyCase{"7000", 750, {1, kGrey}, "+5300."},
                      EnergyCase{"7000.5", -1, {}, "+5300.5"}, EnergyCase{"abc", 50, {1, kGrey}, "-1400."}));

TEST_F(DailyBalanceScreen, ProteinsEightGramsBelowTheBoundEndTheOrangeBandAndTenBelowAreStillOrange) {
  // 42 g gives 42 * 2.5 + 50 = 155, the very start of the drawn band.
  eaten("0", "42", "0", "0");
  RecordingCanvas canvas = t.paint();
  // Lower bound 50 g: the band runs from trunc(50 * 2.5 + 50 - 20) = 155 to 175.
  EXPECT_TRUE(hasLine(canvas, {155, kProteinAxis}, {175, kProteinAxis}, {1, kTolerance}));
  EXPECT_EQ(markerOn(canvas, kProteinAxis).x, 155);
  EXPECT_EQ(markerOn(canvas, kProteinAxis).pen, (Pen{2, kTolerance}));

  // 40 g stands at x = 150, left of the drawn band, yet keeps its pen: the pen's limit is 10 g
  // from the bound while the band is drawn 8 g wide.
  eaten("0", "40", "0", "0");
  canvas = t.paint();
  EXPECT_EQ(markerOn(canvas, kProteinAxis).pen, (Pen{2, kTolerance}));
  eaten("0", "39.9", "0", "0");
  canvas = t.paint();
  EXPECT_EQ(markerOn(canvas, kProteinAxis).pen, (Pen{1, kGrey}));
}

TEST_F(DailyBalanceScreen, TheLastValuesOnEachNutrientScaleAreDrawnAndAboveThemTheRedArrow) {
  // 280 * 2.5 + 50 and 1400 * 0.5 + 50 both give 750, the last pixel of the scale; 280.5 g of fat
  // would lie past it.
  eaten("0", "280", "280.5", "1400");
  const RecordingCanvas canvas = t.paint();
  EXPECT_EQ(markerOn(canvas, kProteinAxis).x, 750);
  EXPECT_EQ(markerOn(canvas, kFatAxis).x, -1);
  EXPECT_TRUE(hasLine(canvas, {750, kFatAxis - 20}, {700, kFatAxis - 20}, {3, kRed}));
  EXPECT_EQ(textIn(canvas, 650, kFatAxis - 35, Ink::OutOfScale), "OUT OF SCALE");
  EXPECT_EQ(markerOn(canvas, kCarbAxis).x, 750);
}

TEST_F(DailyBalanceScreen, WithEveryBoundZeroTheBandsCollapseAtZeroAndEveryValueIsAbove) {
  t.app.profile = kToddler;
  // With both bounds at 0 the tolerance still applies: 100 kcal and 10 g of carbohydrates are just
  // within it, 10.5 g of protein is not. The fat total of 0 equals both bounds, so it reads "NORM"
  // with the tolerance pen.
  eaten("100", "10.5", "0", "10");
  const RecordingCanvas canvas = t.paint();
  EXPECT_TRUE(hasLine(canvas, {50, kEnergyAxis}, {50, kEnergyAxis}, {5, kNorm}));
  EXPECT_TRUE(hasLine(canvas, {40, kEnergyAxis}, {50, kEnergyAxis}, {1, kTolerance}));
  EXPECT_TRUE(hasLine(canvas, {50, kEnergyAxis}, {60, kEnergyAxis}, {1, kTolerance}));
  EXPECT_EQ(markerOn(canvas, kEnergyAxis).pen, (Pen{2, kTolerance}));
  EXPECT_EQ(markerOn(canvas, kProteinAxis).pen, (Pen{1, kGrey}));
  EXPECT_EQ(markerOn(canvas, kFatAxis).pen, (Pen{2, kTolerance}));
  EXPECT_EQ(markerOn(canvas, kCarbAxis).pen, (Pen{2, kTolerance}));
  EXPECT_EQ(textIn(canvas, 210, 145, Ink::Text), "+100.");
  EXPECT_EQ(textIn(canvas, 210, 270, Ink::Text), "+10.5");
  EXPECT_EQ(textIn(canvas, 210, 402, Ink::Text), "NORM");
}

TEST_F(DailyBalanceScreen, TheRequirementIsComputedAtEveryPaint) {
  // This first paint works out the child's ranges. If the next one reused them, the verdict would
  // be "-1400." instead of "NORM".
  t.paint();
  t.app.profile = kToddler;
  eaten("0", "0", "0", "0");
  EXPECT_EQ(textIn(t.paint(), 210, 145, Ink::Text), "NORM");
  EXPECT_EQ(t.app.ranges.kcalHigh, 0);
}

// Exchange files hold 8 digits: the widest texts, about 6 pixels a
// character, end before the next label and the Clear button (x = 705).
TEST_F(DailyBalanceScreen, TheWidestExchangeTextsOverlapNothing) {
  const std::string carb = "-1.2345678e-002", proteinFat = "-43.775002";
  put("z1.ASC", carb);
  put("z2.ASC", proteinFat);
  const RecordingCanvas canvas = t.paint();
  ASSERT_EQ(textIn(canvas, kCarbExchangesX, 23, Ink::Exchange), carb);
  ASSERT_EQ(textIn(canvas, kProteinFatExchangesX, 23, Ink::Exchange), proteinFat);
  const DrawCall* next = canvas.findText("Protein-Fat Exch: ");
  ASSERT_NE(next, nullptr);
  // The text has 15 characters, so it needs 90 pixels, which is exactly the room from x = 370 to
  // the next label at 460.
  EXPECT_GE(next->x - kCarbExchangesX, 6 * static_cast<int>(carb.size()));
  // Measured with the longer carb text, because the protein-fat value used here has only 10
  // characters; 149 pixels are free.
  EXPECT_GE(705 - kProteinFatExchangesX, 6 * static_cast<int>(carb.size()));  // as wide in z2.ASC
}

TEST_F(DailyBalanceScreen, ABalanceOfAnotherDayIsShownOnceAndStartedAnewOnDisk) {
  put("bilans.ASC", joinLines({"4.2.2009", "1500", "60", "70", "300"}));
  put("z1.ASC", "30.");
  put("z2.ASC", "25.5");
  RecordingCanvas canvas = t.paint();
  EXPECT_EQ(textIn(canvas, 118, 145, Ink::Text), "1500");
  EXPECT_EQ(textIn(canvas, kCarbExchangesX, 23, Ink::Exchange), "30.");
  EXPECT_EQ(textIn(canvas, kProteinFatExchangesX, 23, Ink::Exchange), "25.5");
  // The same paint that showed yesterday's figures has already replaced the files: only the new
  // date is left in the balance, and the exchange files are empty.
  EXPECT_EQ(file("bilans.ASC"), "5.2.2009");
  EXPECT_EQ(file("z1.ASC"), "");
  EXPECT_EQ(file("z2.ASC"), "");

  canvas = t.paint();
  // A balance holding just its date draws an empty total, which counts as 0 in the verdict; an
  // empty exchange file is drawn as "0".
  EXPECT_EQ(textIn(canvas, 118, 145, Ink::Text), "");
  EXPECT_EQ(textIn(canvas, 210, 145, Ink::Text), "-1400.");
  EXPECT_EQ(textIn(canvas, kCarbExchangesX, 23, Ink::Exchange), "0");
  EXPECT_EQ(textIn(canvas, kProteinFatExchangesX, 23, Ink::Exchange), "0");
}

// A day change that cannot be saved is told once, not at every paint, and
// again when the screen is chosen again; the screen shows what the files hold.
TEST_F(DailyBalanceScreen, ADayChangeThatCannotBeSavedIsToldOnceAWhile) {
  put("bilans.ASC", joinLines({"4.2.2009", "1500", "60", "70", "300"}));
  FaultyFileSystem faulty;
  // The old balance has to be written first, as the file accepts no writes from here on.
  faulty.makeReadOnly(userFilePath(t.app.session, "bilans.ASC"));
  ScopedFileSystem use(faulty);
  // The new day never reaches the disk, so each paint finds the old balance again and shows it.
  for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(textIn(t.paint(), 118, 145, Ink::Text), "1500");
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  // rfind from position 0 can match only at the start, so this checks that the message begins with
  // the constant, whatever follows it.
  EXPECT_EQ(t.prompts.shown[0].text.rfind(kDayNotSavedMessage, 0), 0u) << t.prompts.shown[0].text;
  t.app.menuCommand(233);
  t.paint();
  EXPECT_EQ(t.prompts.shown.size(), 2u);
  EXPECT_EQ(file("bilans.ASC"), joinLines({"4.2.2009", "1500", "60", "70", "300"}));
}

TEST_F(DailyBalanceScreen, ClearEmptiesTheDayAndTheComposer) {
  eaten("67.5", "0.75", "0.3", "15.45");
  put("z1.ASC", "1.545");
  put("z2.ASC", "5.7e-002");
  t.controls.addItem(134, "frozen plums  150.0g");
  for (int id : {137, 138, 139, 140, 141, 142, 143, 144, 183, 184}) t.controls.setText(id, "1.5");
  // Nonzero totals, so that the zeros expected after Clear can come only from Clear.
  t.app.composer = ComposerTotals{150, 67.5f, 0.75f, 0.3f, 15.45f, 1.545f, 0.057f};
  // Drops what the setup logged, so that the log compared below holds only what Clear causes.
  t.shell.log.clear();

  t.app.controlNotification(165, 0);

  EXPECT_EQ(file("bilans.ASC"), "5.2.2009");
  // Clear writes "0" into the exchange files, whereas a change of day leaves them empty; both are
  // drawn as "0".
  EXPECT_EQ(file("z1.ASC"), "0");
  EXPECT_EQ(file("z2.ASC"), "0");
  EXPECT_EQ(t.controls.itemCount(134), 0);
  for (int id : {137, 138, 139, 140, 141, 142, 143, 144, 183, 184}) EXPECT_EQ(t.controls.text(id, 99), "0") << id;
  EXPECT_EQ(t.app.composer.kcal, 0);
  EXPECT_EQ(t.app.composer.proteinFatExchanges, 0);
  // Clear asks for a single repaint and shows no prompt.
  EXPECT_EQ(t.shell.log, std::vector<std::string>{"invalidate"});
  EXPECT_TRUE(t.prompts.shown.empty());
  EXPECT_FALSE(exists("wykoda.txt"));  // a missing history stays missing
}

// `count` records of January, then one of `lastDate`.
std::string earlier(int count) {
  // The day is the loop counter, so `count` must stay within 31 for real dates; 20 is the most
  // used here. A count of 0 gives an empty text.
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + ".1.2009;100.;1.;2.;3.;\r\n";
  return text;
}
// `count` includes the last record: records(3, d) is two January records and then d, and
// records(1, d) is d alone.
std::string records(int count, const std::string& lastDate) {
  return earlier(count - 1) + lastDate + ";67.5;0.75;0.3;15.45;\r\n";
}

struct HistoryCase {
  const char* name;
  // Whole file contents, compared byte for byte, line ends included.
  std::string before, after;
};

class ClearHistory : public DailyBalanceScreen, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(ClearHistory, TakesOutTodaysRecordOnly) {
  put("wykoda.txt", GetParam().before);
  t.app.controlNotification(165, 0);
  EXPECT_EQ(file("wykoda.txt"), GetParam().after);
}

// Only a last record with today's full date is taken out; 5.2.2008 stays because the year differs.
// The length matters too: 21 records ending on an earlier day are all dropped, while 21 ending
// today lose just that one and keep 20. The name of each case becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Records, ClearHistory,
    ::testing::Values(HistoryCase{"TodaysLast", records(3, "5.2.2009"), earlier(2)},
                      HistoryCase{"OnlyToday", records(1, "5.2.2009"), ""},
                      HistoryCase{"EarlierLast", records(3, "4.2.2009"), records(3, "4.2.2009")},
                      HistoryCase{"SameDayOfAnotherYear", records(2, "5.2.2008"), records(2, "5.2.2008")},
                      HistoryCase{"FullEarlierLast", records(21, "4.2.2009"), ""},
                      HistoryCase{"FullTodaysLast", records(21, "5.2.2009"), earlier(20)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qiv

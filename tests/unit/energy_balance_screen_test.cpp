// Screen 19: BMR, digestion and the day's burned total against the energy
// eaten, on two scales, and the difference counted by its button.
#include "diary/energy_balance_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "support/expected_texts.h"
#include "support/temp_directory.h"
#include "support/test_app.h"

namespace qiv {
namespace {

constexpr int kBmrEdit = 181, kCount = 182;
constexpr FontSpec kText{14, 0, false};
constexpr FontSpec kBig{18, kBold, true};
constexpr Color kWhite{255, 255, 255};

// A logged-in user on screen 19 with `burned` in erg.txt and `eaten` on line
// 2 of bilans.ASC.
class EnergyBalanceScreenTest : public ::testing::Test {
 protected:
  EnergyBalanceScreenTest() {
    t.app.session.userName = "ann";
    putDirectory(t.dir + "ann");
  }
  void store(const std::string& burned, const std::string& eaten) {
    ASSERT_TRUE(writeFileAtomic(file("erg.txt"), "5.2.2009;" + burned + ";"));
    ASSERT_TRUE(writeFileAtomic(file("bilans.ASC"), "5.2.2009\r\n" + eaten + "\r\n0.\r\n0.\r\n0."));
  }
  RecordingCanvas open() {
    t.app.menuCommand(239);
    return t.paint();
  }
  // Types the BMR and presses "COUNT ENERGY BALANCE / REFRESH"; the picture of the repaint.
  const RecordingCanvas& count(const std::string& bmr) {
    t.controls.setText(kBmrEdit, bmr);
    t.app.command(kCount, 0, true);
    return t.lastPaint;
  }
  std::string file(const std::string& name) const { return t.dir + "ann" + kPathSeparator + name; }

  TestApp t;
};

// The text drawn at (x, y), or "" when there is none.
std::string textAt(const RecordingCanvas& canvas, int x, int y) {
  // Both coordinates must match exactly and the first hit wins. The empty result lets tests check
  // that a text is absent.
  for (const DrawCall* call : canvas.texts())
    if (call->x == x && call->y == y) return call->text;
  return "";
}

// The x of every white arrow's tip on the axis at `axisY`.
std::vector<int> arrowsOn(const RecordingCanvas& canvas, int axisY) {
  // Only the shaft runs from 2 to 35 pixels above the axis. The barbs end 20 above it and are left
  // out, so each arrow gives one entry.
  std::vector<int> tips;
  for (const DrawCall* line : canvas.lines())
    if (line->pen == Pen{1, kWhite} && line->points[0].y == axisY - 2 && line->points[1].y == axisY - 35)
      tips.push_back(line->points[0].x);
  return tips;
}

// Counts barbs and shafts wherever they lie, so a result of 0 rules out an arrow in the wrong
// place, which arrowsOn would miss.
int whiteLines(const RecordingCanvas& canvas) {
  int n = 0;
  for (const DrawCall* line : canvas.lines()) n += line->pen.color == kWhite;
  return n;
}

TEST_F(EnergyBalanceScreenTest, DrawsItsTextsAndTwoScalesWithTicksAndLabels) {
  // Nothing has been stored yet, so this is the screen of a user without any data: the numbers are
  // 0, but both scales are complete.
  const RecordingCanvas canvas = open();
  expectTexts(canvas, {
      {10, 30, "Energy balance", kBig},
      {300, 470, "DIFFERENCE [kcal] = ", kBig},
      {470, 470, "0.", kBig},
      {10, 65, "Energy balance contain:", kText},
      {10, 80, "- BMR coeficient (Basal Metabolic Rate)", kText},
      {10, 95, "- burned calories as a result of a physical effort - only the ones written by the user", kText},
      {10, 110, "- eaten calories (using daily balance)", kText},
      {10, 125, "- presumption that digestion equals 10% of BMR", kText},
      {10, 153, "Put Your BMR value [kcal]", kText},
      {10, 530, "Energy balance never can be replaced with specialist (eg. nutritionist) view!", kText},
      {10, 250, "burned energy + BMR + digestion [kcal]", kText},
      {10, 350, "eaten energy [kcal]", kText},
  });
  EXPECT_EQ(t.controls.text(kBmrEdit, 100), "0.");
  EXPECT_EQ(t.controls.visibleIds(), (std::vector<int>{181, 182}));

  for (int axis : {300, 400}) {
    SCOPED_TRACE(axis);
    int axes = 0, ticks = 0;
    for (const DrawCall* line : canvas.lines()) {
      const Point from = line->points[0], to = line->points[1];
      // Adding the comparisons counts matches, which catches an axis or a tick drawn twice as well
      // as one missing.
      axes += from == Point{50, axis} && to == Point{750, axis} && line->pen == Pen{3, kBlack};
      ticks += from.x == to.x && from.y == axis - 3 && to.y == axis + 3 && (from.x - 50) % 50 == 0 &&
               line->pen == kDefaultPen;
    }
    EXPECT_EQ(axes, 1);
    EXPECT_EQ(ticks, 15);
    // Ten kcal make one pixel: labels stand every 50 pixels and rise by 500, from 0 at x = 50 to
    // 7000 at x = 750, which gives the (750 - 50) / 50 + 1 = 15 ticks counted above.
    for (int x = 50, kcal = 0; x <= 750; x += 50, kcal += 500)
      EXPECT_EQ(textAt(canvas, x - 7, axis + 6), std::to_string(kcal)) << x;
  }
  // Nothing spent and nothing eaten: both arrows at 0.
  EXPECT_EQ(arrowsOn(canvas, 300), std::vector<int>{50});
  EXPECT_EQ(arrowsOn(canvas, 400), std::vector<int>{50});
}

TEST_F(EnergyBalanceScreenTest, BmrBurnedAndDigestionAgainstEatenGiveTheDifferenceAndTheArrows) {
  // Digestion adds 10% of the BMR, so 1500 + 150 + 300 = 1950 is spent, and 1950 - 2000 = -50. The
  // arrows stand at 50 + 1950 / 10 = 245 and 50 + 2000 / 10 = 250.
  store("300.", "2000.");
  open();
  const RecordingCanvas& canvas = count("1500");
  EXPECT_EQ(textAt(canvas, 470, 470), "-50.");
  EXPECT_EQ(textAt(canvas, 240, 250), "1950.");
  EXPECT_EQ(textAt(canvas, 240, 350), "2000.");
  EXPECT_EQ(arrowsOn(canvas, 300), std::vector<int>{245});
  EXPECT_EQ(arrowsOn(canvas, 400), std::vector<int>{250});
  // Each arrow: a shaft and two barbs from its tip.
  std::vector<std::pair<Point, Point>> upper;
  for (const DrawCall* line : canvas.lines())
    if (line->pen.color == kWhite && line->points[0].y == 298) upper.emplace_back(line->points[0], line->points[1]);
  // The order is part of the comparison: shaft first, then the left barb and the right one, each
  // starting at the tip.
  EXPECT_EQ(upper, (std::vector<std::pair<Point, Point>>{
                       {{245, 298}, {245, 265}}, {{245, 298}, {240, 280}}, {{245, 298}, {250, 280}}}));
  EXPECT_EQ(textAt(canvas, 690, 270), "");
  EXPECT_EQ(textAt(canvas, 690, 370), "");
}

TEST_F(EnergyBalanceScreenTest, AHugeNegativeBmrDrawsItsArrowFarLeftOfTheWindow) {
  open();
  // The tip would lie near x = -1e37, which no int can hold, and converting such a float is
  // undefined in C++. The place is therefore held at -(1 << 27), still far outside the window. A
  // negative BMR is accepted, unlike 0.
  const RecordingCanvas& canvas = count("-1e38");
  EXPECT_EQ(arrowsOn(canvas, 300), std::vector<int>{-(1 << 27)});
  EXPECT_EQ(arrowsOn(canvas, 400), std::vector<int>{50});
}

TEST_F(EnergyBalanceScreenTest, TheFieldShowsTheBmrRoundedUpAndTheDifferenceUsesItAsTyped) {
  open();
  // 1500.4 + 150.04 = 1650.44 is shown as 1651. Counting with the rounded field would give 1501 +
  // 150.1 = 1651.1, shown as 1652, so the result tells the two apart.
  const RecordingCanvas& canvas = count("1500.4");
  EXPECT_EQ(t.controls.text(kBmrEdit, 100), "1501.");
  EXPECT_EQ(textAt(canvas, 470, 470), "1651.");  // 1500.4 + 150.04, rounded up
  EXPECT_EQ(textAt(canvas, 240, 250), "1651.");
}

TEST_F(EnergyBalanceScreenTest, SpentEnergyOffTheScaleDrawsNoArrowAndSaysSoBesideTheUpperScale) {
  store("0.", "1800.");
  open();
  const RecordingCanvas& canvas = count("6400");  // 6400 + 640
  EXPECT_EQ(textAt(canvas, 240, 250), "7040.");
  // The eaten 1800 would fit its scale, yet its arrow is missing too: one value off the scale
  // takes away both arrows, while the note appears only beside the scale concerned.
  EXPECT_EQ(whiteLines(canvas), 0);
  EXPECT_EQ(textAt(canvas, 690, 270), "OUT OF SCALE");
  EXPECT_EQ(textAt(canvas, 690, 370), "");
}

TEST_F(EnergyBalanceScreenTest, EatenEnergyOffTheScaleSaysSoBesideTheLowerScale) {
  // Exactly 7000, the last label, already counts as off the scale. The note appears on opening the
  // screen, without a press of the button.
  store("0.", "7000.");
  const RecordingCanvas canvas = open();
  EXPECT_EQ(whiteLines(canvas), 0);
  EXPECT_EQ(textAt(canvas, 690, 270), "");
  EXPECT_EQ(textAt(canvas, 690, 370), "OUT OF SCALE");
}

TEST_F(EnergyBalanceScreenTest, TheDifferenceStaysAsCountedUntilTheNextPress) {
  store("300.", "2000.");
  open();
  count("1500");
  // Changed behind the screen's back: the next paint reads the files again and shows 2500, while
  // the difference is kept from the last press. Only the second press brings 1950 - 2500 = -550.
  store("300.", "2500.");
  RecordingCanvas canvas = t.paint();
  EXPECT_EQ(textAt(canvas, 470, 470), "-50.");
  EXPECT_EQ(textAt(canvas, 240, 350), "2500.");
  canvas = count("1500");
  EXPECT_EQ(textAt(canvas, 470, 470), "-550.");
}

TEST_F(EnergyBalanceScreenTest, NegativeTotalsEnterTheDifferenceButAreShownAsZero) {
  store("-100.", "-50.");
  open();
  const RecordingCanvas& canvas = count("1500");
  EXPECT_EQ(textAt(canvas, 470, 470), "1600.");  // 1500 - 100 + 150 + 50
  // The burned -100 is raised to 0 before the sum, giving 1500 + 150 = 1650; raising only the
  // finished sum would show 1550.
  EXPECT_EQ(textAt(canvas, 240, 250), "1650.");
  EXPECT_EQ(textAt(canvas, 240, 350), "0.");
}

TEST_F(EnergyBalanceScreenTest, AnotherDaysBurnedTotalIsNotCounted) {
  // The 300 belongs to yesterday, so the result is 1000 + 100 = 1100 and not 1400. The old record
  // is also gone from the file afterwards.
  ASSERT_TRUE(writeFileAtomic(file("erg.txt"), "4.2.2009;300.;"));
  open();
  const RecordingCanvas& canvas = count("1000");
  EXPECT_EQ(textAt(canvas, 470, 470), "1100.");
  EXPECT_EQ(readFileStart(file("erg.txt"), 100), "");
}

// A zero, an empty field and a word all count as no BMR and must behave alike.
class NoBmrTest : public EnergyBalanceScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoBmrTest, IsRefusedWithItsMessageAndLeavesTheDifference) {
  store("300.", "2000.");
  open();
  count("1500");
  // Clears what the good count logged, so that an empty log below shows the refused press asked
  // nothing of the shell.
  t.shell.log.clear();
  count(GetParam());
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text,
            "Put the value of Your BMR factor!\nIf You don`t know it use our built-in calculator.");
  EXPECT_EQ(t.prompts.shown[0].caption, "QIV calorie counter");
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::None);
  EXPECT_TRUE(t.shell.log.empty());
  // Checked in the state as well as in a new picture, because the picture alone could be right
  // while the stored number had changed.
  EXPECT_EQ(t.app.energyBalance.difference, -50.0f);
  EXPECT_EQ(textAt(t.paint(), 470, 470), "-50.");
}

INSTANTIATE_TEST_SUITE_P(EnergyBalance, NoBmrTest, testing::Values("0", "", "none"));

// A balance with a number beyond single precision, typed, stored by hand or
// counted (3.3e38 is a number, but with its digestion it is beyond single
// precision), is refused by name: the BMR is not taken, the difference stays,
// and no value turns into 0.
struct RefusedBalance {
  const char* name;
  const char* burned;  // erg.txt's total
  const char* eaten;   // bilans.ASC's line 2
  const char* bmr;
  // Holds the complete expected message, which names either the field or the file at fault.
  std::string told;
};

void PrintTo(const RefusedBalance& c, std::ostream* out) { *out << c.name; }

class RefusedBalanceTest : public EnergyBalanceScreenTest, public ::testing::WithParamInterface<RefusedBalance> {};

TEST_P(RefusedBalanceTest, NamesTheFieldOrTheFileAndKeepsTheLastCount) {
  const RefusedBalance& c = GetParam();
  // A good count comes first, so there are known values to keep: a BMR of 1500 and a difference of
  // -50.
  store("300.", "2000.");
  open();
  count("1500");
  store(c.burned, c.eaten);
  // Paints with the bad files before the log is cleared, so anything this paint logs is not taken
  // for a result of the press.
  t.paint();
  t.shell.log.clear();
  count(c.bmr);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{c.told});
  EXPECT_TRUE(t.shell.log.empty());
  EXPECT_EQ(t.app.energyBalance.bmr, 1500.0f);
  EXPECT_EQ(t.app.energyBalance.difference, -50.0f);
  EXPECT_EQ(textAt(t.paint(), 470, 470), "-50.");
}

// The field is named by the label drawn beside it on the screen, so this text has to match that
// label.
const std::string kBmrRefused = fieldOutOfRangeMessage("Put Your BMR value [kcal]");

// A BMR of 3.3e38 with its tenth is 3.63e38, above the float limit of about 3.4e38. Eating 3e38
// would bring the difference back to 6.3e37, but the spent sum is refused on its own. In the next
// case the sum of 2.2e38 fits, and the difference of 5.2e38 does not. A bad number from a file
// names the file instead of the field.
INSTANTIATE_TEST_SUITE_P(
    EnergyBalance, RefusedBalanceTest,
    testing::Values(RefusedBalance{"ABmrBeyondAFloat", "300.", "2000.", "1e39", kBmrRefused},
                    RefusedBalance{"ABmrOfAHugeExponent", "300.", "2000.", "1e999", kBmrRefused},
                    RefusedBalance{"ASpentEnergyBeyondAFloat", "0.", "0.", "3.3e38", kBmrRefused},
                    RefusedBalance{"ASpentEnergyBeyondAFloatThatTheEatenWouldBalance", "0.", "3e38", "3.3e38",
                                   kBmrRefused},
                    RefusedBalance{"ADifferenceBeyondAFloat", "0.", "-3e38", "2e38", kBmrRefused},
                    RefusedBalance{"AnEatenEnergyBeyondAFloat", "300.", "1e999", "1000",
                                   fileOutOfRangeMessage("bilans.ASC")},
                    RefusedBalance{"ABurnedTotalBeyondAFloat", "-1e39", "2000.", "1000",
                                   fileOutOfRangeMessage("erg.txt")}),
    [](const auto& info) { return std::string(info.param.name); });

// What the files hold beyond single precision is not drawn, nor taken for 0.
TEST_F(EnergyBalanceScreenTest, AnEatenOrBurnedEnergyBeyondSinglePrecisionIsNotDrawn) {
  store("300.", "1e999");
  RecordingCanvas canvas = open();
  EXPECT_EQ(textAt(canvas, 240, 350), "");
  EXPECT_EQ(textAt(canvas, 240, 250), "300.");
  // The spent 300 is sound and shown as text, but its arrow is withheld because the other side has
  // no usable value. No "OUT OF SCALE" note stands in for it either.
  EXPECT_TRUE(arrowsOn(canvas, 300).empty());
  EXPECT_EQ(canvas.findText("OUT OF SCALE"), nullptr);
  // The same from the other side. Unlike a finite negative total, which is shown as 0, -1e39
  // leaves its place blank.
  store("-1e39", "2000.");
  canvas = t.paint();
  EXPECT_EQ(textAt(canvas, 240, 250), "");
  EXPECT_EQ(textAt(canvas, 240, 350), "2000.");
  EXPECT_TRUE(arrowsOn(canvas, 400).empty());
}

TEST_F(EnergyBalanceScreenTest, MissingFilesAreCreatedEmptyAndCountAsZero) {
  open();
  EXPECT_EQ(readFileStart(file("bilans.ASC"), 100), "");
  EXPECT_EQ(readFileStart(file("erg.txt"), 100), "");
  // Both missing files add 0, so what remains is the BMR and its digestion: 2000 + 200.
  EXPECT_EQ(textAt(count("2000"), 470, 470), "2200.");
}

}  // namespace
}  // namespace qiv

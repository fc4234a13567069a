// The WHR screen (2) and the BMR screen (18): computeWhr and its verdicts,
// computeBmr, their counts and paints.
#include "body/bmr_screen.h"
#include "body/whr_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "platform/control_codes.h"
#include "support/canvas_queries.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

constexpr FontSpec kText{14, 0, false};

// A logged-in user.
struct BodyScreenTest : LoggedInTest {
  // Screen 2: types waist and hip, presses "Count WHR" and paints.
  RecordingCanvas countWhr(const UserProfile& profile, const std::string& waist, const std::string& hip) {
    // The profile is set before the screen opens and the boxes are filled before the click,
    // because the click is what reads them.
    t.app.profile = profile;
    t.app.menuCommand(IDM_WHR);
    t.controls.setText(IDC_WAIST, waist);
    t.controls.setText(IDC_HIP, hip);
    t.app.controlNotification(IDC_COUNT_WHR, kButtonClicked);
    return t.paint();
  }
  // Screen 18: types the weight and presses "Count BMR", which paints at once.
  RecordingCanvas countBmr(const UserProfile& profile, const std::string& weight) {
    t.app.profile = profile;
    t.app.menuCommand(IDM_BMR);
    t.controls.setText(IDC_BODY_WEIGHT, weight);
    t.app.controlNotification(IDC_COUNT_BMR, kButtonClicked);
    // Returns the paint made by the click itself. Asking for another one here would hide a count
    // that failed to repaint.
    return t.lastPaint;
  }
  // Collects the texts at x = 350 in drawing order, checking font and colour on the way. It suits
  // the WHR screen only: the BMR screen draws its explanation at the same x in a larger font,
  // which would fail these checks.
  std::vector<std::string> verdict(const RecordingCanvas& canvas) const {
    std::vector<std::string> lines;
    for (const DrawCall* call : canvas.texts())
      if (call->x == 350) {
        lines.push_back(call->text);
        EXPECT_EQ(call->font, kText);
        EXPECT_EQ(call->color, kBlack);
      }
    return lines;
  }
};

// The fields run age, height, sex, a fourth setting held at "low", and condition. The WHR tests
// vary just the sex and the condition.
UserProfile profileOf(const std::string& sex, const std::string& condition = "none") {
  return {"30", "180", sex, "low", condition};
}

// ---- WHR ----

const std::vector<std::string> kPear = {"RESULT: PEAR TYPE CORPULENCE", "Otherwise known as a thigh-buttock obesity.",
                                        "It means that major part of fat reserve",
                                        "was accumulated around thighs and waist."};
const std::vector<std::string> kApple = {"RESULT: APPLE TYPE CORPULENCE", "Otherwise known as an abdominal obesity.",
                                         "It means that major part of fat reserve", "was accumulated around stomach."};
const std::vector<std::string> kNorm = {"RESULT: NORM", "Everything is fine!"};

struct WhrCase {
  // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
  // underscores and wants no duplicates; hence 0_7 for 0.7.
  const char* name;
  std::string sex, waist, hip;
  // The class planted before the count and the one expected after it. They differ except where the
  // count must leave the verdict alone.
  WhrClass before, after;
  std::string value;  // at (75,350), or "(none)"
};

// Lets GoogleTest print the case by name in a failure instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const WhrCase& c) { return os << c.name; }

class WhrCountTest : public BodyScreenTest, public ::testing::WithParamInterface<WhrCase> {};

TEST_P(WhrCountTest, TypeAndValue) {
  const WhrCase& c = GetParam();
  // Planted before the count so that a kept verdict can be told from a newly computed one.
  t.app.whrResult.whrClass = c.before;
  const RecordingCanvas canvas = countWhr(profileOf(c.sex), c.waist, c.hip);
  EXPECT_EQ(t.app.whrResult.whrClass, c.after);
  EXPECT_EQ(t.app.whrResult.waistText, c.waist);
  EXPECT_EQ(t.app.whrResult.hipText, c.hip);
  EXPECT_EQ(textAtOrNone(canvas, 75, 350), c.value);
  // WHR_NONE expects no lines at all. The expected text follows the class alone, so the case
  // without a sex still expects the pear lines its planted class calls for.
  const std::vector<std::string> expected = c.after == WhrClass::WHR_PEAR    ? kPear
                                            : c.after == WhrClass::WHR_APPLE ? kApple
                                            : c.after == WhrClass::WHR_NORM  ? kNorm
                                                                   : std::vector<std::string>{};
  EXPECT_EQ(verdict(canvas), expected);
}

// Ratios are single precision but the limits are doubles. 70/100 is stored as about 0.69999999,
// below 0.7, so a man is a pear; 80/100 is stored as about 0.80000001, above 0.8, so a woman is an
// apple. The text keeps five digits, 72.5/84.25 giving 0.86053, and a whole number keeps its
// point, as in "1.". A zero waist is still classed, as 0 lies below the limit, but its value is
// not drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhrCountTest,
    ::testing::Values(WhrCase{"Man70Over100IsBelowTheDouble0_7", "men", "70", "100", WhrClass::WHR_NONE, WhrClass::WHR_PEAR, "0.7"},
                      WhrCase{"Man90Over100", "men", "90", "100", WhrClass::WHR_NONE, WhrClass::WHR_NORM, "0.9"},
                      WhrCase{"Man100Over100", "men", "100", "100", WhrClass::WHR_NONE, WhrClass::WHR_APPLE, "1."},
                      WhrCase{"Woman79Over100", "women", "79", "100", WhrClass::WHR_NONE, WhrClass::WHR_PEAR, "0.79"},
                      WhrCase{"Woman80Over100IsAboveTheDouble0_8", "women", "80", "100", WhrClass::WHR_NONE, WhrClass::WHR_APPLE, "0.8"},
                      WhrCase{"FiveDigits", "women", "72.5", "84.25", WhrClass::WHR_NONE, WhrClass::WHR_APPLE, "0.86053"},
                      WhrCase{"NoSexShowsTheValueAndKeepsTheVerdict", "", "90", "100", WhrClass::WHR_PEAR, WhrClass::WHR_PEAR, "0.9"},
                      WhrCase{"WaistZero", "men", "0", "100", WhrClass::WHR_NONE, WhrClass::WHR_PEAR, "(none)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shared by the WHR and BMR refusals. The WHR test ignores the profile, and the BMR test ignores
// sex and hip because it takes the sex from the profile.
struct RefusedCase {
  const char* name;
  std::string sex, waistOrWeight, hip;  // the BMR's weight, typed on screen 18
  UserProfile profile;                  // the BMR's height and age
  const char* field;                    // the field the message names
};

std::ostream& operator<<(std::ostream& os, const RefusedCase& c) { return os << c.name; }

class WhrRefusedTest : public BodyScreenTest, public ::testing::WithParamInterface<RefusedCase> {};

// After an earlier count with its value and verdict, a ratio that is no finite
// number is refused by name and leaves nothing of either beside it.
TEST_P(WhrRefusedTest, NamesTheFieldAndShowsNoValueOrVerdict) {
  const RefusedCase& c = GetParam();
  // Proves that a value was on the screen first; without it, finding "(none)" later would say
  // nothing about clearing.
  ASSERT_EQ(textAtOrNone(countWhr(profileOf(c.sex), "70", "100"), 75, 350), "0.7");
  const RecordingCanvas canvas = countWhr(profileOf(c.sex), c.waistOrWeight, c.hip);
  // Comparing the whole list also proves that the earlier, valid count raised no message and that
  // the refused one raised just one.
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage(c.field)});
  EXPECT_EQ(t.app.whrResult.whrClass, WhrClass::WHR_NONE);
  EXPECT_EQ(t.app.whrResult.whr, 0);
  // The typed waist is not kept either, so the stored result holds no text without a ratio to go
  // with it.
  EXPECT_EQ(t.app.whrResult.waistText, "");
  EXPECT_EQ(textAtOrNone(canvas, 75, 350), "(none)");
  EXPECT_EQ(verdict(canvas), std::vector<std::string>{});
}

// An empty hip counts as zero, so 70 over it is infinite and 0 over 0 is not a number; both blame
// the hip. A float ends near 3.4e38, so 1e39 is refused as a hip even though 70 divided by
// infinity would be a finite 0. In the last case both inputs fit, but 3e38 / 0.5 = 6e38 does not,
// and the waist is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhrRefusedTest,
    ::testing::Values(RefusedCase{"WaistOverAnEmptyHip", "men", "70", "", {}, "Hip circumference [cm]"},
                      RefusedCase{"WaistOverAZeroHip", "women", "70", "0", {}, "Hip circumference [cm]"},
                      RefusedCase{"ZeroOverZero", "men", "0", "0", {}, "Hip circumference [cm]"},
                      RefusedCase{"HipBeyondAFloat", "women", "70", "1e39", {}, "Hip circumference [cm]"},
                      RefusedCase{"WaistBeyondAFloat", "men", "1e400", "100", {}, "Waist circumference [cm]"},
                      RefusedCase{"QuotientBeyondAFloat", "women", "3e38", "0.5", {}, "Waist circumference [cm]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyScreenTest, WhrPaintsItsFormAndShowsItsControls) {
  const RecordingCanvas canvas = countWhr(profileOf("men"), "90", "100");
  EXPECT_EQ(canvas.calls.front().text, "WHR");
  expectTexts(canvas, {
                         {10, 30, "WHR coefficient", {18, kBold, true}},
                         {10, 45, "( waist-hip ratio )", {18, kBold, true}},
                         {10, 90, "Waist circumference [cm]", kText},
                         {10, 120, "Hip circumference [cm]", kText},
                         {10, 150, "Sex: ", kText},
                         {55, 150, "men", kText},
                         {10, 350, "WHR = ", {22, 0, true}},
                         {75, 350, "0.9", {22, 0, true}},
                     });
  // Each entry is one line from its start to its end point. The comparison covers the full list,
  // so an additional line fails as well as a moved one.
  const std::vector<std::vector<Point>> lines = {
      {{4, 20}, {790, 20}}, {{5, 70}, {300, 70}}, {{5, 200}, {300, 200}}, {{5, 315}, {300, 315}}};
  EXPECT_EQ(linePoints(canvas), lines);
  EXPECT_EQ(t.controls.visibleIds(), (std::vector<int>{IDC_WAIST, IDC_HIP, IDC_COUNT_WHR, IDC_SAVE_WHR_REPORT}));
  // A second count in the same app shows that the label follows the current profile and is not
  // left over from the first paint.
  EXPECT_EQ(textAtOrNone(countWhr(profileOf("women"), "90", "100"), 55, 150), "women");
}

struct PregnancyCase {
  std::string sex, condition;
  bool note;
};

TEST_F(BodyScreenTest, ThePregnancyNoteDependsOnTheConditionAlone) {
  // The cases share one app, and those without a note come after those with one, so a note that
  // outlived its condition would be caught. The pregnant man shows that sex plays no part.
  const PregnancyCase cases[] = {{"women", "pregnant", true}, {"men", "pregnant", true},
                                 {"women", "suckling mother", false}, {"women", "athlete", false},
                                 {"women", "none", false}};
  for (const PregnancyCase& c : cases) {
    const RecordingCanvas canvas = countWhr(profileOf(c.sex, c.condition), "70", "100");
    const DrawCall* note = textAt(canvas, 10, 515);
    // Fatal on a mismatch in either direction, so past this point a null note means that the case
    // expects none.
    ASSERT_EQ(note != nullptr, c.note) << c.sex << "/" << c.condition;
    // Keeps the checks below from dereferencing null in the cases without a note.
    if (!note) continue;
    EXPECT_EQ(note->text, "For pregnant woman WHR coefficient is useless!");
    EXPECT_EQ(note->ink, Ink::Warning);
    EXPECT_EQ(note->font, kText);
  }
}

TEST_F(BodyScreenTest, CountWhrReadsTwentyNineCharactersAndInvalidates) {
  // Drops what the set-up logged, so front() below is the first entry that countWhr causes.
  t.shell.log.clear();
  // Both texts are longer than 29 characters, by two and by one, and must be cut to the same
  // length. Cut, they are near 8.9e28 and 1e29, which fit a float, so the count is accepted and
  // the texts are stored.
  countWhr(profileOf("men"), std::string(31, '8'), std::string(30, '9'));
  EXPECT_EQ(t.app.whrResult.waistText, std::string(29, '8'));
  EXPECT_EQ(t.app.whrResult.hipText, std::string(29, '9'));
  EXPECT_EQ(t.shell.log.front(), "invalidate");
}

// ---- BMR ----

struct BmrCase {
  // Also the suffix of the test's name, under the same GoogleTest rules as the WHR cases.
  const char* name;
  UserProfile profile;
  std::string weight;
  // Compared exactly, not within a tolerance, so a change in the order or precision of the
  // arithmetic can fail a case.
  float bmr;
  std::string value;  // at (65,280), or "(none)"
};

std::ostream& operator<<(std::ostream& os, const BmrCase& c) { return os << c.name; }

class BmrCountTest : public BodyScreenTest, public ::testing::WithParamInterface<BmrCase> {};

TEST_P(BmrCountTest, ValueAndItsFiveCharacters) {
  const BmrCase& c = GetParam();
  const RecordingCanvas canvas = countBmr(c.profile, c.weight);
  EXPECT_EQ(t.app.bmr, c.bmr);
  EXPECT_EQ(textAtOrNone(canvas, 65, 280), c.value);
  // A negative result, or a count without a sex, is no error: the value is just not drawn and no
  // message appears.
  EXPECT_TRUE(t.prompts.shown.empty());
}

// For the first man, 66.47 + 13.75 * 80 + 5 * 180 - 6.75 * 30 = 1863.97. The text is cut to five
// characters, not rounded: 665.09 becomes "665.0". Empty fields count as zero, leaving the
// constant of each sex. The weights near -4.107 straddle the display limit of 10: -4.1069 gives
// 10.000125, which is drawn, and -4.107 gives 9.99875, which is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmrCountTest,
    ::testing::Values(
        BmrCase{"ManOf80kg180cm30Years", {"30", "180", "men", "low", "none"}, "80", 1863.97f, "1863."},
        BmrCase{"WomanOf60kg165cm30Years", {"30", "165", "women", "low", "none"}, "60", 1405.49f, "1405."},
        BmrCase{"ManOfNothing", {"", "", "men", "", ""}, "", 66.47f, "66.47"},
        BmrCase{"WomanOfNothing", {"", "", "women", "", ""}, "", 665.09f, "665.0"},
        BmrCase{"JustAboveTen", {"", "", "men", "", ""}, "-4.1069", 10.000125f, "10.00"},
        BmrCase{"BelowTenIsNotShown", {"", "", "men", "", ""}, "-4.107", 9.99875f, "(none)"},
        BmrCase{"NegativeOfAGreatAge", {"1000", "180", "men", "low", "none"}, "80", -4683.53f, "(none)"},
        BmrCase{"NoSex", {"30", "180", "", "low", "none"}, "80", 0.0f, "(none)"}),
    [](const auto& info) { return std::string(info.param.name); });

class BmrRefusedTest : public BodyScreenTest, public ::testing::WithParamInterface<RefusedCase> {};

// After an earlier count with its value, a BMR beyond single precision is
// refused by name: no value, and no weight taken for the BMI's report.
TEST_P(BmrRefusedTest, NamesTheFieldAndShowsNoValue) {
  const RefusedCase& c = GetParam();
  // The valid count leaves a value on the screen and a weight in the BMI result, so the checks
  // below see both being cleared.
  ASSERT_EQ(textAtOrNone(countBmr({"30", "180", "men", "low", "none"}, "80"), 65, 280), "1863.");
  const RecordingCanvas canvas = countBmr(c.profile, c.waistOrWeight);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage(c.field)});
  // The old 1863.97 must go too, or a later paint would show it beside the refused input.
  EXPECT_EQ(t.app.bmr, 0);
  EXPECT_EQ(t.app.bmiResult.weightText, "");
  EXPECT_EQ(textAtOrNone(canvas, 65, 280), "(none)");
}

// 3e38 fits a float, but 13.75 times it does not, so the weight is named for the result as well.
// Height and age are named when the weight is fine. In the last case both products are near
// 1.375e40 and cancel, so checking the result alone would let it through; weight and age are both
// too large there, and the weight is the one named.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmrRefusedTest,
    ::testing::Values(
        RefusedCase{"AWeightBeyondAFloat", "", "1e39", "", {"30", "180", "men", "low", "none"},
                    "Put Your body weight[kg]"},
        RefusedCase{"AResultBeyondAFloat", "", "3e38", "", {"30", "180", "men", "low", "none"},
                    "Put Your body weight[kg]"},
        RefusedCase{"AHeightBeyondAFloat", "", "80", "", {"30", "1e400", "women", "low", "none"}, "Height[cm]"},
        RefusedCase{"AnAgeBeyondAFloat", "", "80", "", {"-1e39", "180", "men", "low", "none"}, "Age"},
        // 1e39 kg * 13.75 - 2.037037037e39 years * 6.75 is a number; the texts are not.
        RefusedCase{"TextsBeyondAFloatThatCancel", "", "1e39", "", {"2.037037037e39", "180", "men", "low", "none"},
                    "Put Your body weight[kg]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyScreenTest, BmrPaintsItsTextsBelowTheLowerHeaderLine) {
  // The profile says "women", but this screen writes "woman", unlike the WHR screen, which draws
  // the profile's own word.
  const RecordingCanvas canvas = countBmr({"30", "180", "women", "low", "none"}, "60");
  EXPECT_EQ(canvas.calls.front().text, "SPAL");
  constexpr FontSpec kAbout{16, 0, false};
  // Also pins the value's own font: it is bold where its "BMR =" label is not.
  expectTexts(canvas, {
      {10, 30, "BMR index", {18, kBold, true}},
      {130, 33, "(Basal metabolism)", kText},
      {10, 95, "Put Your body weight[kg]: ", kText},
      {10, 115, "Height[cm]: ", kText},
      {95, 115, "180", kText},
      {10, 135, "Sex: ", kText},
      {55, 135, "woman", kText},
      {10, 155, "Age: ", kText},
      {95, 155, "30", kText},
      {10, 280, "BMR =  ", {17, 0, true}},
      {65, 280, "1433.", {18, kBold, false}},
      {350, 75, "BMR COEFFICIENT", kAbout},
      {350, 90, "Energy balance economy is an equilibrium", kAbout},
      {350, 105, "between amount steam provided ex feeds", kAbout},
      {350, 120, "and spending energetistic regimes.", kAbout},
      {350, 150, "A basal metabolism are processes", kAbout},
      {350, 165, "which are stealing the man fasting through 12 hours ", kAbout},
      {350, 180, "in the total psychological and physical rest.", kAbout},
      {350, 195, "BMR supplies energy to upkeep basic vital functions ", kAbout},
      {350, 210, "eg.: brain activity , muscles , heart-beating or body temperature.", kAbout},
  });
  // The header lines sit at y = 27 and 55 here, lower than the 20 and 70 pair's first line on the
  // WHR screen, so the two lists cannot be shared.
  const std::vector<std::vector<Point>> lines = {
      {{4, 27}, {790, 27}}, {{5, 55}, {695, 55}}, {{5, 175}, {300, 175}}, {{5, 260}, {300, 260}}};
  EXPECT_EQ(linePoints(canvas), lines);
  EXPECT_EQ(t.controls.visibleIds(), (std::vector<int>{IDC_BODY_WEIGHT, IDC_COUNT_BMR}));
  // "men" is drawn unchanged; only the women's word is turned into the singular.
  EXPECT_EQ(textAtOrNone(countBmr({"30", "180", "men", "low", "none"}, "60"), 55, 135), "men");
}

TEST_F(BodyScreenTest, CountBmrRepaintsAtOnceAndKeepsTheWeightForTheBmiScreen) {
  // The weight differs from the one typed below, so its replacement is visible, while the index
  // and class must survive the count untouched.
  t.app.bmiResult = {"67", 20.679014f, BmiClass::BMI_UNDERWEIGHT};
  t.app.profile = {"30", "180", "men", "low", "none"};
  // The steps of countBmr are written out here because the log has to be cleared between opening
  // the screen and the click.
  t.app.menuCommand(IDM_BMR);
  // One character more than the count reads. The 29 that remain make about 8.9e28, and 13.75 times
  // that still fits a float, so the weight is not refused.
  t.controls.setText(IDC_BODY_WEIGHT, std::string(30, '8'));
  t.shell.log.clear();
  t.app.controlNotification(IDC_COUNT_BMR, kButtonClicked);
  // The paint (which invalidates first thing) runs inside the count.
  EXPECT_EQ(t.shell.log, (std::vector<std::string>{"repaintNow", "invalidate"}));
  EXPECT_EQ(t.app.bmiResult.weightText, std::string(29, '8'));
  // Only the weight text is shared with the BMI screen; counting the BMR must not recompute or
  // reset the BMI itself.
  EXPECT_EQ(t.app.bmiResult.bmi, 20.679014f);
  EXPECT_EQ(t.app.bmiResult.bmiClass, BmiClass::BMI_UNDERWEIGHT);
}

}  // namespace
}  // namespace qiv

// The BMI screen (1): computeBmi, the bands, the paint of value, scale,
// marker, verdict and notes, and "Count BMI".
#include "body/bmi_screen.h"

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
constexpr FontSpec kValue{17, 0, true};
// The texts' colours, by their roles.
const Color kRed = normalPalette().of(Ink::Warning);
// The two good-news texts use this green: the "standard" label under the scale and the headline of
// the standard verdict.
const Color kGreen = normalPalette().of(Ink::ResultGood);
const Color kBrown = normalPalette().of(Ink::Serious);
// The queries below tell the scale's lines from the form's rules by this colour, so another line
// drawn in it would be counted as a tick.
constexpr Color kScaleGrey{79, 79, 79};

// The fields in order begin with age, height in cm and sex, and the last is the condition. With a
// weight of 67 this man gets 67 / 1.8² = 20.679, just under the men's limit of 20.7, hence
// underweight.
const UserProfile kMan{"30", "180", "men", "medium", "none"};

// A logged-in user on screen 1.
struct BmiTest : LoggedInTest {
  // Types the weight, presses "Count BMI" and paints.
  RecordingCanvas count(const UserProfile& profile, const std::string& weight) {
    // Height and sex come from the profile and the weight from the edit, so both must be in place
    // before the button is pressed. A second call in one test runs on the same app, so the earlier
    // result is still there when it starts.
    t.app.profile = profile;
    t.app.menuCommand(IDM_BMI);
    t.controls.setText(IDC_BODY_WEIGHT, weight);
    t.app.controlNotification(IDC_COUNT_BMI, kButtonClicked);
    return t.paint();
  }
};

// Gives the points of each polyline in paint order. The marker is the shape looked for, so an
// empty result means that no marker was painted.
std::vector<std::vector<Point>> polylines(const RecordingCanvas& canvas) {
  std::vector<std::vector<Point>> found;
  for (const DrawCall& call : canvas.calls)
    if (call.kind == DrawCall::Polyline) found.push_back(call.points);
  return found;
}

bool drawsAxis(const RecordingCanvas& canvas) {
  // Both ends, their order and the pen must match, so an axis drawn from right to left would not
  // be found.
  for (const DrawCall* line : canvas.lines())
    if (line->points == std::vector<Point>{{50, 450}, {750, 450}} && line->pen == Pen{3, kScaleGrey}) return true;
  return false;
}

// The x of the first tick after the 17.5 one: 299 on the men's scale, 279 on the women's.
int secondTickX(const RecordingCanvas& canvas) {
  // Only ticks from 445 to 455 are counted. The end ticks run from 444 to 456 and the short ones
  // from 447 to 453, so neither can shift the count. Fewer than two matches give -1, which the
  // cases use for "no scale".
  int seen = 0;
  for (const DrawCall* line : canvas.lines())
    if (line->points[0].y == 445 && line->points[1].y == 455 && ++seen == 2) return line->points[0].x;
  return -1;
}

// ---- the count, the band, the value and the scale ----

struct CountCase {
  // The name also becomes the suffix of the test's name, so it must be unique within the suite and
  // hold only letters, digits and underscores.
  const char* name;
  std::string sex, height, weight;
  // Compared exactly, not within a tolerance, so the expected value must be the very float that
  // the count yields.
  float bmi;
  BmiClass before;  // the class of an earlier count
  BmiClass after;
  std::string value;  // at (65,280), or "(none)"
  int scaleTick;      // second tick of the scale drawn, or -1 for none
  // The expected tips fit 50 plus 12 pixels per BMI unit, rounded up: 50.1 gives 601.2, so 602 and
  // x 652, while 17.5 gives exactly 210 and x 260.
  int markerTip;      // x of the marker's tip, or -1 for none
  bool outOfScale;
};

// GoogleTest prints the parameter through this operator when a case fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& os, const CountCase& c) { return os << c.name; }

class BmiCountTest : public BmiTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BmiCountTest, ClassValueScaleAndMarker) {
  const CountCase& c = GetParam();
  // Set before the count, so that a case can show whether the count replaces the class. The case
  // without a sex passes only if neither opening the screen nor counting resets it.
  t.app.bmiResult.bmiClass = c.before;
  const RecordingCanvas canvas = count({"30", c.height, c.sex, "medium", "none"}, c.weight);

  EXPECT_EQ(t.app.bmiResult.bmi, c.bmi);
  EXPECT_EQ(t.app.bmiResult.bmiClass, c.after);
  EXPECT_EQ(t.app.bmiResult.weightText, c.weight);
  EXPECT_EQ(textAtOrNone(canvas, 65, 280), c.value);
  // The axis and the ticks stand or fall together: a case with no second tick must have no axis
  // either.
  EXPECT_EQ(drawsAxis(canvas), c.scaleTick != -1);
  EXPECT_EQ(secondTickX(canvas), c.scaleTick);
  const auto markers = polylines(canvas);
  if (c.markerTip == -1) {
    EXPECT_TRUE(markers.empty());
  } else {
    const int x = c.markerTip;
    // The first point is repeated at the end to close the triangle. The tip rests on the axis at y
    // 450 and the base lies 30 pixels above it, 40 wide: a tip at 299 has its base from 279 to
    // 319.
    EXPECT_EQ(markers, (std::vector<std::vector<Point>>{{{x, 450}, {x - 20, 420}, {x + 20, 420}, {x, 450}}}));
  }
  const DrawCall* label = canvas.findText("OUT OF SCALE");
  // The label is checked in every case, so one that appears too early fails as well as one that is
  // absent.
  EXPECT_EQ(label != nullptr, c.outOfScale);
  if (label) {
    EXPECT_EQ(label->x, 630);
    EXPECT_EQ(label->y, 415);
    EXPECT_EQ(label->font, (FontSpec{22, kBold, true}));
    EXPECT_EQ(label->ink, Ink::OutOfScale);
  }
}

// The class and the label change at different values: above 50 the class is already out of scale,
// but the marker stays until 57, where the label replaces it. 56.99 gives 683.88, so 684 and x
// 734. The value text is cut, not rounded, to two decimals and loses its trailing zeros but not
// the point: 20.679 shows "20.67" and 50 shows "50.". The two single-precision cases fix the side
// on which a float next to a limit falls: 20.7000008 is no longer underweight and 26.3999996 is
// still standard.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmiCountTest,
    ::testing::Values(
        CountCase{"ManOf180And67", "men", "180", "67", 20.679014f, BmiClass::BMI_NONE, BmiClass::BMI_UNDERWEIGHT, "20.67", 299, 299, false},
        CountCase{"SinglePrecisionAboveTheDouble20_7", "men", "100", "20.7", 20.7000008f, BmiClass::BMI_NONE, BmiClass::BMI_STANDARD,
                  "20.7", 299, 50 + 249, false},
        CountCase{"SinglePrecisionBelowTheDouble26_4", "men", "100", "26.4", 26.3999996f, BmiClass::BMI_NONE, BmiClass::BMI_STANDARD,
                  "26.4", 299, 50 + 317, false},
        CountCase{"WomanAtExactly17_5", "women", "200", "70", 17.5f, BmiClass::BMI_NONE, BmiClass::BMI_VERY_LOW, "17.5", 279, 260, false},
        CountCase{"Fifty", "men", "100", "50", 50.0f, BmiClass::BMI_NONE, BmiClass::BMI_OBESITY_3RD, "50.", 299, 650, false},
        CountCase{"AboveFifty", "men", "100", "50.1", 50.1f, BmiClass::BMI_NONE, BmiClass::BMI_OUT_OF_SCALE, "50.1", 299, 50 + 602,
                  false},
        CountCase{"MenKeepTheMarkerBelow57", "men", "100", "56.99", 56.99f, BmiClass::BMI_NONE, BmiClass::BMI_OUT_OF_SCALE, "56.99", 299,
                  734, false},
        CountCase{"MenAtExactly57", "men", "100", "57", 57.0f, BmiClass::BMI_NONE, BmiClass::BMI_OUT_OF_SCALE, "57.", 299, -1, true},
        CountCase{"WomenAt57", "women", "100", "57", 57.0f, BmiClass::BMI_NONE, BmiClass::BMI_OUT_OF_SCALE, "57.", 279, -1, true},
        CountCase{"WomenAbove57", "women", "100", "80", 80.0f, BmiClass::BMI_NONE, BmiClass::BMI_OUT_OF_SCALE, "80.", 279, -1, true},
        CountCase{"NoSexShowsTheValueAndKeepsTheVerdict", "", "180", "67", 20.679014f, BmiClass::BMI_OBESITY_3RD,
                  BmiClass::BMI_OBESITY_3RD, "20.67", -1, -1, false},
        CountCase{"WeightZero", "men", "180", "0", 0.0f, BmiClass::BMI_STANDARD, BmiClass::BMI_VERY_LOW, "(none)", -1, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a count beyond single precision ----

struct RefusedCase {
  const char* name;
  std::string sex, height, weight;
  // Must equal the field name that goes into the message, since the expected prompt is built from
  // it.
  const char* field;  // the field the message names
};

std::ostream& operator<<(std::ostream& os, const RefusedCase& c) { return os << c.name; }

class BmiRefusedTest : public BmiTest, public ::testing::WithParamInterface<RefusedCase> {};

// After an earlier count with its value, verdict and marker, a count that is
// no finite number is refused by name and leaves nothing of either beside it.
TEST_P(BmiRefusedTest, NamesTheFieldAndShowsNoValueVerdictOrMarker) {
  const RefusedCase& c = GetParam();
  const RecordingCanvas before = count({"30", "180", c.sex, "medium", "none"}, "67");
  // These three checks stop the test if the first count painted nothing, because the absences
  // checked later would then prove nothing.
  ASSERT_EQ(textAtOrNone(before, 65, 280), "20.67");
  ASSERT_NE(textAtOrNone(before, 350, 50), "(none)");
  ASSERT_FALSE(polylines(before).empty());

  const RecordingCanvas canvas = count({"30", c.height, c.sex, "medium", "none"}, c.weight);
  // The whole list is compared, so the good first count must raise no message and the refused one
  // exactly one.
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage(c.field)});
  // The refused weight is not kept either: the result returns to its empty state as a whole, text,
  // number and class.
  EXPECT_EQ(t.app.bmiResult.weightText, "");
  EXPECT_EQ(t.app.bmiResult.bmi, 0);
  EXPECT_EQ(t.app.bmiResult.bmiClass, BmiClass::BMI_NONE);
  EXPECT_EQ(textAtOrNone(canvas, 65, 280), "(none)");
  EXPECT_EQ(textAtOrNone(canvas, 350, 50), "(none)");
  EXPECT_TRUE(polylines(canvas).empty());
  EXPECT_FALSE(drawsAxis(canvas));
}

// The height is named when it makes the divisor zero or too large: 1e22 cm fits a float, but 1e20
// m squared is 1e40, beyond the float limit of about 3.4e38. The weight is named when it is too
// large itself or when only the quotient is: 3e38 / 0.5² = 1.2e39.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmiRefusedTest,
    ::testing::Values(RefusedCase{"ZeroOverZero", "men", "0", "0", "Height [cm]"},
                      RefusedCase{"WeightOverAnEmptyHeight", "men", "", "70", "Height [cm]"},
                      RefusedCase{"WeightOverAZeroHeight", "women", "0", "70", "Height [cm]"},
                      RefusedCase{"HeightBeyondAFloat", "men", "1e39", "70", "Height [cm]"},
                      RefusedCase{"HeightSquaredBeyondAFloat", "women", "1e22", "70", "Height [cm]"},
                      RefusedCase{"WeightBeyondAFloat", "men", "180", "1e39", "Put Your weight [kg]"},
                      RefusedCase{"WeightOfAHugeExponent", "women", "180", "1e400", "Put Your weight [kg]"},
                      RefusedCase{"QuotientBeyondAFloat", "men", "50", "3e38", "Put Your weight [kg]"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the fixed paint ----

const std::vector<PlacedText> kFixedTexts = {
    {10, 30, "BMI", {18, kBold, true}, kBlack},
    {10, 45, "(Body Mass Index)", {18, kBold, true}, kBlack},
    {10, 95, "Put Your weight [kg]: ", kText, kBlack},
    {10, 115, "Height [cm]: ", kText, kBlack},
    {95, 115, "180", kText, kBlack},
    {10, 135, "Sex: ", kText, kBlack},
    {55, 135, "men", kText, kBlack},
    {10, 280, "BMI =  ", kValue, kBlack},
    {65, 280, "20.67", kValue, kBlack},
};

TEST_F(BmiTest, PaintsTheFormTheValueAndTheBlackLines) {
  const RecordingCanvas canvas = count(kMan, "67");
  // This text has to be the very first call of the paint, so anything added to the screen must be
  // drawn after it.
  EXPECT_EQ(canvas.calls.front().text, "BMI2");
  expectTexts(canvas, kFixedTexts);
  // The scale has its own grey pens, so the default pen picks out just the form's rules. They are
  // compared as a full list, so an extra rule or a changed order fails too.
  std::vector<std::vector<Point>> black;
  for (const DrawCall* line : canvas.lines())
    if (line->pen == kDefaultPen) black.push_back(line->points);
  EXPECT_EQ(black, (std::vector<std::vector<Point>>{{{4, 20}, {790, 20}}, {{5, 70}, {300, 70}}, {{5, 175}, {300, 175}},
                                                     {{5, 260}, {300, 260}}}));
  EXPECT_EQ(t.controls.visibleIds(), (std::vector<int>{IDC_BODY_WEIGHT, IDC_COUNT_BMI, IDC_SAVE_BMI_REPORT}));
  EXPECT_EQ(t.controls.text(IDC_BODY_WEIGHT, 100), "67") << "the paint writes into the edit";
}

// A sex other than the two known ones is not echoed as typed; its place stays empty.
TEST_F(BmiTest, WomenAreNamedSoAndAnotherSexNotAtAll) {
  EXPECT_EQ(textAtOrNone(count({"30", "165", "women", "low", "none"}, "60"), 55, 135), "women");
  EXPECT_EQ(textAtOrNone(count({"30", "165", "x", "low", "none"}, "60"), 55, 135), "(none)");
}

// Every line of the scale but the axis: end ticks, then the band limits.
std::vector<std::vector<Point>> scaleTicks(const RecordingCanvas& canvas, std::vector<Pen>& pens) {
  std::vector<std::vector<Point>> ticks;
  // The axis starts at y 450 and no tick does, which is how it is left out. The pens are appended
  // in step with the ticks, so the two lists match by index.
  for (const DrawCall* line : canvas.lines())
    if (line->pen.color == kScaleGrey && line->points[0].y != 450) {
      ticks.push_back(line->points);
      pens.push_back(line->pen);
    }
  return ticks;
}

std::vector<std::vector<Point>> expectedTicks(const std::vector<int>& xs) {
  std::vector<std::vector<Point>> ticks = {{{50, 444}, {50, 456}}, {{750, 444}, {750, 456}}};
  // One entry for each band limit, from left to right. The list passed in may hold at most eight
  // values, or the index runs past this array.
  const bool isLong[] = {true, true, true, false, true, false, false, true};
  for (std::size_t i = 0; i < xs.size(); ++i)
    ticks.push_back(isLong[i] ? std::vector<Point>{{xs[i], 445}, {xs[i], 455}}
                              : std::vector<Point>{{xs[i], 447}, {xs[i], 453}});
  return ticks;
}

TEST_F(BmiTest, TheMensAndWomensScalesTickAtTheirBandLimits) {
  // The end ticks come first with width 3. After them a long tick has width 2 and a short one
  // width 1, in the same pattern as isLong.
  const std::vector<Pen> kPens = {{3, kScaleGrey}, {3, kScaleGrey}, {2, kScaleGrey}, {2, kScaleGrey}, {2, kScaleGrey},
                                  {1, kScaleGrey}, {2, kScaleGrey}, {1, kScaleGrey}, {1, kScaleGrey}, {2, kScaleGrey}};
  std::vector<Pen> pens;
  EXPECT_EQ(scaleTicks(count(kMan, "67"), pens), expectedTicks({260, 299, 368, 383, 422, 470, 530, 650}));
  EXPECT_EQ(pens, kPens);
  // scaleTicks only appends, so without this the women's pens would follow the men's and the
  // comparison would fail.
  pens.clear();
  EXPECT_EQ(scaleTicks(count({"30", "165", "women", "low", "none"}, "60"), pens),
            expectedTicks({260, 279, 360, 378, 438, 470, 530, 650}));
  EXPECT_EQ(pens, kPens);
}

struct LabelCase {
  const char* text;
  int menX, womenX, y;
  FontSpec font;
  Color color;
};

// Labels are looked up by position, so the two "DANGER" entries do not clash. Only the three inner
// bands move with the sex, because the outer limits are the same on both scales.
const LabelCase kLabels[] = {
    {"DANGER", 135, 135, 460, {12, 0, false}, kRed},     {"underweight", 258, 248, 460, {12, 0, false}, kBlack},
    {"standard", 320, 305, 460, {12, 0, false}, kGreen}, {"overweight", 380, 382, 460, {12, 0, false}, kBlack},
    {"OBESITY", 515, 515, 470, {13, 0, true}, kBlack},   {"I", 440, 440, 460, {12, 0, true}, kBlack},
    {"II", 500, 500, 460, {12, 0, true}, kBlack},        {"III", 573, 573, 460, {12, 0, true}, kBlack},
    {"DANGER", 680, 680, 460, {12, 0, false}, kRed},
};

TEST_F(BmiTest, ScaleLabelsOfBothSexes) {
  const RecordingCanvas men = count(kMan, "67");
  const RecordingCanvas women = count({"30", "165", "women", "low", "none"}, "60");
  for (const LabelCase& l : kLabels)
    for (auto [canvas, x] : {std::pair{&men, l.menX}, {&women, l.womenX}}) {
      const DrawCall* call = textAt(*canvas, x, l.y);
      // Stops the test before the pointer is used if nothing stands at that place.
      ASSERT_NE(call, nullptr) << l.text << " at " << x;
      EXPECT_EQ(call->text, l.text);
      EXPECT_EQ(call->font, l.font) << l.text;
      EXPECT_EQ(call->color, l.color) << l.text;
    }
}

// The count test checks the marker's points; this one checks its pen and that there is just one.
TEST_F(BmiTest, TheMarkerIsAClosedGreyTriangleInATwoPixelPen) {
  const RecordingCanvas canvas = count(kMan, "67");
  int markers = 0;
  for (const DrawCall& call : canvas.calls) {
    if (call.kind != DrawCall::Polyline) continue;
    EXPECT_EQ(call.pen, (Pen{2, {205, 205, 205}}));
    ++markers;
  }
  EXPECT_EQ(markers, 1);
}

// ---- verdicts ----

struct VerdictCase {
  BmiClass bmiClass;
  const char* headline;
  Color headlineColor;
  // Counts the texts at x 350, headline included. The last line's y cannot be worked out from it:
  // verdicts of six lines end at 135, 145 or 150.
  int lines;
  int lastY;
  const char* last;
  Color restColor;
};

const VerdictCase kVerdicts[] = {
    {BmiClass::BMI_VERY_LOW, "ATTENTION!", kRed, 7, 160,
     "They`ll help You define proper relation between fat and body weight.", kRed},
    {BmiClass::BMI_UNDERWEIGHT, "RESULT: UNDERWEIGHT", kBlack, 10, 195, "between fat and body weight.", kBlack},
    {BmiClass::BMI_STANDARD, "RESULT: STANDARD", kGreen, 6, 145, "between fat and body weight.", kBlack},
    {BmiClass::BMI_LITTLE_OVERWEIGHT, "RESULT: LITTLE OVERWEIGHT", kBlack, 6, 135, "between fat and body weight.", kBlack},
    {BmiClass::BMI_OVERWEIGHT, "RESULT: OVERWEIGHT", kBlack, 4, 105, "and consult specialist - e.g. dietician.", kBlack},
    {BmiClass::BMI_HEAVY_OVERWEIGHT, "RESULT: HAVY OVERWEIGHT", kBrown, 6, 150,
     "That`s why You should immediately consult doctor.", kBlack},
    {BmiClass::BMI_HEAVY_OBESITY, "RESULT: HAVY OBESITY", kBrown, 6, 150, "You should immediately consult doctor!", kBrown},
    {BmiClass::BMI_OBESITY_3RD, "SCORE: 3rd LEVEL OBESITY", kRed, 10, 205,
     "If the answer is positive - stop eating so much from NOW!", kBlack},
    {BmiClass::BMI_OUT_OF_SCALE, "SCORE: OUT OF SCALE!!! - IT`S NOT ENOUGHT TO SAY YOU`RE FAT...!!!", kRed, 6, 135,
     "That`s why You SHOULD IMMEDIATELY consult doctor!", kRed},
};

// The class is set by hand and no weight is counted, so the verdict has to follow from the class
// alone.
TEST_F(BmiTest, EveryClassDrawsItsVerdictAtX350) {
  t.app.profile = kMan;
  t.app.menuCommand(IDM_BMI);
  for (const VerdictCase& v : kVerdicts) {
    t.app.bmiResult.bmiClass = v.bmiClass;
    const RecordingCanvas canvas = t.paint();
    std::vector<const DrawCall*> lines;
    for (const DrawCall* call : canvas.texts())
      if (call->x == 350) lines.push_back(call);
    // Must stop the test on a mismatch, because front() and back() on an empty list would be
    // undefined.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(v.lines)) << v.headline;
    EXPECT_EQ(lines.front()->text, v.headline);
    EXPECT_EQ(lines.front()->y, 50);
    EXPECT_EQ(lines.front()->color, v.headlineColor) << v.headline;
    EXPECT_EQ(lines.back()->text, v.last);
    EXPECT_EQ(lines.back()->y, v.lastY);
    // Starts at 1 because the headline has its own colour, which may differ from that of the lines
    // below it.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->color, v.restColor) << lines[i]->text;
      EXPECT_EQ(lines[i]->font, kText) << lines[i]->text;
    }
  }
  t.app.bmiResult.bmiClass = BmiClass::BMI_NONE;
  for (const DrawCall* call : t.paint().texts()) {
    EXPECT_NE(call->x, 350) << call->text;
  }
}

// ---- notes ----

struct NoteCase {
  std::string age, condition;
  std::vector<std::string> notes;  // the red texts, in order
};

std::ostream& operator<<(std::ostream& os, const NoteCase& c) { return os << c.age << "/" << c.condition; }

class BmiNoteTest : public BmiTest, public ::testing::WithParamInterface<NoteCase> {};

const std::string kAuthoritative = "BMI coefficient is authoritative for people above 20 years old.";
const std::string kReliable = "However at Your age it might be quite reliable.";

TEST_P(BmiNoteTest, AgeAndConditionNotes) {
  const NoteCase& c = GetParam();
  t.app.bmiResult.bmiClass = BmiClass::BMI_STANDARD;  // a verdict of green and black only
  const RecordingCanvas canvas = count({c.age, "180", "men", "low", c.condition}, "");
  std::vector<std::string> notes;
  // Red also serves the "DANGER" labels and some verdicts, but those stand at other x positions,
  // so the left margin singles out the notes.
  for (const DrawCall* call : canvas.texts())
    if (call->color == kRed && call->x == 10) {
      notes.push_back(call->text);
      EXPECT_EQ(call->font, kText);
    }
  EXPECT_EQ(notes, c.notes);
}

// The first age note covers ages below 20 and an empty age; the second joins it only at 18 and 19.
// The pregnancy notes appear here for a man too, so they depend on the condition and not on the
// sex.
INSTANTIATE_TEST_SUITE_P(
    Notes, BmiNoteTest,
    ::testing::Values(
        NoteCase{"17", "none", {kAuthoritative}}, NoteCase{"18", "none", {kAuthoritative, kReliable}},
        NoteCase{"19", "none", {kAuthoritative, kReliable}}, NoteCase{"20", "none", {}},
        NoteCase{"", "none", {kAuthoritative}},
        NoteCase{"30",
                 "pregnant",
                 {"Pregnant woman should count BMI on the basis of datas before pregnancy -",
                  "- this way You can check if your weight was corect.",
                  "During pregnancy BMI coefficient is useless!"}},
        NoteCase{"30",
                 "athlete",
                 {"Athletes should be careful counting BMI.",
                  "Sometimes expanded muscular tissue may provide to mislead!"}},
        NoteCase{"30", "suckling mother", {}}, NoteCase{"30", "0", {}}));

TEST_F(BmiTest, TheNotesStandAtTheirPlaces) {
  const RecordingCanvas canvas = count({"19", "180", "women", "low", "pregnant"}, "");
  EXPECT_EQ(textAtOrNone(canvas, 10, 300), kAuthoritative);
  EXPECT_EQ(textAtOrNone(canvas, 10, 315), kReliable);
  EXPECT_EQ(textAtOrNone(canvas, 10, 495), "Pregnant woman should count BMI on the basis of datas before pregnancy -");
  EXPECT_EQ(textAtOrNone(canvas, 10, 510), "- this way You can check if your weight was corect.");
  EXPECT_EQ(textAtOrNone(canvas, 10, 525), "During pregnancy BMI coefficient is useless!");
}

// ---- "Count BMI" ----

TEST_F(BmiTest, CountReadsTwentyNineCharactersAndInvalidates) {
  // Emptied so that front() is the first entry made during the count and not one from the login.
  t.shell.log.clear();
  count(kMan, std::string(35, '7'));
  // The other six characters are dropped. Twenty-nine sevens are about 7.8e28, which still fits a
  // float after the division by 3.24, so the count is accepted and the text kept.
  EXPECT_EQ(t.app.bmiResult.weightText, std::string(29, '7'));
  EXPECT_EQ(t.shell.log.front(), "invalidate");
}

// The result belongs to the app and not to the session, so ending the session must leave all three
// of its fields as they were.
TEST_F(BmiTest, TheResultOutlivesLogoutAndIsKeptForTheNextUser) {
  count(kMan, "67");
  t.app.userSession.end();
  EXPECT_EQ(t.app.bmiResult.bmi, 20.679014f);
  EXPECT_EQ(t.app.bmiResult.bmiClass, BmiClass::BMI_UNDERWEIGHT);
  EXPECT_EQ(t.app.bmiResult.weightText, "67");
}

}  // namespace
}  // namespace qiv

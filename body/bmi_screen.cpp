/*
 * Draws the BMI screen and counts a new BMI when asked. A count takes the weight from its edit
 * control and the height and sex from the profile, puts the outcome in result_ and asks for a
 * repaint. Painting changes no state: it reads result_ and the profile, and finds the words and
 * positions to draw in the constant tables at the top. The report dialog is handed the same
 * result_. The band limits themselves are kept by classifyBmi, so the tick positions here have to
 * follow any change made to them.
 */
#include "body/bmi_screen.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "body/weight_report_dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen_layouts.h"
#include "ui/screen_texts.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr FontSpec kTextFont{14, 0, false};
constexpr FontSpec kValueFont{17, 0, true};
constexpr FontSpec kLabelFont{12, 0, false};
constexpr FontSpec kRomanFont{12, 0, true};
constexpr FontSpec kObesityFont{13, 0, true};
constexpr FontSpec kOutOfScaleFont{22, kBold, true};

constexpr Color kScaleGrey{79, 79, 79};
constexpr Color kMarkerGrey{205, 205, 205};

// The fields a refused number is told by.
constexpr const char* kWeightField = "Put Your weight [kg]";
constexpr const char* kHeightField = "Height [cm]";

// The first two labels repeat kWeightField and kHeightField with a colon added; keep them alike,
// since a refusal names the field in those words. The height and sex rows leave room on the right,
// where paint puts the profile's values at the same y.
const ScreenText kFormTexts[] = {
    {10, 95, "Put Your weight [kg]: "},
    {10, 115, "Height [cm]: "},
    {10, 135, "Sex: "},
};

// Fifteen pixels above kReliableNote, because at 18 and 19 both notes are drawn.
const ScreenText kAuthoritativeNote{10, 300, "BMI coefficient is authoritative for people above 20 years old."};
const ScreenText kReliableNote{10, 315, "However at Your age it might be quite reliable."};

const ScreenText kPregnancyNotes[] = {
    {10, 495, "Pregnant woman should count BMI on the basis of datas before pregnancy -"},
    {10, 510, "- this way You can check if your weight was corect."},
    {10, 525, "During pregnancy BMI coefficient is useless!"},
};

// Starts at the same y as kPregnancyNotes. The two never overlap, as each needs a different first
// letter of the condition.
const ScreenText kAthleteNotes[] = {
    {10, 495, "Athletes should be careful counting BMI."},
    {10, 510, "Sometimes expanded muscular tissue may provide to mislead!"},
};

// The two scales, men's (0) and women's (1): ticks at the band limits and the
// labels of the bands.
constexpr int kMen = 0, kWomen = 1;

// One tick with its position on both scales; x is indexed by kMen or kWomen. Long ticks part the
// main zones, short ones divide a zone further, as 470 and 530 divide obesity into I, II and III.
struct ScaleTick {
  int x[2];
  bool isLong;
};

// The positions follow the marker's formula in drawScale, 50 + 12 * limit, to within two pixels:
// 17.5 gives 260 and 50 gives 650 for both sexes, and the women's 25.8 gives 309.6, rounded up to
// 310, so 360. A changed band limit needs its tick moved here too.
const ScaleTick kScaleTicks[] = {
    {{260, 260}, true},  {{299, 279}, true},  {{368, 360}, true},  {{383, 378}, false},
    {{422, 438}, true},  {{470, 470}, false}, {{530, 530}, false}, {{650, 650}, true},
};

// A zone's name, with x chosen by scale in the same way as for the ticks, so that a label stays
// between its ticks where the limits of the sexes differ.
struct ScaleLabel {
  const char* text;
  int x[2];
  int y;
  Ink ink;
  FontSpec font;
};

const ScaleLabel kScaleLabels[] = {
    {"DANGER", {135, 135}, 460, Ink::Warning, kLabelFont},
    {"underweight", {258, 248}, 460, Ink::Text, kLabelFont},
    {"standard", {320, 305}, 460, Ink::ResultGood, kLabelFont},
    {"overweight", {380, 382}, 460, Ink::Text, kLabelFont},
    {"OBESITY", {515, 515}, 470, Ink::Text, kObesityFont},
    {"I", {440, 440}, 460, Ink::Text, kRomanFont},
    {"II", {500, 500}, 460, Ink::Text, kRomanFont},
    {"III", {573, 573}, 460, Ink::Text, kRomanFont},
    {"DANGER", {680, 680}, 460, Ink::Warning, kLabelFont},
};

// From a BMI of 57 on, for both sexes, the scale has no marker but the
// out-of-scale label.
constexpr float kScaleEnd = 57;

// One line of the advice for a class. Each row carries its own y, so its place on the screen
// doesn't depend on its place in the table.
struct VerdictLine {
  BmiClass bmiClass;
  int y;
  const char* text;
  Ink ink;
};

// BMI_NONE has no row, which is why no verdict appears before the first count or after a refused
// one.
const VerdictLine kVerdictLines[] = {
    {BmiClass::BMI_VERY_LOW, 50, "ATTENTION!", Ink::Warning},
    {BmiClass::BMI_VERY_LOW, 75, "That is very LOW value!!!", Ink::Warning},
    {BmiClass::BMI_VERY_LOW, 90, "Result may presage anorexia.", Ink::Warning},
    {BmiClass::BMI_VERY_LOW, 115, "You should examine your fatty tissue and health", Ink::Warning},
    {BmiClass::BMI_VERY_LOW, 130, "in a specialistic surgery, or consult e.g. dietician.", Ink::Warning},
    {BmiClass::BMI_VERY_LOW, 145, "It can be a very serious problem!", Ink::Warning},
    {BmiClass::BMI_VERY_LOW, 160, "They`ll help You define proper relation between fat and body weight.", Ink::Warning},
    {BmiClass::BMI_UNDERWEIGHT, 50, "RESULT: UNDERWEIGHT", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 75, "Result may presage underweight.", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 90, "You should check your body weight regularly.", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 105, "If your body weight will still decrease", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 120, "You should consult dietician.", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 135, "Weight decrease can provide to serious", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 150, "health problems, e.g. anorexia.", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 165, "Remember, that only specialist like dietician", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 180, "can precisely define relation", Ink::Text},
    {BmiClass::BMI_UNDERWEIGHT, 195, "between fat and body weight.", Ink::Text},
    {BmiClass::BMI_STANDARD, 50, "RESULT: STANDARD", Ink::ResultGood},
    {BmiClass::BMI_STANDARD, 75, "Seems your body weight is ok!", Ink::Text},
    {BmiClass::BMI_STANDARD, 90, "Keep working!!", Ink::Text},
    {BmiClass::BMI_STANDARD, 115, "However only specialist like dietician", Ink::Text},
    {BmiClass::BMI_STANDARD, 130, "can precisely define relation", Ink::Text},
    {BmiClass::BMI_STANDARD, 145, "between fat and body weight.", Ink::Text},
    {BmiClass::BMI_LITTLE_OVERWEIGHT, 50, "RESULT: LITTLE OVERWEIGHT", Ink::Text},
    {BmiClass::BMI_LITTLE_OVERWEIGHT, 75, "Little overweight is not a big problem,", Ink::Text},
    {BmiClass::BMI_LITTLE_OVERWEIGHT, 90, "but You should START thinking about your health.", Ink::Text},
    {BmiClass::BMI_LITTLE_OVERWEIGHT, 105, "Remember, that only specialist like dietician", Ink::Text},
    {BmiClass::BMI_LITTLE_OVERWEIGHT, 120, "can precisely define relation", Ink::Text},
    {BmiClass::BMI_LITTLE_OVERWEIGHT, 135, "between fat and body weight.", Ink::Text},
    {BmiClass::BMI_OVERWEIGHT, 50, "RESULT: OVERWEIGHT", Ink::Text},
    {BmiClass::BMI_OVERWEIGHT, 75, "Result presage overweight!", Ink::Text},
    {BmiClass::BMI_OVERWEIGHT, 90, "You should immediately change your diet,", Ink::Text},
    {BmiClass::BMI_OVERWEIGHT, 105, "and consult specialist - e.g. dietician.", Ink::Text},
    {BmiClass::BMI_HEAVY_OVERWEIGHT, 50, "RESULT: HAVY OVERWEIGHT", Ink::Serious},
    {BmiClass::BMI_HEAVY_OVERWEIGHT, 75, "Warrning, it`s not good...", Ink::Text},
    {BmiClass::BMI_HEAVY_OVERWEIGHT, 90, "Result presage havy overweight (obesity)!!", Ink::Text},
    {BmiClass::BMI_HEAVY_OVERWEIGHT, 105, "One of the reasons of obesity can be diet, however", Ink::Text},
    {BmiClass::BMI_HEAVY_OVERWEIGHT, 135, "there maight be many reasons of that...", Ink::Text},
    {BmiClass::BMI_HEAVY_OVERWEIGHT, 150, "That`s why You should immediately consult doctor.", Ink::Text},
    {BmiClass::BMI_HEAVY_OBESITY, 50, "RESULT: HAVY OBESITY", Ink::Serious},
    {BmiClass::BMI_HEAVY_OBESITY, 75, "It`s last warning for You!", Ink::Serious},
    {BmiClass::BMI_HEAVY_OBESITY, 90, "More fat may be very dangerous!", Ink::Serious},
    {BmiClass::BMI_HEAVY_OBESITY, 105, "Remember that probability of civilization diseases", Ink::Serious},
    {BmiClass::BMI_HEAVY_OBESITY, 135, "is now 3 times bigger!", Ink::Serious},
    {BmiClass::BMI_HEAVY_OBESITY, 150, "You should immediately consult doctor!", Ink::Serious},
    {BmiClass::BMI_OBESITY_3RD, 50, "SCORE: 3rd LEVEL OBESITY", Ink::Warning},
    {BmiClass::BMI_OBESITY_3RD, 75, "WARNING!!! It`s high time to start thinking about Your life!", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 90, "You`ve got a havy obesity!", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 105, "It provides to many civilization diseases.", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 120, "The most dangerous of them are:", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 135, "- heart attack,", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 150, "- coronary arterial disease,", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 165, "- cancer(!)", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 190, "Ask yourself: do You want live longer?", Ink::Text},
    {BmiClass::BMI_OBESITY_3RD, 205, "If the answer is positive - stop eating so much from NOW!", Ink::Text},
    {BmiClass::BMI_OUT_OF_SCALE, 50, "SCORE: OUT OF SCALE!!! - IT`S NOT ENOUGHT TO SAY YOU`RE FAT...!!!", Ink::Warning},
    {BmiClass::BMI_OUT_OF_SCALE, 75, "The score means that Your life is in real dangerous!", Ink::Warning},
    {BmiClass::BMI_OUT_OF_SCALE, 90, "It`s not a joke and nobody want`s to scare You...", Ink::Warning},
    {BmiClass::BMI_OUT_OF_SCALE, 105, "If You want to stay alive start thinking about diet!!!", Ink::Warning},
    {BmiClass::BMI_OUT_OF_SCALE, 120, "Of course there might be many reasons of your obesity...", Ink::Warning},
    {BmiClass::BMI_OUT_OF_SCALE, 135, "That`s why You SHOULD IMMEDIATELY consult doctor!", Ink::Warning},
};

// The notes depend on the profile alone and are shown with or without a count. Age 17 gets the
// first note, 18 and 19 get both, 20 gets neither.
void drawNotes(Canvas& canvas, const UserProfile& profile) {
  const int age = atoi(profile.age);
  if (age <= 19) drawText(canvas, kAuthoritativeNote, kTextFont, Ink::Warning);
  if (age >= 18 && age <= 19) drawText(canvas, kReliableNote, kTextFont, Ink::Warning);
  const char first = charAt(profile.condition, 0);
  // The second letter is tested as well, so another condition that begins with 'p' doesn't bring
  // up the pregnancy notes.
  if (first == 'p' && charAt(profile.condition, 1) == 'r') drawTexts(canvas, kPregnancyNotes, kTextFont, Ink::Warning);
  if (first == 'a') drawTexts(canvas, kAthleteNotes, kTextFont, Ink::Warning);
}

// Needs a scale of kMen or kWomen, as it indexes the x pairs, and a finite bmi above 0, which
// paint checks before calling.
void drawScale(Canvas& canvas, int scale, float bmi) {
  const Pen axis{3, kScaleGrey};
  canvas.line({50, 450}, {750, 450}, axis);
  canvas.line({50, 444}, {50, 456}, axis);
  canvas.line({750, 444}, {750, 456}, axis);
  for (const ScaleTick& tick : kScaleTicks) {
    const int x = tick.x[scale];
    if (tick.isLong)
      canvas.line({x, 445}, {x, 455}, Pen{2, kScaleGrey});
    else
      canvas.line({x, 447}, {x, 453}, Pen{1, kScaleGrey});
  }
  for (const ScaleLabel& label : kScaleLabels)
    canvas.text(label.x[scale], label.y, label.text, label.font, label.ink);

  // The verdict turns to out of scale above 50 already, so between 50 and 57 that verdict appears
  // together with a marker. Below 57 the tip lies at 50 + 684 = 734 at most, short of the axis end
  // at 750.
  if (bmi < kScaleEnd) {
    // The tip touches the axis from above.
    const int x = 50 + static_cast<int>(std::ceil(single(bmi * 12.0)));
    // A triangle standing on its tip; the first point is repeated to close the outline. A BMI of
    // 22.5 gives 270, so the tip is at x 320 and the upper corners at 300 and 340.
    canvas.polyline({{x, 450}, {x - 20, 420}, {x + 20, 420}, {x, 450}}, Pen{2, kMarkerGrey});
  } else {
    canvas.text(630, 415, "OUT OF SCALE", kOutOfScaleFont, Ink::OutOfScale);
  }
}

}  // namespace

// The handlers capture a bare this, so the screen has to outlive the routes it returns.
std::vector<Route> BmiScreen::routes() {
  return {{IDC_COUNT_BMI, kAnyCode, [this] { countBmi(); }},
          {IDC_SAVE_BMI_REPORT, kAnyCode, [this] { openReport(); }}};
}

void BmiScreen::countBmi() {
  // The weight goes into the report as typed, a decimal comma as its point.
  if (!typedTextsConvert(ports_.prompts, PromptOwner::None, ports_.controls, {IDC_BODY_WEIGHT})) return;
  // Reached only when the typed text converts. Otherwise the count has ended above, with the last
  // result kept and no repaint asked for.
  const std::string weightText = typedNumberText(ports_.controls.text(IDC_BODY_WEIGHT, kBodyTextMax));
  const std::optional<float> bmi = computeBmi(weightText, profile_.height);
  if (!bmi) {
    // Refused: no count, so no value, verdict or marker of an earlier one is shown.
    result_ = BmiResult{};
    // computeBmi doesn't tell which input failed, so the height is tried again by itself. If its
    // square is usable, the weight is named, also when only the quotient was beyond single
    // precision.
    const char* field = heightSquared(profile_.height) ? kWeightField : kHeightField;
    ports_.prompts.inform(fieldOutOfRangeMessage(field), PromptIcon::None, PromptOwner::MainWindow);
  } else {
    result_.weightText = weightText;
    result_.bmi = *bmi;
    // The previous class goes in as the fallback: for a sex that begins with neither 'm' nor 'w'
    // it comes back unchanged, though the value is new.
    result_.bmiClass = classifyBmi(result_.bmi, profile_.sex, result_.bmiClass);
  }
  // Needed after a refusal too, to clear the earlier value, marker and verdict from the window.
  ports_.shell.invalidate();
}

void BmiScreen::openReport() {
  // The host takes ownership of the dialog. No count is required first, so result_ may still hold
  // its empty defaults.
  ports_.host.openModelessDialog(std::make_unique<WeightReportDialog>(ports_, session_, result_));
}

void BmiScreen::paint(Canvas& canvas) {
  canvas.text(10, 45, "(Body Mass Index)", kTitleFont);

  canvas.line({5, 70}, {300, 70}, kDefaultPen);
  drawTexts(canvas, kFormTexts, kTextFont);
  canvas.text(95, 115, profile_.height, kTextFont);
  const char sex = charAt(profile_.sex, 0);
  // sexWord gives nullptr for any letter but 'm' and 'w'; the row then keeps its label without a
  // value.
  if (const char* word = sexWord(sex)) canvas.text(55, 135, word, kTextFont);
  canvas.line({5, 175}, {300, 175}, kDefaultPen);
  canvas.line({5, 260}, {300, 260}, kDefaultPen);

  canvas.text(10, 280, "BMI =  ", kValueFont);
  drawNotes(canvas, profile_);

  // No value for a quotient that is no finite number: an empty height is no
  // measure to show.
  const float bmi = result_.bmi;
  // A BMI of 0, as before the first count, shows neither a value nor a scale.
  if (bmi > 0 && std::isfinite(bmi)) {
    // The text is cut to five characters, not rounded: 24.4898 is shown as 24.48.
    canvas.text(65, 280, formatNumber(bmi, 6).substr(0, 5), kValueFont);
    // The limits differ between the sexes, so without a known sex the value stands alone, with no
    // scale.
    if (sex == 'm') drawScale(canvas, kMen, bmi);
    if (sex == 'w') drawScale(canvas, kWomen, bmi);
  }

  for (const VerdictLine& line : kVerdictLines)
    if (line.bmiClass == result_.bmiClass) canvas.text(350, line.y, line.text, kTextFont, line.ink);
}

}  // namespace qiv

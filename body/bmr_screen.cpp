#include "body/bmr_screen.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "body/bmr.h"
#include "ui/resource_ids.h"
#include "ui/screen_texts.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr FontSpec kTextFont{14, 0, false};
constexpr FontSpec kLabelFont{17, 0, true};
constexpr FontSpec kAboutFont{16, 0, false};
constexpr FontSpec kValueFont{18, kBold, false};

// The fields a refused number is told by.
constexpr const char* kWeightField = "Put Your body weight[kg]";
constexpr const char* kHeightField = "Height[cm]";
constexpr const char* kAgeField = "Age";

const ScreenText kFormTexts[] = {
    {130, 33, "(Basal metabolism)"},
    {10, 95, "Put Your body weight[kg]: "},
    {10, 115, "Height[cm]: "},
    {10, 135, "Sex: "},
    {10, 155, "Age: "},
};

const ScreenText kAboutTexts[] = {
    {350, 75, "BMR COEFFICIENT"},
    {350, 90, "Energy balance economy is an equilibrium"},
    {350, 105, "between amount steam provided ex feeds"},
    {350, 120, "and spending energetistic regimes."},
    {350, 150, "A basal metabolism are processes"},
    {350, 165, "which are stealing the man fasting through 12 hours "},
    {350, 180, "in the total psychological and physical rest."},
    {350, 195, "BMR supplies energy to upkeep basic vital functions "},
    {350, 210, "eg.: brain activity , muscles , heart-beating or body temperature."},
};

// Smaller values, a negative one of a great age among them, are not shown.
constexpr float kBmrShownAbove = 10;

const char* bmrSexWord(char sex) { return sex == 'w' ? "woman" : sex == 'm' ? "men" : nullptr; }

}  // namespace

std::vector<Route> BmrScreen::routes() { return {{IDC_COUNT_BMR, kAnyCode, [this] { countBmr(); }}}; }

void BmrScreen::countBmr() {
  // The weight goes into the weight report as typed, a decimal comma as its point.
  if (!typedTextsConvert(ports_.prompts, PromptOwner::None, ports_.controls, {IDC_BODY_WEIGHT})) return;
  const std::string weightText = typedNumberText(ports_.controls.text(IDC_BODY_WEIGHT, kBodyTextMax));
  const std::optional<float> bmr = computeBmr(weightText, profile_.height, profile_.age, profile_.sex);
  // Refused: no weight is taken and no value shown.
  bmiResult_.weightText = bmr ? weightText : "";
  bmr_ = bmr ? *bmr : 0;
  if (!bmr) {
    // The first text beyond single precision; else the result is, and the weight typed here is told.
    const std::pair<const std::string*, const char*> inputs[] = {
        {&weightText, kWeightField}, {&profile_.height, kHeightField}, {&profile_.age, kAgeField}};
    const char* field = kWeightField;
    for (const auto& [text, name] : inputs)
      if (!checkedNumber(*text)) {
        field = name;
        break;
      }
    ports_.prompts.inform(fieldOutOfRangeMessage(field), PromptIcon::None, PromptOwner::MainWindow);
  }
  ports_.shell.repaintNow();
}

void BmrScreen::paint(Canvas& canvas) {
  canvas.line({5, 55}, {695, 55}, kDefaultPen);
  drawTexts(canvas, kFormTexts, kTextFont);
  canvas.text(95, 115, profile_.height, kTextFont);
  canvas.text(95, 155, profile_.age, kTextFont);
  if (const char* word = bmrSexWord(charAt(profile_.sex, 0))) canvas.text(55, 135, word, kTextFont);
  canvas.line({5, 175}, {300, 175}, kDefaultPen);
  canvas.line({5, 260}, {300, 260}, kDefaultPen);

  canvas.text(10, 280, "BMR =  ", kLabelFont);
  drawTexts(canvas, kAboutTexts, kAboutFont);

  // An absurd weight can overflow the single-precision result: no such value is shown.
  if (bmr_ > kBmrShownAbove && std::isfinite(bmr_))
    canvas.text(65, 280, formatNumber(bmr_, 11).substr(0, 5), kValueFont);
}

}  // namespace qiv

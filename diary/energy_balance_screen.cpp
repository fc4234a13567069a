#include "diary/energy_balance_screen.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "food/day_store.h"
#include "ui/resource_ids.h"
#include "ui/screen_layouts.h"
#include "ui/screen_texts.h"

namespace qiv {

namespace {

constexpr int kBmrChars = 10;  // the BMR edit is read this far
constexpr const char* kBmrField = "Put Your BMR value [kcal]";
constexpr double kDigestionShare = 0.1;  // of the BMR
constexpr int kDifferenceDigits = 11;
constexpr int kShownDigits = 8;
constexpr int kBmrDigits = 6;
constexpr int kShownValueX = 240;  // clear of the longer label before it
constexpr int kOutOfScaleX = 690;  // far enough left to end inside the window

constexpr FontSpec kTextFont{14, 0, false};
constexpr Pen kAxisPen{3, kBlack};
constexpr Color kWhite{255, 255, 255};
constexpr Pen kArrowPen{1, kWhite};

// The scales: 0 to 7000 kcal from x = 50 to 750, 0.1 pixel per kcal.
constexpr int kScaleLeft = 50, kScaleRight = 750, kTickStep = 50, kKcalPerPixel = 10;
constexpr float kScaleEnd = 7000;
constexpr int kSpentAxisY = 300, kEatenAxisY = 400;

const ScreenText kTexts[] = {
    {10, 65, "Energy balance contain:"},
    {10, 80, "- BMR coeficient (Basal Metabolic Rate)"},
    {10, 95, "- burned calories as a result of a physical effort - only the ones written by the user"},
    {10, 110, "- eaten calories (using daily balance)"},
    {10, 125, "- presumption that digestion equals 10% of BMR"},
    {10, 153, "Put Your BMR value [kcal]"},
    {10, 530, "Energy balance never can be replaced with specialist (eg. nutritionist) view!"},
    {10, 250, "burned energy + BMR + digestion [kcal]"},
    {10, 350, "eaten energy [kcal]"},
};

// The x of a value on the scales.
int scaleX(float kcal) { return pixelPosition(std::ceil(kcal) / kKcalPerPixel + kScaleLeft); }

void drawScale(Canvas& canvas, int axisY) {
  canvas.line({kScaleLeft, axisY}, {kScaleRight, axisY}, kAxisPen);
  for (int x = kScaleLeft; x <= kScaleRight; x += kTickStep) {
    canvas.line({x, axisY - 3}, {x, axisY + 3}, kDefaultPen);
    canvas.text(x - 7, axisY + 6, integerText((x - kScaleLeft) * kKcalPerPixel), kTextFont);
  }
}

// A white arrow pointing down at the value, its tip 2 pixels above the axis.
void drawArrow(Canvas& canvas, int axisY, float kcal) {
  const int x = scaleX(kcal);
  const Point tip{x, axisY - 2};
  canvas.line(tip, {x, axisY - 35}, kArrowPen);
  canvas.line(tip, {x - 5, axisY - 20}, kArrowPen);
  canvas.line(tip, {x + 5, axisY - 20}, kArrowPen);
}

std::string roundedUp(float value, int digits) { return formatNumber(std::ceil(value), digits); }

float eatenToday(const SessionState& session) {
  DayStore day(session);
  ignoreFailure(day.read(), "a balance that cannot be read counts as nothing eaten, as a missing one does");
  return day.dayTotals().kcal;
}

// burned (when above 0) + BMR + digestion; nothing when the burned total or
// the sum is beyond single precision.
std::optional<float> spentEnergy(float burned, float bmr) {
  if (!checkedSingle(burned)) return std::nullopt;
  return checkedSingle((burned > 0 ? burned : 0.0) + bmr + kDigestionShare * bmr);
}

// The eaten energy shown: above 0, or 0; nothing when it is beyond single precision.
std::optional<float> shownEaten(float eaten) {
  if (!checkedSingle(eaten)) return std::nullopt;
  return eaten > 0 ? eaten : 0.0f;
}

}  // namespace

std::vector<Route> EnergyBalanceScreen::routes() {
  return {{IDC_COUNT_ENERGY_BALANCE, kAnyCode, [this] { countBalance(); }}};
}

void EnergyBalanceScreen::refresh() {
  balance_.eaten = eatenToday(session_);
  burned_.kcal = checkBurnedDay(session_).kcal;
  ports_.controls.setText(IDC_BMR_KCAL, roundedUp(balance_.bmr, kBmrDigits));
}

void EnergyBalanceScreen::paint(Canvas& canvas) {
  const float bmr = balance_.bmr;
  // A value beyond single precision (a file edited by hand) is not drawn.
  const std::optional<float> spent = spentEnergy(burned_.kcal, bmr);
  const std::optional<float> eaten = shownEaten(balance_.eaten);

  canvas.text(300, 470, "DIFFERENCE [kcal] = ", kTitleFont);
  canvas.text(470, 470, roundedUp(balance_.difference, kDifferenceDigits), kTitleFont);
  canvas.line({5, 55}, {695, 55}, kDefaultPen);
  drawTexts(canvas, kTexts, kTextFont);
  if (spent) canvas.text(kShownValueX, 250, roundedUp(*spent, kShownDigits), kTextFont);
  if (eaten) canvas.text(kShownValueX, 350, roundedUp(*eaten, kShownDigits), kTextFont);

  drawScale(canvas, kSpentAxisY);
  drawScale(canvas, kEatenAxisY);
  if (spent && eaten && *spent < kScaleEnd && *eaten < kScaleEnd) {
    drawArrow(canvas, kSpentAxisY, *spent);
    drawArrow(canvas, kEatenAxisY, *eaten);
  }
  if (spent && *spent >= kScaleEnd) canvas.text(kOutOfScaleX, 270, "OUT OF SCALE", kTextFont);
  if (eaten && *eaten >= kScaleEnd) canvas.text(kOutOfScaleX, 370, "OUT OF SCALE", kTextFont);
}

void EnergyBalanceScreen::countBalance() {
  // A BMR beyond single precision is infinite, and so is the energy spent.
  const float bmr = single(atof(typedNumberText(ports_.controls.text(IDC_BMR_KCAL, kBmrChars))));
  if (bmr == 0) {
    balance_.bmr = 0;
    ports_.prompts.inform(kNoBmrMessage, PromptIcon::None, PromptOwner::None);
    return;
  }
  // Every number of the balance is checked before the BMR is taken.
  const float eaten = eatenToday(session_);
  if (!checkedSingle(eaten)) {
    ports_.prompts.inform(fileOutOfRangeMessage(kDayTotalsFile), PromptIcon::None, PromptOwner::None);
    return;
  }
  if (!checkedSingle(burned_.kcal)) {
    ports_.prompts.inform(fileOutOfRangeMessage(kBurnedTotalFile), PromptIcon::None, PromptOwner::None);
    return;
  }
  const std::optional<float> difference =
      checkedSingle(static_cast<double>(bmr) + burned_.kcal + kDigestionShare * bmr - eaten);
  if (!spentEnergy(burned_.kcal, bmr) || !difference) {
    ports_.prompts.inform(fieldOutOfRangeMessage(kBmrField), PromptIcon::None, PromptOwner::None);
    return;
  }
  balance_.bmr = bmr;
  balance_.eaten = eaten;
  balance_.difference = *difference;
  ports_.shell.repaintNow();
}

}  // namespace qiv

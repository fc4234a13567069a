#include "diary/energy_balance_screen.h"

#include <cmath>

#include "base/number_text.h"
#include "food/daily_balance.h"
#include "ui/resource_ids.h"
#include "ui/screen_layouts.h"
#include "ui/screen_texts.h"

namespace qiv {

namespace {

constexpr int kBmrChars = 10;  // edit 181 is read this far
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

float eatenToday(const SessionState& session) { return finiteSingle(readDayTotals(session).kcal); }

}  // namespace

std::vector<Route> EnergyBalanceScreen::routes() {
  return {{IDC_COUNT_ENERGY_BALANCE, kAnyCode, [this] { countBalance(); }}};
}

void EnergyBalanceScreen::paint(Canvas& canvas) {
  balance_.eaten = eatenToday(session_);
  burned_.kcal = readBurnedDay(session_).kcal;
  const float bmr = balance_.bmr;
  const float spent = finiteSingle((burned_.kcal > 0 ? burned_.kcal : 0.0) + bmr + kDigestionShare * bmr);
  const float eaten = balance_.eaten > 0 ? balance_.eaten : 0.0f;

  canvas.text(300, 470, "DIFFERENCE [kcal] = ", kTitleFont);
  canvas.text(470, 470, roundedUp(balance_.difference, kDifferenceDigits), kTitleFont);
  canvas.line({5, 55}, {695, 55}, kDefaultPen);
  drawTexts(canvas, kTexts, kTextFont);
  canvas.text(kShownValueX, 250, roundedUp(spent, kShownDigits), kTextFont);
  canvas.text(kShownValueX, 350, roundedUp(eaten, kShownDigits), kTextFont);

  drawScale(canvas, kSpentAxisY);
  drawScale(canvas, kEatenAxisY);
  if (spent < kScaleEnd && eaten < kScaleEnd) {
    drawArrow(canvas, kSpentAxisY, spent);
    drawArrow(canvas, kEatenAxisY, eaten);
  }
  if (spent >= kScaleEnd) canvas.text(kOutOfScaleX, 270, "OUT OF SCALE", kTextFont);
  if (eaten >= kScaleEnd) canvas.text(kOutOfScaleX, 370, "OUT OF SCALE", kTextFont);

  ports_.controls.setText(IDC_BMR_KCAL, roundedUp(bmr, kBmrDigits));
}

void EnergyBalanceScreen::countBalance() {
  balance_.bmr = finiteSingle(atof(ports_.controls.text(IDC_BMR_KCAL, kBmrChars)));
  if (balance_.bmr == 0) {
    ports_.prompts.message(kNoBmrMessage, kWindowTitle, PromptButtons::Ok, PromptIcon::None, PromptOwner::None);
    return;
  }
  balance_.eaten = eatenToday(session_);
  const float bmr = balance_.bmr;
  balance_.difference = finiteSingle(static_cast<double>(bmr) + burned_.kcal + kDigestionShare * bmr - balance_.eaten);
  ports_.shell.repaintNow();
}

}  // namespace qiv

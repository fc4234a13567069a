#include "diary/daily_balance_screen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/file_commit.h"
#include "base/number_text.h"
#include "food/day_store.h"
#include "ui/resource_ids.h"
#include "ui/screen_texts.h"

namespace qiv {

namespace {

constexpr Color kAxisColor{79, 79, 79};
constexpr Color kNormColor{0, 205, 0};
constexpr Color kToleranceColor{229, 171, 31};
constexpr Color kOutsideColor{205, 205, 205};
constexpr Color kOutOfScaleColor{255, 0, 0};

constexpr FontSpec kExchangeFont{12, kBold, false};
constexpr FontSpec kTickFont{10, 0, true};
constexpr FontSpec kScaleFont{12, 0, false};

// The exchange line: its labels, and where the day's two exchange texts follow
// them. An exchange file holds up to 8 digits, "-1.2345678e-002" at the
// widest: each text has room for 15 characters before the next label and
// the Clear button.
const ScreenText kExchangeLabels[] = {{220, 23, "Factors +/- 0.1"}, {310, 23, "Carb Exch: "},
                                      {460, 23, "Protein-Fat Exch: "}};
constexpr int kCarbExchangesX = 370, kProteinFatExchangesX = 556, kExchangeY = 23;

// The axis runs from value 0 at x = 50 to x = 750.
constexpr int kAxisLeft = 50, kAxisRight = 750;

struct TickLabel {
  const char* text;
  int offset;  // drawn this far left of its tick
};

// One scale: a value v sits at x = 50 + v * pixelsPerUnit, truncated.
struct Scale {
  std::size_t balanceLine;  // of bilans.ASC, 0 being the date
  int axisY;
  double pixelsPerUnit;
  std::array<TickLabel, 6> ticks;  // at x = 150, 250, ..., 650
  double outOfScaleAbove;
  int drawnTolerance;  // the orange bands beside the norm, in pixels
  const char* legend;
  double markerTolerance;  // a value this near a bound gets the orange marker
  int legendY, textY;
  const char* rowLabel;
  int storedX;  // the stored total, clear of the row label ("eaten[kcal]" is the wider)
  int RequirementRanges::*low;
  int RequirementRanges::*high;
};

const Scale kScales[] = {
    {1, 110, 0.1, {{{"1000", 10}, {"2000", 10}, {"3000", 10}, {"4000", 10}, {"5000", 10}, {"6000", 10}}}, 7000, 10,
     "RANGE +/- 100kcal", 100, 75, 145, "eaten[kcal]", 118, &RequirementRanges::kcalLow, &RequirementRanges::kcalHigh},
    {2, 240, 2.5, {{{"40", 5}, {"80", 5}, {"120", 6}, {"160", 6}, {"200", 6}, {"240", 6}}}, 280, 20, "RANGE +/- 8g",
     10, 205, 270, "eaten[g]", 110, &RequirementRanges::proteinLow, &RequirementRanges::proteinHigh},
    {3, 370, 2.5, {{{"40", 5}, {"80", 5}, {"120", 6}, {"160", 6}, {"200", 6}, {"240", 6}}}, 280, 20, "RANGE +/- 8g",
     10, 335, 402, "eaten[g]", 110, &RequirementRanges::fatLow, &RequirementRanges::fatHigh},
    {4, 500, 0.5, {{{"200", 6}, {"400", 6}, {"600", 7}, {"800", 7}, {"1000", 7}, {"1200", 7}}}, 1400, 10,
     "RANGE +/- 20g", 10, 463, 530, "eaten[g]", 110, &RequirementRanges::carbLow, &RequirementRanges::carbHigh},
};

// value * pixelsPerUnit + offset, truncated toward zero (pixelPosition).
int scaled(const Scale& scale, double value, double offset) {
  return pixelPosition(value * scale.pixelsPerUnit + offset);
}

void drawAxis(Canvas& canvas, const Scale& scale) {
  const int a = scale.axisY;
  canvas.line({kAxisLeft, a}, {kAxisRight, a}, {3, kAxisColor});
  for (int x : {kAxisLeft, kAxisRight}) canvas.line({x, a + 5}, {x, a - 5}, {3, kAxisColor});
  for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
    const int x = 150 + 100 * static_cast<int>(i);
    canvas.line({x, a + 5}, {x, a - 5}, {2, kAxisColor});
    canvas.text(x - scale.ticks[i].offset, a + 7, scale.ticks[i].text, kTickFont);
  }
}

void drawBands(Canvas& canvas, const Scale& scale, int low, int high) {
  const int a = scale.axisY;
  const int lowX = scaled(scale, low, kAxisLeft), highX = scaled(scale, high, kAxisLeft);
  canvas.line({lowX, a}, {highX, a}, {5, kNormColor});
  canvas.line({scaled(scale, low, kAxisLeft - scale.drawnTolerance), a}, {lowX, a}, {1, kToleranceColor});
  canvas.line({highX, a}, {scaled(scale, high, kAxisLeft + scale.drawnTolerance), a}, {1, kToleranceColor});
}

// Grey outside every band, green inside the norm, orange on a bound or within
// the marker tolerance of one.
Pen markerPen(const Scale& scale, double v, int low, int high) {
  const double t = scale.markerTolerance;
  if ((low - t <= v && v <= low) || (high <= v && v <= high + t)) return {2, kToleranceColor};
  if (low <= v && v <= high) return {3, kNormColor};
  return {1, kOutsideColor};
}

// An arrow pointing down onto the axis at the value.
void drawMarker(Canvas& canvas, const Scale& scale, double v, const Pen& pen) {
  const int a = scale.axisY;
  const int x = scaled(scale, v, kAxisLeft);
  canvas.line({x, a}, {scaled(scale, v, 45), a - 10}, pen);
  canvas.line({x, a}, {scaled(scale, v, 55), a - 10}, pen);
  canvas.line({x, a - 30}, {x, a}, pen);
}

// A red arrow pointing right past the end of the axis.
void drawOutOfScale(Canvas& canvas, const Scale& scale) {
  const int a = scale.axisY;
  const Pen pen{3, kOutOfScaleColor};
  canvas.line({750, a - 20}, {700, a - 20}, pen);
  canvas.line({750, a - 20}, {730, a - 30}, pen);
  canvas.line({750, a - 20}, {730, a - 10}, pen);
  canvas.line({750, a - 30}, {750, a - 10}, pen);
  canvas.text(650, a - 35, "OUT OF SCALE", kScaleFont, Ink::OutOfScale);
}

void drawLegend(Canvas& canvas, const Scale& scale) {
  const int l = scale.legendY;
  canvas.line({50, l}, {60, l}, {3, kNormColor});
  canvas.text(65, l - 5, "NORM", kScaleFont, Ink::Norm);
  canvas.line({110, l}, {120, l}, {1, kToleranceColor});
  canvas.text(125, l - 5, scale.legend, kScaleFont, Ink::Tolerance);
}

// The difference to the nearer bound, or "NORM" inside the range.
std::string verdict(float v, int low, int high) {
  if (v < low) return formatNumber(single(static_cast<double>(v) - low));
  if (v > high) return "+" + formatNumber(single(static_cast<double>(v) - high));
  return "NORM";
}

void drawScale(Canvas& canvas, const Scale& scale, const std::string& stored, const RequirementRanges& ranges) {
  const float v = single(atof(stored));
  const int low = ranges.*scale.low, high = ranges.*scale.high;
  drawAxis(canvas, scale);
  drawBands(canvas, scale, low, high);
  if (v <= scale.outOfScaleAbove)
    drawMarker(canvas, scale, v, markerPen(scale, v, low, high));
  else
    drawOutOfScale(canvas, scale);
  drawLegend(canvas, scale);
  canvas.text(60, scale.textY, scale.rowLabel, kScaleFont);
  canvas.text(scale.storedX, scale.textY, stored, kScaleFont);
  canvas.text(160, scale.textY, "balance:", kScaleFont);
  // A total beyond single precision (an edit by hand) has no difference to tell.
  if (checkedSingle(v)) canvas.text(210, scale.textY, verdict(v, low, high), kScaleFont);
}

// An exchange file's text as stored; an empty file shows "0".
std::string shownExchange(const DayStore& day, ExchangeFile file) {
  const std::string& text = day.exchangeText(file);
  return text.empty() ? "0" : text;
}

}  // namespace

std::vector<Route> DailyBalanceScreen::routes() { return {{IDC_CLEAR_BALANCE, kAnyCode, [this] { clearBalance(); }}}; }

void DailyBalanceScreen::enter() { failureTold_ = false; }

void DailyBalanceScreen::refresh() {
  // Nobody logged in has no files: zeros.
  DayStore day(session_);
  const bool loggedIn = session_.loggedIn();
  Status checked = loggedIn ? day.read() : Status::ok();
  carbExchanges_ = shownExchange(day, ExchangeFile::Carbohydrate);
  proteinFatExchanges_ = shownExchange(day, ExchangeFile::ProteinFat);
  // A balance of another day is started anew on disk; the paint still shows
  // what was read. A day that could not be read is not taken for an old one.
  balance_ = day.balanceLines();
  if (loggedIn && checked) {
    day.balanceDayCheck();
    checked = day.save();
  }
  if (checked.isSettled()) failureTold_ = false;
  ranges_ = computeRequirement(session_, profile_);
  // Told once while it lasts: the screen is painted again and again.
  if (!checked.isSettled() && !failureTold_) {
    failureTold_ = true;
    tell(checked);
  }
}

void DailyBalanceScreen::paint(Canvas& canvas) {
  canvas.line({5, 45}, {695, 45}, kDefaultPen);
  drawTexts(canvas, kExchangeLabels, kExchangeFont, Ink::Exchange);
  canvas.text(kCarbExchangesX, kExchangeY, carbExchanges_, kExchangeFont, Ink::Exchange);
  canvas.text(kProteinFatExchangesX, kExchangeY, proteinFatExchanges_, kExchangeFont, Ink::Exchange);
  for (const Scale& scale : kScales) drawScale(canvas, scale, balance_[scale.balanceLine], ranges_);
}

void DailyBalanceScreen::tell(const Status& outcome) {
  ports_.prompts.inform(outcome ? dayPendingMessage(outcome) : dayFailureMessage(outcome), PromptIcon::Warning,
                        PromptOwner::MainWindow);
}

// One commit; the composer is emptied only when the day's files are.
void DailyBalanceScreen::clearBalance() {
  if (!session_.loggedIn()) return;
  const ComposerPanel::Shown composer = panel_.shown();
  std::string note;
  FileChanges made;
  const Status cleared = changeDayStore(
      session_,
      [&](DayStore& day) {
        const std::optional<float> eaten = checkedSingle(day.dayTotals().kcal);
        note = "Cleared today's balance" + (eaten ? " of " + formatNumber(*eaten) + " kcal" : std::string()) +
               ". Ctrl+Z gives it back.";
        return day.clearDay();
      },
      &made);
  // Cleared when its commit is completed later too.
  if (cleared) panel_.resetComposer();
  if (cleared)
    ports_.host.changeMade({"Clear balance", std::move(made), note,
                            [panel = panel_, composer]() mutable { panel.show(composer); }});
  ports_.shell.invalidate();
  if (!cleared.isSettled()) tell(cleared);
}

}  // namespace qiv

#include "history/trends_screen.h"

#include <algorithm>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "base/history_file.h"
#include "base/number_text.h"
#include "base/today.h"
#include "body/bmi.h"
#include "body/body_reports.h"
#include "diary/burned_calories.h"
#include "food/day_store.h"
#include "history/charts.h"
#include "ui/control_table.h"

namespace qiv {

namespace {

// Three charts one above the other, over one time axis whose dates stand
// under the last; everything drawn lies within the frames, the texts beside
// and between them.
constexpr int kPlotLeft = 55, kPlotRight = 780;
constexpr int kInset = 6;  // between a frame and what is drawn in it
constexpr int kMostDateTicks = 13;
constexpr int kSummaryY = 56;
constexpr int kDateLabelY = 487;

struct ChartPlace {
  int captionY;
  int top, bottom;  // the frame
  int maxSteps;     // of the value axis
};
constexpr ChartPlace kWeightPlace{76, 94, 236, 5};
constexpr ChartPlace kEatenPlace{244, 262, 374, 4};
constexpr ChartPlace kBurnedPlace{382, 400, 482, 3};

constexpr FontSpec kSummaryFont{14, 0, false};
constexpr FontSpec kCaptionFont{14, kBold, false};
constexpr FontSpec kLegendFont{13, 0, false};
constexpr FontSpec kAxisFont{11, 0, false};
constexpr int kAxisCharWidth = 6;  // about, in kAxisFont
constexpr FontSpec kNoteFont{16, 0, true};

constexpr Color kWeightColor{0, 0, 188};
constexpr Color kTrendColor{205, 90, 0};
constexpr Color kBmiColor{140, 110, 180};
constexpr Color kEatenColor{250, 160, 156};
constexpr Color kAverageColor{165, 40, 40};
constexpr Color kNormColor{0, 165, 0};
constexpr Color kBurnedColor{70, 130, 180};
constexpr Pen kGridPen{1, {178, 178, 178}};
constexpr Pen kMarkerPen{2, {0, 0, 165}};

// The weighing marks: a round dot.
constexpr Pen kWeighingPen{4, kWeightColor};
// The smallest range the weight axis spans, and the eaten and burned axes.
constexpr double kWeightSpan = 1, kKcalSpan = 100;

template <typename Fields>
DaySeries seriesOf(const std::vector<HistoryDay<Fields>>& days, const std::string Fields::*value, bool positiveOnly) {
  std::vector<DatedText> texts;
  texts.reserve(days.size());
  for (const HistoryDay<Fields>& day : days)
    if (day.isRecord()) texts.push_back({day.date, day.values.*value});
  return dayValues(texts, positiveOnly);
}

// One history by day, through the reader of the module that owns it; the
// file's name when it could not be read.
template <typename Fields>
TrendSeries readSeries(const SessionData& session, Status (*read)(const SessionData&, std::vector<HistoryDay<Fields>>&),
                       const LifetimeHistory& history, const std::string Fields::*value, bool positiveOnly) {
  std::vector<HistoryDay<Fields>> days;
  TrendSeries series;
  if (!read(session, days)) series.unread = history.file;
  series.values = seriesOf(days, value, positiveOnly);
  return series;
}

// Today's day number; without a date text, the last recorded day.
long todayNumber(const std::string& today, std::initializer_list<const DaySeries*> series) {
  if (const std::optional<LocalDate> date = parseDateText(today)) return dayNumber(*date);
  long last = 0;
  for (const DaySeries* values : series)
    if (!values->empty()) last = std::max(last, values->back().day);
  return last;
}

ValueScale scaleOf(const ChartPlace& place, const ValueAxis& axis) {
  return ValueScale{axis, place.top + kInset, place.bottom - kInset};
}

// Frame, the date grid, and the value grid with its labels when there are values.
void drawFrame(Canvas& canvas, const ChartPlace& place, const ValueScale& scale, bool values, const TimeScale& time,
               const std::vector<DateTick>& ticks) {
  for (double value : values ? scale.axis.ticks() : std::vector<double>{}) {
    const int y = scale.y(value);
    canvas.line({kPlotLeft + 1, y}, {kPlotRight, y}, kGridPen);
    canvas.text(12, y - 6, roundedText(value, scale.axis.decimals), kAxisFont);
  }
  for (const DateTick& tick : ticks) {
    const int x = time.x(tick.day);
    canvas.line({x, place.top + 1}, {x, place.bottom}, kGridPen);
  }
  canvas.polyline({{kPlotLeft, place.top}, {kPlotRight, place.top}, {kPlotRight, place.bottom},
                   {kPlotLeft, place.bottom}, {kPlotLeft, place.top}},
                  kDefaultPen);
}

// The caption and the legend: each entry in the hue of what it names, dark
// enough to read on the picture.
void drawCaption(Canvas& canvas, const ChartPlace& place, const char* caption,
                 std::initializer_list<std::pair<const char*, Ink>> legend) {
  canvas.text(10, place.captionY, caption, kCaptionFont);
  int x = 140;
  for (const auto& [text, ink] : legend) {
    canvas.text(x, place.captionY + 1, text, kLegendFont, ink);
    x += 12 + 6 * static_cast<int>(std::string(text).size());
  }
}

// A note in place of a chart's data.
void drawNote(Canvas& canvas, const ChartPlace& place, const std::string& text) {
  canvas.text(kPlotLeft + 20, (place.top + place.bottom) / 2 - 8, text, kNoteFont, Ink::Note);
}

// A horizontal line at the value, when it lies on the axis.
void drawLevel(Canvas& canvas, const ValueScale& scale, double value, const Pen& pen) {
  if (!scale.contains(value)) return;
  const int y = scale.y(value);
  canvas.line({kPlotLeft + 1, y}, {kPlotRight, y}, pen);
}

// The BMI limits of the profile that lie on the weight axis: the limit and
// its weight.
std::vector<std::pair<double, double>> bmiLimitsOnAxis(const ValueScale& scale, const UserProfile& profile) {
  const std::vector<double> limits = bmiBandLimits(profile.sex);
  const std::vector<double> weights = bmiLimitWeights(limits, profile.height);
  std::vector<std::pair<double, double>> onAxis;
  for (std::size_t i = 0; i < weights.size(); ++i)
    if (scale.contains(weights[i])) onAxis.emplace_back(limits[i], weights[i]);
  return onAxis;
}

// Each limit named at the right end of its line: above it, or below it at
// the top of the frame.
void drawBmiLabels(Canvas& canvas, const ValueScale& scale, const std::vector<std::pair<double, double>>& limits) {
  for (const auto& [bmi, weight] : limits) {
    const int y = scale.y(weight);
    canvas.text(kPlotRight - 52, y - 13 < kWeightPlace.top + 1 ? y + 1 : y - 13, "BMI " + roundedText(bmi, 1),
                kAxisFont, Ink::BmiLimits);
  }
}

// A line along each run of the series.
void drawRuns(Canvas& canvas, const TimeScale& time, const ValueScale& scale, const DaySeries& series, long maxGap,
              const Pen& pen) {
  for (const DaySeries& run : runs(series, maxGap)) {
    std::vector<Point> points;
    for (const DayValue& v : run) points.push_back({time.x(v.day), scale.y(v.value)});
    if (points.size() == 1) points.push_back({points[0].x + 1, points[0].y});
    canvas.polyline(points, pen);
  }
}

// A bar from 0 to the value for each day; days that fall on one column of
// pixels share one bar, as high and as low as theirs.
void drawBars(Canvas& canvas, const TimeScale& time, const ValueScale& scale, const DaySeries& series, Color color) {
  const int width = std::clamp(static_cast<int>(time.pixelsPerDay() * 0.6), 1, 2 * kInset - 3);
  struct Column {
    int x;
    double lowest, highest;
  };
  std::vector<Column> columns;  // the series is oldest first: left to right
  for (const DayValue& v : series) {
    const int x = time.x(v.day);
    if (columns.empty() || columns.back().x != x) columns.push_back({x, 0, 0});
    columns.back().lowest = std::min(columns.back().lowest, v.value);
    columns.back().highest = std::max(columns.back().highest, v.value);
  }
  const Pen pen{1, color};
  for (const Column& c : columns) {
    const int from = scale.y(c.lowest), to = scale.y(c.highest);
    for (int i = 0; i < width; ++i) {
      const int column = c.x - (width - 1) / 2 + i;
      canvas.line({column, from}, {column, to}, pen);
    }
  }
}

// The time axis, shared by the three charts.
struct TrendView {
  TimeScale time;
  std::vector<DateTick> ticks;
};

// The note of a chart whose history could not be read, or that has nothing in the span.
void drawNoteOf(Canvas& canvas, const ChartPlace& place, const char* unread, bool empty, const char* none) {
  if (unread)
    drawNote(canvas, place, std::string(unread) + " could not be read.");
  else if (empty)
    drawNote(canvas, place, none);
}

// Weight: the BMI limits, the trend, the weighings.
void drawWeights(Canvas& canvas, const TrendView& view, const DaySeries& weights, const DaySeries& trend,
                 const UserProfile& profile, const char* unread) {
  double low = 0, high = 0;
  valueBounds({&weights, &trend}, low, high);
  const ValueScale weightScale = scaleOf(kWeightPlace, valueAxis(low, high, kWeightPlace.maxSteps, kWeightSpan, false));
  drawFrame(canvas, kWeightPlace, weightScale, !weights.empty(), view.time, view.ticks);
  const std::vector<std::pair<double, double>> bmiLimits =
      weights.empty() ? std::vector<std::pair<double, double>>{} : bmiLimitsOnAxis(weightScale, profile);
  if (bmiLimits.empty())
    drawCaption(canvas, kWeightPlace, "weight [kg]",
                {{"weighings", Ink::Weighings}, {"trend (10-day average)", Ink::Trend}});
  else
    drawCaption(canvas, kWeightPlace, "weight [kg]",
                {{"weighings", Ink::Weighings},
                 {"trend (10-day average)", Ink::Trend},
                 {"BMI limits", Ink::BmiLimits}});
  for (const auto& limit : bmiLimits) drawLevel(canvas, weightScale, limit.second, Pen{1, kBmiColor});
  drawRuns(canvas, view.time, weightScale, trend, kTrendLineGap, Pen{2, kTrendColor});
  std::optional<Point> last;
  for (const DayValue& w : weights) {
    const Point at{view.time.x(w.day), weightScale.y(w.value)};
    if (at == last) continue;  // on the dot before, days apart in a long range
    canvas.line({at.x - 1, at.y}, {at.x + 1, at.y}, kWeighingPen);
    last = at;
  }
  drawBmiLabels(canvas, weightScale, bmiLimits);
  drawNoteOf(canvas, kWeightPlace, unread, weights.empty(), "No weighing in this range.");
}

// Eaten: the requirement, the days, their 7-day average.
void drawEaten(Canvas& canvas, const TrendView& view, const DaySeries& eaten, const DaySeries& average,
               const std::optional<NormRange>& norms, const char* unread) {
  double low = 0, high = 0;
  valueBounds({&eaten, &average}, low, high);
  const ValueScale eatenScale = scaleOf(kEatenPlace, valueAxis(low, high, kEatenPlace.maxSteps, kKcalSpan, true));
  drawCaption(canvas, kEatenPlace, "eaten [kcal]",
              {{"a day", Ink::Eaten}, {"7-day average", Ink::EatenAverage}, {"daily requirement", Ink::Norm}});
  drawFrame(canvas, kEatenPlace, eatenScale, !eaten.empty(), view.time, view.ticks);
  if (norms && norms->high > 0)
    for (double norm : {norms->low, norms->high}) drawLevel(canvas, eatenScale, norm, Pen{1, kNormColor});
  drawBars(canvas, view.time, eatenScale, eaten, kEatenColor);
  drawRuns(canvas, view.time, eatenScale, average, 1, Pen{2, kAverageColor});
  drawNoteOf(canvas, kEatenPlace, unread, eaten.empty(), "Nothing eaten recorded in this range.");
}

// Burned: the days.
void drawBurned(Canvas& canvas, const TrendView& view, const DaySeries& burned, const char* unread) {
  double low = 0, high = 0;
  valueBounds({&burned}, low, high);
  const ValueScale burnedScale = scaleOf(kBurnedPlace, valueAxis(low, high, kBurnedPlace.maxSteps, kKcalSpan, true));
  drawCaption(canvas, kBurnedPlace, "burned [kcal]", {{"a day", Ink::Burned}});
  drawFrame(canvas, kBurnedPlace, burnedScale, !burned.empty(), view.time, view.ticks);
  drawBars(canvas, view.time, burnedScale, burned, kBurnedColor);
  drawNoteOf(canvas, kBurnedPlace, unread, burned.empty(), "Nothing burned recorded in this range.");
}

}  // namespace

std::vector<Route> TrendsScreen::routes() {
  std::vector<Route> routes;
  for (const TrendRangeRow& row : kTrendRanges)
    routes.push_back({row.control, kAnyCode, [this, range = row.range] { choose(range); }});
  return routes;
}

void TrendsScreen::choose(TrendRange range) {
  range_ = range;
  ports_.shell.repaintNow();
}

void TrendsScreen::refresh() {
  model_ = TrendModel();
  if (!session_.loggedIn()) return;
  const TrendSeries weights = readSeries(session_, readWeightHistory, kWeightLifetime, &WeightFields::weight, true);
  const TrendSeries eaten = readSeries(session_, readEatenHistory, kEatenLifetime, &EatenFields::kcal, false);
  const TrendSeries burned = readSeries(session_, readBurnedHistory, kBurnedLifetime, &BurnedFields::kcal, false);
  TrendModel& m = model_;
  m.loggedIn = true;
  const std::initializer_list<const DaySeries*> all = {&weights.values, &eaten.values, &burned.values};
  m.span = rangeSpan(range_, todayNumber(session_.today, all), all);
  m.weights = valuesIn(weights.values, m.span);
  m.trend = valuesIn(weightTrend(weights.values), m.span);
  m.eaten = valuesIn(eaten.values, m.span);
  m.average = sevenDayAverage(eaten.values, m.span);
  m.burned = valuesIn(burned.values, m.span);
  m.unreadWeights = weights.unread;
  m.unreadEaten = eaten.unread;
  m.unreadBurned = burned.unread;
  // The requirement may read the limits file: only for a chart that draws it.
  if (!m.nothing()) m.norms = chartNorms(*chartOf(ScreenId::SCREEN_CALORIE_CHART), session_, profile_, limits_);
}

void TrendsScreen::paint(Canvas& canvas) {
  // The chosen range's button, underlined.
  const TrendRangeRow& row = trendRangeRow(range_);
  if (const ControlSpec* button = findControl(row.control)) {
    const int y = button->y + button->height + 2;
    canvas.line({button->x + 6, y}, {button->x + button->width - 6, y}, kMarkerPen);
  }
  const TrendModel& m = model_;
  if (!m.loggedIn) return;
  if (m.nothing()) {
    canvas.text(kPlotLeft + 20, 250, row.noRecords, kNoteFont, Ink::Note);
    canvas.text(kPlotLeft + 20, 275, "Every saved weight, eaten and burned total of a day is kept here for good.",
                kSummaryFont, Ink::Note);
    return;
  }
  canvas.text(13, kSummaryY, summaryText(summarizeTrends(m.span, m.trend, m.eaten, m.burned), row, m.span),
              kSummaryFont);

  TrendView view;
  view.time = TimeScale{m.span, kPlotLeft + kInset, kPlotRight - kInset};
  view.ticks = dateTicks(m.span, kMostDateTicks);
  // A label about centred under its day; the last one kept clear of the window's edge.
  for (const DateTick& tick : view.ticks)
    canvas.text(std::min(view.time.x(tick.day) - 10, kPlotRight - kAxisCharWidth * static_cast<int>(tick.label.size())),
                kDateLabelY, tick.label, kAxisFont);
  drawWeights(canvas, view, m.weights, m.trend, profile_, m.unreadWeights);
  drawEaten(canvas, view, m.eaten, m.average, m.norms, m.unreadEaten);
  drawBurned(canvas, view, m.burned, m.unreadBurned);
}

}  // namespace qiv

/*
 * Turns dated texts into numbers by calendar day and derives from them what a chart needs: a span
 * of days, a smoothed trend, a moving average, axes with round ticks, pixel positions and a
 * summary line. The functions keep no state between calls; each takes the result of an earlier
 * one. dayValues comes first, because the later steps rely on its order, oldest first with one
 * value a day, and do not check it. Axes and spans then feed the two scales, which map days and
 * values to pixels.
 */
#include "history/trends.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "base/number_text.h"
#include "base/today.h"
#include "ui/resource_ids.h"

namespace qiv {

const TrendRangeRow kTrendRanges[4] = {
    {TrendRange::Days30, IDC_TRENDS_30_DAYS, 30, "The last 30 days", "No records in the last 30 days."},
    {TrendRange::Days90, IDC_TRENDS_90_DAYS, 90, "The last 90 days", "No records in the last 90 days."},
    {TrendRange::Year, IDC_TRENDS_YEAR, 365, "The last year", "No records in the last year."},
    {TrendRange::All, IDC_TRENDS_ALL, 0, nullptr, "No records yet."},
};

// The enum value is the index, so the rows of kTrendRanges must stand in the order of TrendRange.
const TrendRangeRow& trendRangeRow(TrendRange range) { return kTrendRanges[static_cast<int>(range)]; }

namespace {

// Whether atof reads a number from the text, rather than 0 for no number.
bool beginsAsNumber(std::string_view text) {
  // Accepts blanks, one sign, one point and then a digit: " -.5" passes, while "." and "+-5" do
  // not. Without this test a text with no number would enter the series as a real 0.
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace

DaySeries dayValues(const std::vector<DatedText>& records, bool positiveOnly) {
  DaySeries values;
  values.reserve(records.size());
  for (const DatedText& record : records) {
    const std::optional<LocalDate> date = parseDateText(record.date);
    if (!date || !beginsAsNumber(record.text)) continue;
    const float value = single(atof(record.text));
    // A number too large for single precision becomes infinite and is dropped here.
    if (!std::isfinite(value) || (positiveOnly && !(value > 0))) continue;
    values.push_back({dayNumber(*date), value});
  }
  // Oldest first (as the writers keep them); of one day's values the last in the file.
  const auto earlier = [](const DayValue& a, const DayValue& b) { return a.day < b.day; };
  // The sort must be stable: records of one day keep their file order, and the loop below lets the
  // last of them win.
  if (!std::is_sorted(values.begin(), values.end(), earlier)) std::stable_sort(values.begin(), values.end(), earlier);
  DaySeries daily;
  for (const DayValue& v : values) {
    if (!daily.empty() && daily.back().day == v.day)
      daily.back() = v;
    else
      daily.push_back(v);
  }
  return daily;
}

DaySpan rangeSpan(TrendRange range, long today, std::initializer_list<const DaySeries*> series) {
  const long days = trendRangeRow(range).days;
  // Both ends count, hence the + 1: with today as day 100, 30 days run from 71 to 100.
  if (days > 0) return {today - days + 1, today};
  DaySpan span{today, today};
  for (const DaySeries* values : series) {
    if (values->empty()) continue;
    // Taking only front and back as the extremes needs each series to be sorted by day.
    span.first = std::min(span.first, values->front().day);
    span.last = std::max(span.last, values->back().day);
  }
  // Only the start moves back, so a lone record of today gives today and the six days before it.
  span.first = std::min(span.first, span.last - kShortestSpan + 1);
  return span;
}

DaySeries valuesIn(const DaySeries& values, DaySpan span) {
  DaySeries in;
  for (const DayValue& v : values)
    if (span.contains(v.day)) in.push_back(v);
  return in;
}

DaySeries weightTrend(const DaySeries& weights) {
  DaySeries trend;
  for (const DayValue& w : weights) {
    if (trend.empty()) {
      trend.push_back(w);
      continue;
    }
    const DayValue& last = trend.back();
    // The old trend fades once per day passed, not once per weighing. From 80 kg, a weighing of 79
    // two days later keeps 0.9² = 0.81 of the difference, giving 79.81.
    const double kept = std::pow(kTrendKeptADay, static_cast<double>(w.day - last.day));
    trend.push_back({w.day, w.value + kept * (last.value - w.value)});
  }
  return trend;
}

// Slides a window over the sorted values: both indexes only move forward, so each value is added
// and subtracted at most once. The sum is divided by the number of values in the window, not by 7,
// so days without a record do not pull the mean down.
DaySeries sevenDayAverage(const DaySeries& values, DaySpan span) {
  DaySeries average;
  std::size_t from = 0, to = 0;  // the values of the week: [from, to)
  double sum = 0;
  for (long day = span.first; day <= span.last; ++day) {
    // On the first day this also takes in everything before the span; the next loop drops what is
    // older than a week.
    for (; to < values.size() && values[to].day <= day; ++to) sum += values[to].value;
    for (; from < to && values[from].day <= day - 7; ++from) sum -= values[from].value;
    if (to > from) {
      average.push_back({day, sum / static_cast<double>(to - from)});
    } else if (to < values.size()) {
      // Starting again from exactly 0 also sheds the rounding left by the additions and
      // subtractions. The day is set one short because the loop's own increment follows.
      sum = 0;  // an empty week: on to the next value's day
      day = std::max(day, values[to].day - 1);
    } else {
      break;
    }
  }
  return average;
}

std::vector<DaySeries> runs(const DaySeries& values, long maxGap) {
  std::vector<DaySeries> parts;
  for (const DayValue& v : values) {
    // A gap of exactly maxGap still joins: with 28, the days 0, 28 and 57 give the parts {0, 28}
    // and {57}. A part gets its first value at once, so back() never meets an empty one.
    if (parts.empty() || v.day - parts.back().back().day > maxGap) parts.emplace_back();
    parts.back().push_back(v);
  }
  return parts;
}

std::vector<double> ValueAxis::ticks() const {
  std::vector<double> values;
  // Each tick is computed from its index, so rounding errors do not add up along the axis. From 70
  // to 75 in steps of 1 there are six ticks, both ends included.
  const long count = std::lround((high - low) / step);
  for (long i = 0; i <= count; ++i) values.push_back(low + step * static_cast<double>(i));
  return values;
}

double roundStep(double span, int maxSteps) {
  if (!(span > 0) || maxSteps < 1) return 1;
  const double least = span / maxSteps;
  // Starts at the power of ten at or below the least step and tries 1, 2 and 5 times it. A span of
  // 7.3 in at most 5 steps needs 1.46, so 1 fails and 2 is returned.
  double power = std::pow(10.0, std::floor(std::log10(least)));
  for (;; power *= 10)
    for (double factor : {1.0, 2.0, 5.0})
      // A little slack for the rounding of the quotient.
      if (factor * power >= least * (1 - 1e-9)) return factor * power;
}

ValueAxis valueAxis(double min, double max, int maxSteps, double minSpan, bool fromZero) {
  if (fromZero) {
    min = std::min(min, 0.0);
    max = std::max(max, 0.0);
  }
  if (max - min < minSpan) {
    const double widen = minSpan - (max - min);
    // An axis standing on zero grows only upwards, so zero stays at its foot; otherwise the room
    // is shared between both sides.
    if (fromZero && min == 0) {
      max += widen;
    } else {
      min -= widen / 2;
      max += widen / 2;
    }
  }
  ValueAxis axis;
  axis.step = roundStep(max - min, maxSteps);
  // Whole steps around the values; a value on a step stays on it.
  axis.low = std::floor(min / axis.step + 1e-9) * axis.step;
  axis.high = std::ceil(max / axis.step - 1e-9) * axis.step;
  // A step cut by the widening may need one more than asked for.
  if (axis.high - axis.low > axis.step * (maxSteps + 0.5)) {
    // Values from 9.5 to 19.5 in at most 2 steps first get step 5 and the axis 5 to 20, which is
    // three steps. The step is then chosen anew for the 15 covered: 10, with the axis 0 to 20.
    axis.step = roundStep(axis.high - axis.low, maxSteps);
    axis.low = std::floor(min / axis.step + 1e-9) * axis.step;
    axis.high = std::ceil(max / axis.step - 1e-9) * axis.step;
  }
  // Equal bounds on a step, with no minimum span, would leave no height, and ValueScale::y divides
  // by it.
  if (!(axis.high > axis.low)) axis.high = axis.low + axis.step;
  axis.decimals = axis.step < 1 ? 1 : 0;
  return axis;
}

// When every series is empty it returns false and leaves min and max as they were.
bool valueBounds(std::initializer_list<const DaySeries*> series, double& min, double& max) {
  bool any = false;
  for (const DaySeries* values : series)
    for (const DayValue& v : *values) {
      min = any ? std::min(min, v.value) : v.value;
      max = any ? std::max(max, v.value) : v.value;
      any = true;
    }
  return any;
}

namespace {

const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A step of the time axis: of days (from Monday to Monday) or of months.
struct DateStep {
  int days;
  int months;
};
// Ordered from fine to coarse, since dateTicks takes the first step that fits.
const DateStep kDateSteps[] = {{7, 0},  {14, 0}, {0, 1},  {0, 2},  {0, 3},   {0, 6},
                               {0, 12}, {0, 24}, {0, 60}, {0, 120}, {0, 240}};

// The first Monday of the calendar's count, 5.1.1970.
constexpr long kFirstMonday = 4;
// The remainder is never negative for a positive b, unlike that of %: floorMod(-3, 7) is 4, the
// days to go until the next multiple of 7.
long floorMod(long a, long b) { return (a % b + b) % b; }

// More ticks than any axis takes: a step that gives them is too small anyway.
constexpr int kMostTicks = 100;

std::string monthLabel(const LocalDate& date, int stepMonths) {
  // Steps of whole years fall only on January, so the year alone is enough.
  if (stepMonths >= 12) return integerText(date.year);
  const std::string month = kMonthNames[date.month - 1];
  return date.month == 1 ? month + " " + integerText(date.year) : month;
}

std::vector<DateTick> ticksOf(DaySpan span, const DateStep& step) {
  std::vector<DateTick> ticks;
  if (step.days) {
    // The first Monday of the span whose weeks since the count's first
    // Monday are whole steps.
    const long weeks = step.days / 7;
    long day = span.first + floorMod(-weekday(span.first), 7);
    // Counting from a fixed Monday rather than from the span keeps two-week ticks on the same
    // dates when the span moves by a day.
    day += 7 * floorMod(-(day - kFirstMonday) / 7, weeks);
    for (; day <= span.last; day += step.days) {
      const LocalDate date = dateOfDay(day);
      ticks.push_back({day, integerText(date.day) + " " + kMonthNames[date.month - 1]});
      if (static_cast<int>(ticks.size()) > kMostTicks) break;
    }
    return ticks;
  }
  const LocalDate first = dateOfDay(span.first);
  for (LocalDate month{1, first.month, first.year};; ++month.month) {
    if (month.month > 12) {
      month.month = 1;
      ++month.year;
    }
    const long day = dayNumber(month);
    if (day > span.last) break;
    // Months are numbered through the years, so a step of 3 always gives January, April, July and
    // October, and a step of 24 the even years. The first month tried may begin before the span
    // and is then passed over.
    const long monthIndex = month.year * 12L + month.month - 1;
    if (day < span.first || monthIndex % step.months != 0) continue;
    ticks.push_back({day, monthLabel(month, step.months)});
    if (static_cast<int>(ticks.size()) > kMostTicks) break;
  }
  return ticks;
}

}  // namespace

// If even the coarsest step gives too many ticks, its ticks are returned all the same.
std::vector<DateTick> dateTicks(DaySpan span, int maxTicks) {
  std::vector<DateTick> ticks;
  for (const DateStep& step : kDateSteps) {
    ticks = ticksOf(span, step);
    if (static_cast<int>(ticks.size()) <= maxTicks) break;
  }
  return ticks;
}

int TimeScale::x(long day) const {
  // The divisor is the distance between the first and last day, one less than the days shown: a
  // week across 600 pixels puts 100 between neighbours. The floor of 1 covers a span of a single
  // day.
  const double offset = static_cast<double>(day - span.first) * (right - left) / std::max(1L, span.last - span.first);
  return left + static_cast<int>(std::lround(offset));
}

double TimeScale::pixelsPerDay() const {
  return static_cast<double>(right - left) / std::max(1L, span.last - span.first);
}

int ValueScale::y(double value) const {
  const double share = (value - axis.low) / (axis.high - axis.low);
  // Pixels grow downwards, so the share is taken off the bottom. Values outside the axis are not
  // clamped.
  return bottom - pixelPosition(std::round(share * (bottom - top)));
}

std::vector<double> bmiLimitWeights(const std::vector<double>& bmiLimits, const std::string& heightText) {
  const double metres = single(atof(heightText)) / 100.0;
  std::vector<double> weights;
  // Written as a negated comparison so that a height that is not a number is refused too. For 170
  // cm, a limit of 25 gives 25 × 1.7² = 72.25 kg.
  if (!(metres > 0) || !std::isfinite(metres)) return weights;
  for (double limit : bmiLimits) weights.push_back(limit * metres * metres);
  return weights;
}

TrendSummary summarizeTrends(DaySpan span, const DaySeries& trend, const DaySeries& eaten, const DaySeries& burned) {
  TrendSummary summary;
  // The days of the three series, each oldest first, merged.
  std::vector<long> days, kind, merged;
  for (const DaySeries* series : {&trend, &eaten, &burned}) {
    kind.clear();
    for (const DayValue& v : *series)
      if (span.contains(v.day)) kind.push_back(v.day);
    merged.clear();
    // The union counts a day found in several series once; it needs both inputs sorted.
    std::set_union(days.begin(), days.end(), kind.begin(), kind.end(), std::back_inserter(merged));
    days.swap(merged);
  }
  summary.recordDays = static_cast<long>(days.size());

  const DaySeries eatenIn = valuesIn(eaten, span);
  if (!eatenIn.empty()) {
    double sum = 0;
    for (const DayValue& v : eatenIn) sum += v.value;
    summary.hasKcal = true;
    summary.averageKcal = sum / static_cast<double>(eatenIn.size());
  }
  const DaySeries trendIn = valuesIn(trend, span);
  if (trendIn.size() >= 2) {
    summary.hasWeightChange = true;
    summary.weightChange = trendIn.back().value - trendIn.front().value;
    // Two trend values lie on different days, so the divisor is not zero. A loss of 2.4 kg over 84
    // days is -0.2 kg a week.
    summary.weeklyRate = summary.weightChange * 7 / static_cast<double>(trendIn.back().day - trendIn.front().day);
  }
  return summary;
}

namespace {

// "+1.2" for a gain, "-1.2" for a loss, "0" for neither.
std::string signedText(double value, int decimals) {
  // The sign is judged on the rounded text, so a change that rounds to "0" gets no plus.
  const std::string text = roundedText(value, decimals);
  return text[0] != '-' && text != "0" ? "+" + text : text;
}

}  // namespace

std::string summaryText(const TrendSummary& s, const TrendRangeRow& row, DaySpan span) {
  std::string text = row.summary ? row.summary : "Since " + makeToday(dateOfDay(span.first));
  text += ": " + integerText(s.recordDays) + (s.recordDays == 1 ? " day" : " days") + " with a record, ";
  text += s.hasKcal ? roundedText(s.averageKcal, 0) + " kcal eaten a day on average" : "no eaten calories recorded";
  // The rate is held in kilograms and shown in grams, hence the factor 1000.
  text += s.hasWeightChange ? "; weight " + signedText(s.weightChange, 1) + " kg, " +
                                  signedText(s.weeklyRate * 1000, 0) + " g a week."
                            : "; too few weighings for a weight trend.";
  return text;
}

}  // namespace qiv

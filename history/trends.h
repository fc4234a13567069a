// The model of the trends screen: the lifetime histories as values by
// calendar day, the range a button chooses, the weight trend, the 7-day
// average of the eaten energy, the axes with their round ticks, and the
// summary line. Nothing here draws; history/trends_screen.cpp paints it.
//
// The weight trend is an exponential moving average over calendar days: each
// day the trend's old value keeps nine tenths of its weight, so a weighing g
// days after the last one moves the trend by 1 - 0.9^g of the way to it (a
// tenth after a day, the smoothing of a 10-day average). Days without a
// weighing only age the trend; they never count as weighings.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qiv {

enum class TrendRange { Days30, Days90, Year, All };

// One range button: the control that chooses it and the days it shows.
struct TrendRangeRow {
  TrendRange range;
  int control;
  long days;               // up to today; 0: every recorded day
  const char* summary;     // how the summary line begins; nullptr: "Since <first day>"
  const char* noRecords;   // what the screen says when nothing is recorded in it
};

extern const TrendRangeRow kTrendRanges[4];
const TrendRangeRow& trendRangeRow(TrendRange range);
inline constexpr TrendRange kDefaultTrendRange = TrendRange::Days90;

// The day's number of a record's date (base/today.h), and its value.
struct DayValue {
  long day = 0;
  double value = 0;
  bool operator==(const DayValue& o) const { return day == o.day && value == o.value; }
};
using DaySeries = std::vector<DayValue>;

// One value of a history's record, as the file holds it: the record's date
// and the text of the value (empty when the record has none), both in the
// record read.
struct DatedText {
  std::string_view date;
  std::string_view text;
};
// The values by calendar day, oldest first, one value a day: of two records
// of one day the later in the file counts. A record whose date is no date, or
// whose text does not begin as a number, is skipped; so is a value that is
// not finite in single precision, or not above 0 when `positiveOnly`.
DaySeries dayValues(const std::vector<DatedText>& records, bool positiveOnly);

// The calendar days first to last, both included.
struct DaySpan {
  long first = 0, last = 0;
  long days() const { return last - first + 1; }
  bool contains(long day) const { return first <= day && day <= last; }
};

// The shortest span the screen draws: a week.
inline constexpr long kShortestSpan = 7;
// The days the range shows: its last days up to today; All, every day from
// the first value of any series to today (or to the last value, when one lies
// after today), at least a week.
DaySpan rangeSpan(TrendRange range, long today, std::initializer_list<const DaySeries*> series);

// The values of the series on the days of the span.
DaySeries valuesIn(const DaySeries& values, DaySpan span);

inline constexpr double kTrendKeptADay = 0.9;
// The trend at each weighing (see the top of this file); the first weighing
// starts it.
DaySeries weightTrend(const DaySeries& weights);

// On every day of the span whose week (the day and the six before it) holds
// values: their mean. Values before the span count for its first days.
DaySeries sevenDayAverage(const DaySeries& values, DaySpan span);

// The series cut where two days lie more than `maxGap` days apart: a line
// runs along each part, never across the gap.
std::vector<DaySeries> runs(const DaySeries& values, long maxGap);

// How far apart two weighings may lie for the trend line to join them.
inline constexpr long kTrendLineGap = 28;

// A value axis from `low` to `high` in round steps: 1, 2 or 5 times a power
// of ten; `decimals` of its labels.
struct ValueAxis {
  double low = 0, high = 1, step = 1;
  int decimals = 0;
  std::vector<double> ticks() const;
};
// The smallest round step that cuts `span` into at most `maxSteps` steps.
double roundStep(double span, int maxSteps);
// The axis of values from `min` to `max`, widened to whole steps and to at
// least `minSpan`; from 0 (or below, for a negative value) when `fromZero`.
ValueAxis valueAxis(double min, double max, int maxSteps, double minSpan, bool fromZero);
// The smallest and largest value of the series together.
bool valueBounds(std::initializer_list<const DaySeries*> series, double& min, double& max);

// A labelled day of the time axis.
struct DateTick {
  long day = 0;
  std::string label;
  bool operator==(const DateTick& o) const { return day == o.day && label == o.label; }
};
// The ticks of the span at the first round step that gives at most
// `maxTicks`: every Monday, every other Monday ("9 Feb"); the first of every
// month, of every 2, 3 or 6 months ("Feb", January as "Jan 2010"); the first
// of January of every 1, 2, 5 or 10 years ("2010").
std::vector<DateTick> dateTicks(DaySpan span, int maxTicks);

// Calendar time across pixels: the first day of the span at `left`, the last
// at `right`, every day in between in proportion, a day without a value a gap.
struct TimeScale {
  DaySpan span;
  int left = 0, right = 0;
  int x(long day) const;
  double pixelsPerDay() const;
};
// Values across pixels: the axis's low at `bottom`, its high at `top`.
struct ValueScale {
  ValueAxis axis;
  int top = 0, bottom = 0;
  int y(double value) const;
  bool contains(double value) const { return axis.low <= value && value <= axis.high; }
};

// The BMI limits as weights [kg] for the height text [cm]: limit × (height /
// 100)²; none for a height that is no positive number.
std::vector<double> bmiLimitWeights(const std::vector<double>& bmiLimits, const std::string& heightText);

// The summary of the values in the span.
struct TrendSummary {
  long recordDays = 0;       // days with a record of any kind
  bool hasKcal = false;
  double averageKcal = 0;    // over the days with an eaten record
  bool hasWeightChange = false;
  double weightChange = 0;   // the last trend value minus the first [kg]
  double weeklyRate = 0;     // the change a week [kg]
};
// `trend` is the weight trend at the weighings of the span.
TrendSummary summarizeTrends(DaySpan span, const DaySeries& trend, const DaySeries& eaten, const DaySeries& burned);
// "The last 90 days: 63 days with a record, 2104 kcal eaten a day on
// average; weight -2.4 kg, -190 g a week."
std::string summaryText(const TrendSummary& summary, const TrendRangeRow& row, DaySpan span);

}  // namespace qiv

// The trends model against values worked out by hand: the records by
// calendar day, the ranges, the weight trend, the 7-day average, the axes,
// the date ticks and the summary; and the calendar and number helpers it
// stands on.
#include "history/trends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/history_file.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/today.h"

namespace qiv {
namespace {

// Arguments stand in the order of the date texts, so 5.2.2009 is day(5, 2, 2009). Day numbers are
// signed and count from 1.1.1970 as 0, so tests can add and subtract days directly.
long day(int d, int m, int y) { return dayNumber({d, m, y}); }

// ---- the calendar and the number texts ----

TEST(Calendar, CountsDaysAcrossMonthsLeapYearsAndCenturies) {
  EXPECT_EQ(day(1, 1, 1970), 0);
  EXPECT_EQ(day(5, 2, 2009), 14280);
  EXPECT_EQ(day(29, 2, 2000), 11016);
  EXPECT_EQ(day(1, 3, 1900), -25508);  // 1900 had no 29 February
  // The span holds 1900 and 2100, which have no 29 February, and 2000, which has one. Each number
  // must survive the way to a date and back, and the date's text must be readable again. ASSERT
  // ends the test at the first bad day instead of reporting thousands.
  for (long n = day(1, 1, 1896); n <= day(31, 12, 2104); ++n) {
    const LocalDate date = dateOfDay(n);
    ASSERT_EQ(dayNumber(date), n);
    ASSERT_TRUE(parseDateText(makeToday(date))) << makeToday(date);
  }
  // Weekdays count from Monday as 0 to Sunday as 6.
  EXPECT_EQ(weekday(day(5, 2, 2009)), 3);  // a Thursday
  EXPECT_EQ(weekday(day(5, 1, 1970)), 0);
  // The Monday before the epoch has the number -3, so the weekday must also hold for negative day
  // numbers.
  EXPECT_EQ(weekday(day(29, 12, 1969)), 0);
}

TEST(Calendar, ReadsOnlyWholeDateTexts) {
  const std::optional<LocalDate> date = parseDateText("5.2.2009");
  ASSERT_TRUE(date);
  EXPECT_EQ(dayNumber(*date), 14280);
  // A date must exist in the calendar, have a four-digit year and fill the whole text: one
  // trailing character is enough to refuse it.
  for (const char* text : {"31.2.2009", "5.2.09", "5.2.2009x", "yesterday", "", "0.1.2009", "29.2.1900"})
    EXPECT_FALSE(parseDateText(text)) << text;
  EXPECT_TRUE(parseDateText("29.2.2000"));
  EXPECT_EQ(isoDate("5.2.2009"), "2009-02-05");
}

TEST(NumberTexts, RoundedTextsHaveNoFinalPointAndNoExponent) {
  EXPECT_EQ(roundedText(2104.4, 0), "2104");
  EXPECT_EQ(roundedText(-2.36, 1), "-2.4");
  EXPECT_EQ(roundedText(70, 1), "70");
  EXPECT_EQ(roundedText(0.04, 1), "0");
  // Rounding gives a negative zero here; the text must not keep its sign.
  EXPECT_EQ(roundedText(-0.04, 1), "0");
  EXPECT_EQ(roundedText(0.06, 1), "0.1");
}

TEST(TextLines, CutsBytesAsTheFileReadersDo) {
  // Here 10 is the most lines and 5 the most characters of a line. The third line is cut to
  // "three" and its rest is dropped, not carried into the next line. An empty line in the middle
  // stays, and a lone carriage return vanishes without ending its line.
  EXPECT_EQ(textLines("one\r\ntwo\nthree-is-long\r\n\r\nla\rst", 10, 5),
            (std::vector<std::string>{"one", "two", "three", "", "last"}));
  EXPECT_EQ(textLines("a\r\nb\r\nc\r\n", 2, 99), (std::vector<std::string>{"a", "b"}));
  // A line end after the last line doesn't start another, empty one.
  EXPECT_EQ(textLines("a\r\n", 10, 99), std::vector<std::string>{"a"});
  EXPECT_TRUE(textLines("", 10, 99).empty());
}

// ---- records by day ----

TEST(DayValues, TakesOneReadableValueADayOldestFirst) {
  // The order is mixed on purpose, and two days appear twice. The later readable value of a day
  // wins, so 3.2.2009 gives 69.5 and not 70; a later record without the field leaves the earlier
  // value alone, so 4.2.2009 keeps its 0.
  const std::vector<std::string> records = {
      "3.2.2009;70;25.71;", "bad;71;", "1.2.2009;72.5;", "2.2.2009;;", "2.2.2009;abc;", "4.2.2009;0;",
      "4.2.2009",           "3.2.2009;69.5;", "6.2.2009; -1.5;"};
  // The records' field n as the trends are given it.
  std::vector<HistoryRecord> read;
  // The records live outside the lambda, so they outlast the call, and the first loop finishes
  // before the second one starts, because a growing vector may move its elements. Each call
  // refills them, so a result is used up before the next call.
  const auto field = [&read](const std::vector<std::string>& lines, std::size_t n) {
    std::vector<DatedText> texts;
    read.clear();
    for (const std::string& line : lines) read.push_back(readHistoryRecord(line));
    for (const HistoryRecord& record : read) texts.push_back({record.date, record.field(n)});
    return texts;
  };
  // With true only values above zero count, which drops the 0 and the -1.5 that the next check
  // keeps.
  EXPECT_EQ(dayValues(field(records, 1), true), (DaySeries{{day(1, 2, 2009), 72.5}, {day(3, 2, 2009), 69.5}}));
  EXPECT_EQ(dayValues(field(records, 1), false),
            (DaySeries{{day(1, 2, 2009), 72.5}, {day(3, 2, 2009), 69.5}, {day(4, 2, 2009), 0}, {day(6, 2, 2009), -1.5}}));
  // Values pass through single precision, so 25.71 is compared after the same rounding; 72.5 and
  // 69.5 are exact in either precision. The second record of that day has no field 2, so the first
  // one's value stands.
  EXPECT_EQ(dayValues(field(records, 2), false), (DaySeries{{day(3, 2, 2009), single(25.71)}}));
  EXPECT_EQ(dayValues(field({"5.2.2009;1e39;"}, 1), false), DaySeries{}) << "beyond single precision";
}

// ---- ranges ----

TEST(RangeSpan, EndsTodayAndReachesBackTheRangesDays) {
  // Both ends of a span count: 30 days ending on 5.2.2009 start on 7.1.2009, which is today - 29.
  // The year is 365 days, and as 29.2.2008 lies within it, it starts on 7 February and not on 6.
  const long today = day(5, 2, 2009);
  const DaySeries none;
  const DaySeries old = {{day(3, 11, 2007), 70}, {day(4, 2, 2009), 71}};
  struct Case {
    TrendRange range;
    const DaySeries* values;
    long first, last;
  } cases[] = {
      {TrendRange::Days30, &old, day(7, 1, 2009), today},
      {TrendRange::Days90, &old, day(8, 11, 2008), today},
      {TrendRange::Year, &old, day(7, 2, 2008), today},
      {TrendRange::All, &old, day(3, 11, 2007), today},
      {TrendRange::All, &none, today - 6, today},
  };
  for (const Case& c : cases) {
    // An empty series goes along each time and must not influence the start. With nothing but
    // empty series, All falls back to the week ending today.
    const DaySpan span = rangeSpan(c.range, today, {&none, c.values});
    EXPECT_EQ(span.first, c.first) << static_cast<int>(c.range);
    EXPECT_EQ(span.last, c.last) << static_cast<int>(c.range);
  }
  // From today - 2 to today + 3 are only six days, so the start moves back one day to make seven.
  const DaySeries later = {{today - 2, 1}, {today + 3, 1}};
  const DaySpan all = rangeSpan(TrendRange::All, today, {&later});
  EXPECT_EQ(all.first, today - 3) << "at least a week";
  EXPECT_EQ(all.last, today + 3) << "a day after today is still drawn";
  EXPECT_EQ(rangeSpan(TrendRange::Days30, today, {&later}).days(), 30);
}

TEST(RangeSpan, TakesTheValuesOfItsDaysOnly) {
  const DaySeries values = {{9, 1}, {10, 2}, {15, 3}, {20, 4}, {21, 5}};
  // The values on the first and the last day of the span belong to it.
  EXPECT_EQ(valuesIn(values, {10, 20}), (DaySeries{{10, 2}, {15, 3}, {20, 4}}));
}

// ---- the weight trend and the 7-day average ----

TEST(WeightTrend, AgesByCalendarDaysBetweenWeighings) {
  // 80 starts it; a day later a tenth of the way to 79; two days later
  // 1 - 0.81 of the way to 77: 77 + 0.81 * 2.9.
  const DaySeries trend = weightTrend({{0, 80}, {1, 79}, {3, 77}});
  ASSERT_EQ(trend.size(), 3u);
  EXPECT_EQ(trend[0], (DayValue{0, 80}));
  EXPECT_EQ(trend[1].day, 1);
  EXPECT_NEAR(trend[1].value, 79.9, 1e-12);
  EXPECT_EQ(trend[2].day, 3);
  EXPECT_NEAR(trend[2].value, 79.349, 1e-12);
  // After 30 days without a weighing the old trend keeps 0.9^30 (4 %).
  EXPECT_NEAR(weightTrend({{0, 80}, {30, 70}})[1].value, 70 + 10 * 0.04239115827521624, 1e-12);
  EXPECT_TRUE(weightTrend({}).empty());
}

TEST(SevenDayAverage, TakesTheMeanOfEachDaysWeekInCalendarDays) {
  // The sum is divided by the days that have a value, not by seven: day 3 gives (1000 + 2000 +
  // 3000) / 3 = 2000. Day 7 looks back to day 1 and has lost the 1000, so it gives (2000 + 3000) /
  // 2 = 2500.
  const DaySeries eaten = {{0, 1000}, {1, 2000}, {3, 3000}, {10, 1500}};
  const DaySeries expected = {{0, 1000}, {1, 1500}, {2, 1500}, {3, 2000},  {4, 2000},  {5, 2000}, {6, 2000},
                              {7, 2500}, {8, 3000}, {9, 3000}, {10, 1500}, {11, 1500}, {12, 1500}};
  EXPECT_EQ(sevenDayAverage(eaten, {0, 12}), expected);
}

TEST(SevenDayAverage, StopsAtAWeekWithoutValuesAndCountsDaysBeforeTheSpan) {
  // The value of day 0 reaches day 6 and no farther; days 7 to 19 get no point at all, rather than
  // a zero.
  const DaySeries gap = sevenDayAverage({{0, 700}, {20, 1400}}, {0, 22});
  DaySeries expected;
  for (long d = 0; d <= 6; ++d) expected.push_back({d, 700});
  for (long d = 20; d <= 22; ++d) expected.push_back({d, 1400});
  EXPECT_EQ(gap, expected);
  // Day 0 looks back to day -6 and finds the 700 before the span; from day 1 the mean is (700 +
  // 1300) / 2.
  EXPECT_EQ(sevenDayAverage({{-3, 700}, {1, 1300}}, {0, 2}), (DaySeries{{0, 700}, {1, 1000}, {2, 1000}}));
}

TEST(Runs, CutWhereDaysLieFartherApartThanTheGap) {
  const DaySeries values = {{0, 1}, {1, 1}, {2, 1}, {5, 1}, {6, 1}};
  // Days 2 and 5 lie 3 apart, so a gap of 1 cuts there, while a gap of 3 still joins them.
  EXPECT_EQ(runs(values, 1), (std::vector<DaySeries>{{{0, 1}, {1, 1}, {2, 1}}, {{5, 1}, {6, 1}}}));
  EXPECT_EQ(runs(values, 3).size(), 1u);
  EXPECT_TRUE(runs({}, 1).empty());
}

// ---- axes ----

TEST(ValueAxes, StepByOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double span;
    int maxSteps;
    double step;
  } cases[] = {{4.6, 5, 1}, {3100, 4, 1000}, {0.9, 5, 0.2}, {12, 4, 5}, {10, 5, 2}, {1.2, 5, 0.5}, {47, 3, 20}};
  // The expected step is the smallest that needs no more than maxSteps: for 12 and 4, a step of 2
  // would need 6, so it is 5. Exactly maxSteps is allowed, as 10 in steps of 2 shows.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(roundStep(c.span, c.maxSteps), c.step) << c.span;
}

TEST(ValueAxes, CoverTheValuesInWholeSteps) {
  struct Case {
    double min, max;
    int maxSteps;
    double minSpan;
    bool fromZero;
    double low, high, step;
    int decimals;
  } cases[] = {
      {68.3, 72.9, 5, 1, false, 68, 73, 1, 0},
      {0, 3100, 4, 100, true, 0, 4000, 1000, 0},
      {1800, 2600, 4, 100, true, 0, 3000, 1000, 0},
      {70, 70, 5, 1, false, 69.5, 70.5, 0.5, 1},  // one weighing: widened around it
      {-200, 1500, 4, 100, true, -500, 1500, 500, 0},
      {0, 0, 3, 100, true, 0, 100, 50, 0},
  };
  // The ends are rounded outward to whole steps, which can cost a step. For the single weighing of
  // 70 the span becomes 69.5 to 70.5; steps of 0.2 would stretch it to 69.4 to 70.6, six steps
  // where five are allowed, so 0.5 is expected.
  for (const Case& c : cases) {
    const ValueAxis axis = valueAxis(c.min, c.max, c.maxSteps, c.minSpan, c.fromZero);
    EXPECT_DOUBLE_EQ(axis.low, c.low) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(axis.high, c.high) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(axis.step, c.step) << c.min << ".." << c.max;
    EXPECT_EQ(axis.decimals, c.decimals) << c.min << ".." << c.max;
  }
  EXPECT_EQ(valueAxis(68.3, 72.9, 5, 1, false).ticks(), (std::vector<double>{68, 69, 70, 71, 72, 73}));
}

std::vector<std::string> labels(const std::vector<DateTick>& ticks) {
  std::vector<std::string> texts;
  for (const DateTick& tick : ticks) texts.push_back(tick.label);
  return texts;
}

TEST(DateTicks, StepByWeeksMonthsOrYearsAsTheSpanNeeds) {
  const long today = day(5, 2, 2009);
  EXPECT_EQ(dateTicks({today - 29, today}, 13),
            (std::vector<DateTick>{{day(12, 1, 2009), "12 Jan"}, {day(19, 1, 2009), "19 Jan"},
                                   {day(26, 1, 2009), "26 Jan"}, {day(2, 2, 2009), "2 Feb"}}));
  // Thirteen Mondays are exactly the limit, so the weekly step still holds.
  EXPECT_EQ(labels(dateTicks({today - 89, today}, 13)),
            (std::vector<std::string>{"10 Nov", "17 Nov", "24 Nov", "1 Dec", "8 Dec", "15 Dec", "22 Dec", "29 Dec",
                                      "5 Jan", "12 Jan", "19 Jan", "26 Jan", "2 Feb"}));
  // A year has some 52 Mondays, so the ticks move to the first of each month. The span starts on
  // 7.2.2008, which makes 1 March the first tick; only January carries the year.
  const std::vector<DateTick> year = dateTicks({today - 364, today}, 13);
  EXPECT_EQ(labels(year), (std::vector<std::string>{"Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                                    "Dec", "Jan 2009", "Feb"}));
  EXPECT_EQ(year.front().day, day(1, 3, 2008));
  EXPECT_EQ(labels(dateTicks({day(1, 1, 1999), day(31, 12, 2008)}, 13)),
            (std::vector<std::string>{"1999", "2000", "2001", "2002", "2003", "2004", "2005", "2006", "2007", "2008"}));
  // Three years: 36 months, 18 every other month, 12 every quarter.
  EXPECT_EQ(labels(dateTicks({day(20, 5, 2008), day(19, 5, 2011)}, 13)),
            (std::vector<std::string>{"Jul", "Oct", "Jan 2009", "Apr", "Jul", "Oct", "Jan 2010", "Apr", "Jul", "Oct",
                                      "Jan 2011", "Apr"}));
}

TEST(DateTicks, EveryOtherMondayKeepsItsPhaseWhateverTheSpan) {
  // These 120 days hold 17 or 18 Mondays, too many for 13 ticks, so every other one is taken. The
  // first and third start are Mondays one week apart: counting from the span's first Monday would
  // shift the ticks between them, so the phase is tied to 5.1.1970.
  for (long first : {day(1, 9, 2008), day(2, 9, 2008), day(8, 9, 2008)}) {
    const std::vector<DateTick> ticks = dateTicks({first, first + 119}, 13);
    ASSERT_GE(ticks.size(), 8u);
    ASSERT_LE(ticks.size(), 9u);
    for (const DateTick& tick : ticks) {
      EXPECT_EQ(weekday(tick.day), 0);
      EXPECT_EQ((tick.day - day(5, 1, 1970)) % 14, 0);
      EXPECT_TRUE(tick.day >= first && tick.day <= first + 119);
    }
  }
}

// ---- calendar time across pixels ----

TEST(TimeScale, PutsEveryDayInProportionFromEdgeToEdge) {
  // Thirty days have 29 gaps, so the first and last day fall on the edges themselves.
  const TimeScale time{{100, 129}, 61, 774};
  EXPECT_EQ(time.x(100), 61);
  EXPECT_EQ(time.x(129), 774);
  EXPECT_EQ(time.x(110), 307);  // 61 + 10 * 713 / 29 = 306.86
  EXPECT_EQ(time.x(101) - time.x(100), 25) << "a day is a step, whether it has a value or not";
  // Each day is rounded from its own exact place, not by adding up rounded steps: 61 + 73.76 gives
  // 135, so three days are 74 pixels and not 3 * 25.
  EXPECT_EQ(time.x(103) - time.x(100), 74);
  const ValueScale values{{68, 73, 1, 0}, 100, 200};
  // Pixels grow downward, so the low end of the axis lies at the larger y.
  EXPECT_EQ(values.y(68), 200);
  EXPECT_EQ(values.y(73), 100);
  EXPECT_EQ(values.y(70.5), 150);
}

TEST(BmiLimits, BecomeWeightsForTheHeight) {
  const std::vector<double> weights = bmiLimitWeights({17.5, 25.8}, "165");
  ASSERT_EQ(weights.size(), 2u);
  // The height is in centimetres: 17.5 * 1.65 * 1.65 = 47.64375.
  EXPECT_NEAR(weights[0], 47.64375, 1e-9);
  EXPECT_NEAR(weights[1], 70.2405, 1e-9);
  EXPECT_TRUE(bmiLimitWeights({17.5}, "").empty());
  // Squaring would hide the minus sign and give plausible weights, so a negative height must be
  // refused beforehand.
  EXPECT_TRUE(bmiLimitWeights({17.5}, "-170").empty());
}

// ---- the summary ----

TEST(Summary, CountsDaysAveragesEatenAndTellsTheTrendsChange) {
  const DaySpan span{0, 29};
  const DaySeries trend = {{-5, 81}, {2, 80}, {16, 79}, {23, 78.6}};
  const DaySeries eaten = {{2, 2000}, {3, 2200}, {5, 1800}};
  // Day 30 lies just past the span and isn't counted, nor is the trend's day -5. A day found in
  // several series counts once.
  const DaySeries burned = {{5, 300}, {30, 250}};
  const TrendSummary s = summarizeTrends(span, trend, eaten, burned);
  EXPECT_EQ(s.recordDays, 5);  // 2, 3, 5, 16, 23
  EXPECT_TRUE(s.hasKcal);
  EXPECT_DOUBLE_EQ(s.averageKcal, 2000);
  ASSERT_TRUE(s.hasWeightChange);
  EXPECT_NEAR(s.weightChange, -1.4, 1e-12);
  // The rate uses the days between the first and last trend value in the span, 2 to 23, not the
  // span's 30: -1.4 kg in three weeks.
  EXPECT_NEAR(s.weeklyRate, -1.4 * 7 / 21, 1e-12);
  EXPECT_EQ(summaryText(s, trendRangeRow(TrendRange::Days30), span),
            "The last 30 days: 5 days with a record, 2000 kcal eaten a day on average; weight -1.4 kg, -467 g a "
            "week.");

  // One trend value in the span has nothing to be compared with, so there is no change to tell.
  const TrendSummary few = summarizeTrends(span, {{4, 70}}, {}, {});
  EXPECT_FALSE(few.hasWeightChange);
  EXPECT_EQ(summaryText(few, trendRangeRow(TrendRange::All), {day(1, 1, 2009), day(5, 2, 2009)}),
            "Since 1.1.2009: 1 day with a record, no eaten calories recorded; too few weighings for a weight "
            "trend.");
  const TrendSummary gain = summarizeTrends(span, {{0, 70}, {14, 70.5}}, {}, {});
  const std::string text = summaryText(gain, trendRangeRow(TrendRange::Days90), span);
  EXPECT_EQ(text.substr(text.find("; weight")), "; weight +0.5 kg, +250 g a week.");
}

}  // namespace
}  // namespace qiv

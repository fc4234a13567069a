// The five line charts of the last 20 history entries: the chart table, and
// the one routine that draws every chart from its row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "body/body_reports.h"
#include "food/day_store.h"
#include "platform/canvas.h"
#include "ui/session_state.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

// One row of the chart table.
struct ChartRow {
  ScreenId screen;
  const char* subtitle;
  const char* unitLabel;
  const char* file;            // the history, in the user's directory
  // The value: the weight of a weight history's day, or one of the totals of
  // an eaten history's day (the other is nullptr) ...
  const std::string WeightFields::*weight;
  const std::string EatenFields::*eaten;
  std::size_t fieldChars;      // ... at most this many of its characters; 0: the whole text
  double maximum;              // larger values are drawn at the maximum
  double scale;                // pixels per unit
  int labelStep, labelX;       // the value axis labels: from the maximum down by the step
  Color lineColor;
  const char* noDataMessage;   // when the history is empty
  // The bounds of the chart's nutrient for its two norm lines, in the user's
  // own limits and in the requirement; nullptr: no norm lines.
  float UserLimits::*limitLow;
  float UserLimits::*limitHigh;
  int RequirementRanges::*rangeLow;
  int RequirementRanges::*rangeHigh;
};

// The chart shown on the screen, or nullptr.
const ChartRow* chartOf(ScreenId screen);

// A line of the chart's history: its text, and the text of the chart's value.
struct ChartEntry {
  std::string line;
  std::string value;
};
// What a chart draws: every line of its history as far as it is read.
using ChartEntries = std::vector<ChartEntry>;
// The chart's history made when missing (a failure leaves it missing: no
// data), then read through the module that owns it.
ChartEntries lookAtChartHistory(const ChartRow& chart, const SessionState& session);

// The lower and upper norm of a day.
struct NormRange {
  double low, high;
};

// The day's norms of the chart's nutrient: the user's limits while they are
// active, otherwise the requirement for the profile; none for the weight.
std::optional<NormRange> chartNorms(const ChartRow& chart, const SessionState& session, const UserProfile& profile,
                                    const UserLimits& limits);

// The row of a value: trunc(450 - ceil(v * scale)), the value clamped to the
// maximum first; there is no lower limit but that of pixelPosition.
int chartY(const ChartRow& chart, double value);
// The value of a history line: its value's text read as a number (single
// precision); 0 for a line shorter than 5 characters or without the value.
double chartValue(const ChartRow& chart, const ChartEntry& entry);
// The label of a history line: its text before the second full stop (day and
// month of its date); " " for a line shorter than 5 characters.
std::string dateLabel(const std::string& line);

// Subtitle, unit, frame with arrows, axes with ticks and labels, grid, and
// the two norm lines when given.
void drawChartAxes(Canvas& canvas, const ChartRow& chart, const std::optional<NormRange>& norms);
// The data line from the newest entry, entries[last], at x = 750 leftwards
// over 20 earlier positions, older ones than the first line at 0; each point
// of a line but the newest labelled with its date.
void drawChartLine(Canvas& canvas, const ChartRow& chart, const ChartEntries& entries, std::size_t last);

}  // namespace qiv

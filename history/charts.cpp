/*
 * Draws the weight and nutrient charts from rows of one table, so the charts differ in data and
 * not in code. A caller finds the row with chartOf, gets the norms from chartNorms and the entries
 * from lookAtChartHistory, then draws the axes first and the data line over them. Norm lines and
 * data points both take their height from chartY, which keeps them on one scale. No state is kept
 * between calls: row, entries and the index of the newest record are passed in.
 */
#include "history/charts.h"

#include <algorithm>
#include <cmath>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace qiv {

namespace {

constexpr const char* kNutrientSubtitle = "Graph created automatically basing on data from daily balance";

// Maximum, scale and label step must be changed together, as they are fitted to the plot constants
// below. For calories 4800 * 0.0625 = 300 pixels, the distance from the axis at 450 to the top
// grid line at 150, and a label step of 400 * 0.0625 = 25 pixels is one kGridStep.
const ChartRow kCharts[] = {
    {ScreenId::SCREEN_WEIGHT_CHART, "Entries are making by writing the report at calculating the BMI rate", "weight[kg]",
     kWeightHistoryFile, &WeightFields::weight, nullptr, 5, 180, 1.666667, 15, 34, {0, 0, 188}, "No datas to draw this chart", nullptr, nullptr,
     nullptr, nullptr},
    {ScreenId::SCREEN_CALORIE_CHART, kNutrientSubtitle, "[kcal]", kDayHistoryFile, nullptr, &EatenFields::kcal, 5, 4800, 0.0625, 400, 27, {255, 139, 137},
     "No data to draw this chart", &UserLimits::kcalLow, &UserLimits::kcalHigh, &RequirementRanges::kcalLow,
     &RequirementRanges::kcalHigh},
    {ScreenId::SCREEN_PROTEIN_CHART, kNutrientSubtitle, "[g]", kDayHistoryFile, nullptr, &EatenFields::protein, 0, 240, 1.25, 20, 27, {255, 255, 255},
     "No data to draw this chart", &UserLimits::proteinLow, &UserLimits::proteinHigh,
     &RequirementRanges::proteinLow, &RequirementRanges::proteinHigh},
    {ScreenId::SCREEN_FAT_CHART, kNutrientSubtitle, "[g]", kDayHistoryFile, nullptr, &EatenFields::fat, 0, 240, 1.25, 20, 27, {255, 255, 71},
     "No data to draw this chart", &UserLimits::fatLow, &UserLimits::fatHigh, &RequirementRanges::fatLow,
     &RequirementRanges::fatHigh},
    {ScreenId::SCREEN_CARB_CHART, kNutrientSubtitle, "[g]", kDayHistoryFile, nullptr, &EatenFields::carbohydrate, 0, 2400, 0.125, 200, 27, {0, 0, 0},
     "No data to draw this chart", &UserLimits::carbLow, &UserLimits::carbHigh, &RequirementRanges::carbLow,
     &RequirementRanges::carbHigh},
};

constexpr FontSpec kTextFont{14, 0, false};
constexpr FontSpec kAxisFont{11, 0, false};
constexpr FontSpec kDateFont{10, 0, false};
constexpr Pen kGridPen{1, {160, 160, 160}};
constexpr Pen kNormPen{1, {0, 255, 0}};

// The plot: the time axis at y = 450 from x = 50 (20 entries back) to x = 750
// (the newest), 35 pixels an entry; the value grid from y = 150 down by 25.
constexpr int kAxisY = 450, kLeft = 50, kRight = 750, kTop = 100;
// The product, 35 * 20 = 700, has to equal kRight - kLeft, or the ticks and the oldest point miss
// the frame.
constexpr int kEntryWidth = 35, kPositions = 20;
constexpr int kGridTop = 150, kGridStep = 25, kGridLines = 12;

}  // namespace

const ChartRow* chartOf(ScreenId screen) {
  // The pointer goes into a static table, so a caller may keep it from one paint to the next.
  for (const ChartRow& chart : kCharts)
    if (chart.screen == screen) return &chart;
  return nullptr;
}

std::optional<NormRange> chartNorms(const ChartRow& chart, const SessionState& session, const UserProfile& profile,
                                    const UserLimits& limits) {
  // This test must come first: the weight row has null member pointers, and applying one below
  // would be undefined behaviour.
  if (!chart.limitLow) return std::nullopt;
  if (limits.limitsActive) return NormRange{limits.*chart.limitLow, limits.*chart.limitHigh};
  const RequirementRanges ranges = computeRequirement(session, profile);
  return NormRange{static_cast<double>(ranges.*chart.rangeLow), static_cast<double>(ranges.*chart.rangeHigh)};
}

int chartY(const ChartRow& chart, double value) {
  // 2200 kcal gives 137.5 pixels, rounded up to 138, so y = 312; 6000 kcal is cut to 4800 and
  // lands on y = 150. A negative value falls below the axis.
  return pixelPosition(kAxisY - std::ceil(std::min(value, chart.maximum) * chart.scale));
}

namespace {

template <typename Fields>
ChartEntries entriesOf(const std::vector<HistoryDay<Fields>>& days, const std::string Fields::*value) {
  // The order of the days is kept, so an index found over the lines also fits the entries.
  ChartEntries entries;
  entries.reserve(days.size());
  for (const HistoryDay<Fields>& day : days) entries.push_back({day.text, day.values.*value});
  return entries;
}

}  // namespace

ChartEntries lookAtChartHistory(const ChartRow& chart, const SessionState& session) {
  ignoreFailure(createIfMissing(userFilePath(session, chart.file)), "a history that cannot be made is one without data");
  // A history that cannot be read has no data either.
  if (chart.weight) {
    std::vector<WeightDay> days;
    ignoreFailure(readRecentWeights(session, days), "an unread history draws nothing");
    return entriesOf(days, chart.weight);
  }
  std::vector<EatenDay> days;
  ignoreFailure(readRecentEaten(session, days), "an unread history draws nothing");
  return entriesOf(days, chart.eaten);
}

double chartValue(const ChartRow& chart, const ChartEntry& entry) {
  if (entry.line.size() < 5) return 0;
  // With fieldChars at 5, "1800.5" is cut to "1800." and read as 1800.
  return single(atof(chart.fieldChars ? entry.value.substr(0, chart.fieldChars) : entry.value));
}

std::string dateLabel(const std::string& line) {
  if (line.size() < 5) return " ";
  // "3.2.2009;2000." has its first two stops at 1 and 3, which gives "3.2". With fewer than two
  // stops the length becomes npos and the whole line is the label.
  const std::size_t first = line.find('.');
  return line.substr(0, first == std::string::npos ? first : line.find('.', first + 1));
}

void drawChartAxes(Canvas& canvas, const ChartRow& chart, const std::optional<NormRange>& norms) {
  canvas.text(13, 50, chart.subtitle, kTextFont);
  canvas.text(10, 75, chart.unitLabel, kTextFont);

  canvas.polyline({{kLeft, kTop}, {kLeft, kAxisY}, {kRight, kAxisY}, {kRight, kTop}}, kDefaultPen);
  for (int x : {kLeft, kRight}) canvas.polyline({{x - 4, kTop + 10}, {x, kTop}, {x + 4, kTop + 10}}, kDefaultPen);

  for (int i = 0; i <= kPositions; ++i) {
    const int x = kLeft + kEntryWidth * i;
    canvas.line({x, kAxisY - 2}, {x, kAxisY + 2}, kDefaultPen);
    canvas.text(x - 3, kAxisY + 8, integerText(kPositions - i), kAxisFont);
  }
  for (int j = 0; j < kGridLines; ++j) {
    const int y = kGridTop + kGridStep * j;
    canvas.line({kLeft - 2, y}, {kLeft + 2, y}, kDefaultPen);
    canvas.line({kRight - 2, y}, {kRight + 2, y}, kDefaultPen);
    // The calorie labels run from 4800 at y = 150 down to 400 at y = 425; the axis itself gets no
    // value label.
    canvas.text(chart.labelX, y - 5, integerText(static_cast<long long>(chart.maximum) - chart.labelStep * j),
                kAxisFont);
  }

  for (int j = 0; j < kGridLines; ++j) {
    const int y = kGridTop + kGridStep * j;
    canvas.line({kLeft + 2, y}, {kRight - 2, y}, kGridPen);
  }
  for (int x = kLeft + kEntryWidth; x < kRight; x += kEntryWidth) canvas.line({x, kAxisY - 2}, {x, kGridTop}, kGridPen);

  if (norms)
    for (double norm : {norms->low, norms->high}) {
      const int y = chartY(chart, norm);
      canvas.line({kLeft + 2, y}, {kRight - 2, y}, kNormPen);
    }
}

void drawChartLine(Canvas& canvas, const ChartRow& chart, const ChartEntries& lines, std::size_t last) {
  struct Label {
    int x, y;
    std::string text;
  };
  // The caller must pass a valid index in last, so an empty history may not come here.
  std::vector<Point> points = {{kRight, chartY(chart, chartValue(chart, lines[last]))}};
  std::vector<Label> labels;
  for (int i = 1; i <= kPositions; ++i) {
    const int x = kRight - kEntryWidth * i;
    // The index is signed so that it can pass below zero. With last = 2, steps 1 and 2 draw
    // entries 1 and 0; from step 3 on it is negative, and the line runs along the axis without
    // labels.
    const long k = static_cast<long>(last) - i;
    const double value = k < 0 ? 0 : chartValue(chart, lines[static_cast<std::size_t>(k)]);
    points.push_back({x, chartY(chart, value)});
    if (k >= 0) labels.push_back({x - 10, chartY(chart, value) - 15, dateLabel(lines[static_cast<std::size_t>(k)].line)});
  }
  // The labels were only collected in the loop, so that they are drawn over the thick line and not
  // under it.
  canvas.polyline(points, Pen{3, chart.lineColor});
  for (const Label& label : labels) canvas.text(label.x, label.y, label.text, kDateFont);
}

}  // namespace qiv

#include "history/chart_screen.h"

#include <utility>

#include "base/history_file.h"

namespace qiv {

namespace {

constexpr const char* kNotEnoughData =
    "Not enought data to draw graph.\nNeed at least 3 savings (from 3 different days).";

}  // namespace

void ChartScreen::refresh() {
  entries_.clear();
  // The chart this paint draws, though it gives way to the start screen.
  const ChartRow* chart = chart_ = chartOf(session_.currentScreen);
  // The requirement may read the limits file.
  norms_ = chart ? chartNorms(*chart, session_, profile_, limits_) : std::nullopt;
  // The window repaints while a message is open: one message is enough.
  // Nobody logged in: there is no history to read.
  if (!chart || telling_ || !session_.loggedIn()) return;
  ChartEntries entries = lookAtChartHistory(*chart, session_);
  if (entries.empty()) return giveWay(chart->noDataMessage, "Caution");
  std::vector<std::string> lines;
  for (const ChartEntry& entry : entries) lines.push_back(entry.line);
  const std::size_t last = lastRecordIndex(lines);
  if (last < 2) return giveWay(kNotEnoughData, "ATTENTION");
  entries_ = std::move(entries);
  last_ = last;
}

void ChartScreen::paint(Canvas& canvas) {
  if (!chart_) return;
  drawChartAxes(canvas, *chart_, norms_);
  if (!entries_.empty()) drawChartLine(canvas, *chart_, entries_, last_);
}

// The start screen is painted once this paint is over, as the next one: a
// paint inside this one would be covered again by what this one drew.
void ChartScreen::giveWay(const char* text, const char* caption) {
  telling_ = true;
  ports_.prompts.inform(text, PromptIcon::None, PromptOwner::None, caption);
  telling_ = false;
  session_.currentScreen = ScreenId::SCREEN_START;
  ports_.shell.invalidateAfterPaint();
}

}  // namespace qiv

#include "reports/chart_screen.h"

#include "base/history_file.h"
#include "base/text_file.h"

namespace qiv {

namespace {

constexpr const char* kNotEnoughData =
    "Not enought data to draw graph.\nNeed at least 3 savings (from 3 different days).";

}  // namespace

void ChartScreen::paint(Canvas& canvas) {
  const ChartRow* chart = chartOf(session_.currentScreen);
  if (!chart) return;
  drawChartAxes(canvas, *chart, chartNorms(*chart, session_, profile_, limits_));
  // The window repaints while a message is open: one message is enough.
  // Nobody logged in: there is no history to read.
  if (telling_ || !session_.loggedIn()) return;

  const std::string path = UserFilePath(session_, chart->file);
  ignoreFailure(createIfMissing(path), "a history that cannot be made is one without data");
  if (readFileStart(path, 1).empty()) return giveWay(chart->noDataMessage, "Caution");
  const std::vector<std::string> lines = readLines(path, kHistoryLinesRead, kHistoryLineChars);
  const std::size_t last = lastRecordIndex(lines);
  if (last < 2) return giveWay(kNotEnoughData, "ATTENTION");
  drawChartLine(canvas, *chart, lines, last);
}

// The start screen is painted once this paint is over, as the next one: a
// paint inside this one would be covered again by what this one drew.
void ChartScreen::giveWay(const char* text, const char* caption) {
  telling_ = true;
  ports_.prompts.inform(text, PromptIcon::None, PromptOwner::None, caption);
  telling_ = false;
  session_.currentScreen = SCREEN_START;
  ports_.shell.invalidateAfterPaint();
}

}  // namespace qiv

// Screen 20: the fixed table of portion weights, reachable logged out.
#include "diary/weight_exchangers_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/expected_texts.h"
#include "support/test_app.h"

namespace qiv {
namespace {

constexpr FontSpec kTable{14, 0, false};
constexpr FontSpec kBig{18, kBold, true};
const Color kRed = normalPalette().of(Ink::Warning);

// One table line: a portion text and its weight text are drawn at separate x positions but share
// one y.
struct Row {
  int portionX, weightX, y;
  const char* portion;
  const char* weight;
};

// The first and last rows of each column.
const Row kRows[] = {
    {20, 220, 120, "roll - 1 piece", "50g"},
    {20, 220, 380, "thiny ham - 1 slice", "35g"},
    {20, 220, 460, "salted herring - 1 slice", "50g"},
    {270, 460, 120, "1 glass", "250ml"},
    {270, 460, 420, "dry peas - 1 spoon", "20g"},
    {550, 750, 120, "banana - 1 piece", "140g"},
    {550, 750, 280, "in cream - 1 average fruit", "13g"},
    {550, 750, 300, "cherry - 1 fruit", "4g"},
};

TEST(WeightExchangersScreen, LoggedOutDrawsTheTitleTheWarningAndEveryPortionAtItsPlace) {
  TestApp t;
  t.app.menuCommand(252);
  ASSERT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_WEIGHT_EXCHANGERS);
  const RecordingCanvas canvas = t.paint();
  // A fatal check, because the next line indexes calls[0] and must not run on an empty recording.
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls[0].text, "POS");
  expectTexts(canvas, {{10, 30, "WEIGHT EXCHANGERS", kBig},
                       {330, 50, "ATTENTION!!", kBig, kRed},
                       {130, 65, ">>If You want to know precisely weight of Your products use kitchen balance<<",
                        kBig, kRed}});
  // Spot-checks the outer rows with literal texts, so a changed table entry cannot also change
  // what is expected of it.
  for (const Row& row : kRows)
    expectTexts(canvas, {{row.portionX, row.y, row.portion, kTable}, {row.weightX, row.y, row.weight, kTable}});
  // 18 + 16 + 10 rows of two texts each, 20 pixels apart from y = 120.
  int columnRows[3] = {};
  // Each counter is raised before use, so the first row of a column must sit at 100 + 20 * 1 = 120
  // and the 18th at 460. This holds only while the table lists each column from top to bottom.
  for (const PortionWeight& row : kPortionWeights) {
    ++columnRows[row.column];
    EXPECT_EQ(row.y, 100 + 20 * columnRows[row.column]) << row.portion;
  }
  EXPECT_EQ(columnRows[0], 18);
  EXPECT_EQ(columnRows[1], 16);
  EXPECT_EQ(columnRows[2], 10);
  int tableTexts = 0;
  // Adds 1 for each text in the table font at or below the first row. 44 rows of two texts give
  // 88, so an extra or missing text fails here even if the spot checks pass.
  for (const DrawCall* call : canvas.texts()) tableTexts += call->font == kTable && call->y >= 120;
  EXPECT_EQ(tableTexts, 88);
  EXPECT_TRUE(t.controls.visibleIds().empty());
}

TEST(WeightExchangersScreen, TwoPaintsGiveTheSamePicture) {
  // Both paints come from one app, so state left behind by the first would show up as a difference
  // in the second.
  TestApp t;
  t.app.menuCommand(252);
  const RecordingCanvas first = t.paint();
  const RecordingCanvas second = t.paint();
  // Fatal, since the loop indexes both recordings with the length of the first.
  ASSERT_EQ(first.calls.size(), second.calls.size());
  for (std::size_t i = 0; i < first.calls.size(); ++i) {
    EXPECT_EQ(first.calls[i].text, second.calls[i].text);
    EXPECT_EQ(first.calls[i].x, second.calls[i].x);
    EXPECT_EQ(first.calls[i].y, second.calls[i].y);
  }
}

}  // namespace
}  // namespace qiv

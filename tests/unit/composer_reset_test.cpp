/*
 * Checks the panel that shows the totals of a food list in numbered controls and keeps them as
 * numbers in the application's ComposerTotals. Showing totals rounds them to text and keeps the
 * numbers of that text, so control, text and number agree. Resetting has to clear both sides and
 * the list, since they are stored separately.
 */
#include "food/composer_panel.h"

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "support/test_app.h"

namespace qiv {
namespace {

TEST(ResetComposer, EmptiesTheListAndZeroesEveryTotal) {
  TestApp t;
  t.controls.addItem(134, "frozen plums  150.0g");
  t.controls.addItem(134, "apple  100.0g");
  // A selected item makes the later check for -1 meaningful.
  t.controls.select(134, 1);
  // Pairs with ids by index. The last text is "<0.1" while the total behind it is 0.057, so text
  // and number are seeded separately.
  const char* shown[] = {"150.", "67.5", "0.75", "0.3", "15.45", "1", "0.4", "20.6", "1.545", "<0.1"};
  const int ids[] = {137, 138, 139, 140, 141, 142, 143, 144, 183, 184};
  for (int i = 0; i < 10; ++i) t.controls.setText(ids[i], shown[i]);
  t.app.composer = ComposerTotals{150, 67.5f, 0.75f, 0.3f, 15.45f, 1.545f, 0.057f};
  t.controls.setText(128, "150");

  ComposerPanel(t.controls, t.app.composer).resetComposer();

  EXPECT_EQ(t.controls.itemCount(134), 0);
  EXPECT_EQ(t.controls.selection(134), -1);
  for (int id : ids) EXPECT_EQ(t.controls.text(id, 100), "0") << id;
  const ComposerTotals& c = t.app.composer;
  for (float v : {c.weight, c.kcal, c.protein, c.fat, c.carbohydrate, c.carbExchanges, c.proteinFatExchanges})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(t.controls.text(128, 100), "150");  // the weight field is not the composer's total
}

// The panel holds the totals as numbers rounded as its statics show them, and
// the texts it hands out are the statics' own.
TEST(ComposerPanelTotals, AreKeptAsShownAndTheirTextsAreTheStatics) {
  TestApp t;
  ComposerPanel panel(t.controls, t.app.composer);
  const int ids[] = {137, 138, 139, 140, 141};
  EXPECT_EQ(panel.totalTexts(99), (std::array<std::string, 5>{"", "", "", "", ""}));  // never emptied
  struct Case {
    int digits;
    std::array<std::string, 5> shown;
  };
  // The count is of significant digits: 1234.5678 becomes 1234.57 with six and 1234.6 with five.
  for (const Case& c : {Case{6, {"1234.57", "555.525", "0.1", "3.e+020", "27.05"}},
                        Case{5, {"1234.6", "555.53", "0.1", "3.e+020", "27.05"}}}) {
    panel.showTotals({1234.5678f, {555.525f, 0.1f, 3e20f, 27.05f}}, c.digits);
    std::array<std::string, 5> statics;
    for (int i = 0; i < 5; ++i) statics[i] = t.controls.text(ids[i], 99);
    EXPECT_EQ(statics, c.shown) << c.digits;
    EXPECT_EQ(panel.totalTexts(99), c.shown) << c.digits;
    const ListTotals held = panel.listTotals();
    // The number held is the rounded 1234.57, not the 1234.5678 passed in.
    EXPECT_EQ(held.weight, single(atof(c.shown[0]))) << c.digits;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(held.values[i], single(atof(c.shown[i + 1]))) << c.digits << " " << i;
  }
  // The argument limits characters and does not round: "1234.6" is cut to "123".
  EXPECT_EQ(panel.totalTexts(3)[0], "123");
  panel.showEmptied();
  EXPECT_EQ(panel.totalTexts(99), (std::array<std::string, 5>{"0", "0", "0", "0", "0"}));
  EXPECT_EQ(panel.listTotals().values[0], 0);
}

// The expected figures fit a tenth of the carbohydrate and (4 * protein + 9 * fat) / 100: (3 +
// 2.7) / 100 = 0.057. A double 0.057 would not equal 0.057f.
TEST(ComposerExchanges, AreKeptInSinglePrecision) {
  EXPECT_EQ(formatNumber(carbExchange(15.45f), 8), "1.545");
  EXPECT_EQ(formatNumber(proteinFatExchange(0.75f, 0.3f), 8), "5.7e-002");
  EXPECT_EQ(proteinFatExchange(0.75f, 0.3f), 0.057f);
  EXPECT_EQ(formatNumber(proteinFatExchange(1.5f, 0.6f), 8), "0.114");
}

}  // namespace
}  // namespace qiv

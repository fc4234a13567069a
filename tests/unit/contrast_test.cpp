// The colours of the texts: each role reads against the worst pixel behind
// its texts, and in high contrast the screens draw with the system's colours
// and no background picture.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/control_codes.h"
#include "platform/palette.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// WCAG 2.1 AA for normal text.
constexpr double kLeastContrast = 4.5;

TEST(ContrastTable, EveryInkReadsAgainstTheWorstPixelBehindItsTexts) {
  for (const InkRow& row : kInkTable)
    EXPECT_GE(contrastRatio(row.color, row.behind), kLeastContrast)
        << row.role << " on " << row.where << ": " << contrastRatio(row.color, row.behind) << ":1";
}

TEST(ContrastTable, HasOneRowForEveryInkInItsOrder) {
  for (std::size_t i = 0; i < kInkCount; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kInkTable[i].ink), i) << kInkTable[i].role;
    EXPECT_EQ(normalPalette().of(kInkTable[i].ink), kInkTable[i].color) << kInkTable[i].role;
  }
}

TEST(ContrastTable, RatiosAreThoseOfWcag) {
  struct Case {
    Color a, b;
    double ratio;
  };
  const Case cases[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},
      {{255, 255, 255}, {255, 255, 255}, 1.0},
      {{255, 0, 0}, {255, 255, 255}, 3.998},    // the old red notes on white
      {{0, 255, 0}, {247, 248, 249}, 1.288},    // the old green verdict on the BMI picture
      {{118, 118, 118}, {255, 255, 255}, 4.542},  // the lightest grey that passes on white
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005);
    EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.005);
  }
}

// A black scheme as Windows' "High Contrast Black" gives it.
const SystemColors kBlackScheme{{0, 0, 0}, {255, 255, 255}, {26, 235, 255}};

struct HighContrastScreens : LoggedInTest {
  void enter(int command) {
    t.app.profile = UserProfile{"30", "180", "men", "medium", "none"};
    t.app.menuCommand(command);
    if (command == IDM_BMI) {  // a verdict in the colour of a good result
      t.controls.setText(IDC_BODY_WEIGHT, "75");
      t.app.controlNotification(IDC_COUNT_BMI, kButtonClicked);
    }
  }
};

const int kScreenCommands[] = {IDM_BMI,           IDM_WHR,          IDM_BMR,        IDM_BURN_CALORIES,
                               IDM_ENERGY_BALANCE, IDM_NUTRITIONS,  IDM_DAILY_REQUIREMENT, IDM_DAILY_BALANCE,
                               IDM_WEIGHT_EXCHANGERS, IDM_WEIGHT_CHART, IDM_TRENDS};

TEST_F(HighContrastScreens, DrawNoPictureAndEveryTextAndLineInTheSystemColours) {
  const Palette palette = highContrastPalette(kBlackScheme);
  for (int command : kScreenCommands) {
    enter(command);
    const RecordingCanvas canvas = t.paint(palette);
    int texts = 0;
    for (const DrawCall& call : canvas.calls) {
      EXPECT_NE(call.kind, DrawCall::Blit) << command << ": " << call.text;
      if (call.kind == DrawCall::Text) {
        ++texts;
        EXPECT_TRUE(call.color == kBlackScheme.windowText || call.color == kBlackScheme.highlight)
            << command << ": " << call.text;
      } else if (call.kind != DrawCall::Blit) {
        EXPECT_EQ(call.pen.color, kBlackScheme.windowText) << command;
      }
    }
    EXPECT_GT(texts, 0) << command;
  }
}

TEST_F(HighContrastScreens, AResultThatJudgesIsHighlightedAndPlainTextIsWindowText) {
  enter(IDM_BMI);
  const RecordingCanvas contrast = t.paint(highContrastPalette(kBlackScheme));
  ASSERT_NE(contrast.findText("RESULT: STANDARD"), nullptr);
  EXPECT_EQ(contrast.findText("RESULT: STANDARD")->color, kBlackScheme.highlight);
  EXPECT_EQ(contrast.findText("(Body Mass Index)")->color, kBlackScheme.windowText);
  // In the normal colours the same paint has its picture and the table's colours.
  const RecordingCanvas normal = t.paint();
  ASSERT_FALSE(normal.calls.empty());
  EXPECT_EQ(normal.calls[0].kind, DrawCall::Blit);
  EXPECT_EQ(normal.findText("RESULT: STANDARD")->color, normalPalette().of(Ink::ResultGood));
}

}  // namespace
}  // namespace qiv

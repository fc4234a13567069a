// The results text of the screens: what a screen reader reads and Copy copies.
// It is taken from each screen's paint: every text the screen draws, by rows,
// and the paint itself stays as it was.
#include "ui/results_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/number_text.h"
#include "platform/control_codes.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// In the order drawn; a text right of the one before on its row continues its line.
TEST(ResultsTextCanvas, ReadsInTheOrderDrawnAndJoinsARowsTexts) {
  RecordingCanvas shown;
  ResultsTextCanvas results(shown);
  results.heading("BMI");
  results.text(10, 45, "(Body Mass Index)", FontSpec{});
  results.text(350, 48, "RESULT: STANDARD", FontSpec{});  // the column beside it
  results.text(350, 70, "You should check", FontSpec{});
  results.text(10, 100, "  ", FontSpec{});  // blank: no line
  results.text(10, 280, "BMI =  ", FontSpec{});
  results.text(65, 282, "20.67", FontSpec{});
  results.text(10, 282, "again", FontSpec{});  // on the row, but left: a line of its own
  EXPECT_EQ(results.lines(),
            "BMI\n(Body Mass Index) RESULT: STANDARD\nYou should check\nBMI = 20.67\nagain");
  // Everything reached the canvas shown, as it was drawn.
  ASSERT_EQ(shown.texts().size(), 7u);
  EXPECT_EQ(shown.texts()[4]->text, "BMI =  ");
  EXPECT_EQ(shown.texts()[4]->x, 10);
}

struct ResultsTest : LoggedInTest {
  void count(int screen, const std::vector<std::pair<int, std::string>>& typed, int button) {
    t.app.profile = UserProfile{"30", "180", "men", "medium", "none"};
    t.app.menuCommand(screen);
    for (const auto& [id, text] : typed) t.controls.setText(id, text);
    t.app.controlNotification(button, kButtonClicked);
    t.paint();
  }
  bool reads(const std::string& line) const {
    const std::string text = "\n" + t.app.resultsText() + "\n";
    return text.find("\n" + line + "\n") != std::string::npos;
  }
};

// After a count the text holds the value and its verdict, on the screen's rows.
TEST_F(ResultsTest, AfterACountTheTextHoldsTheValueAndItsVerdict) {
  count(IDM_BMI, {{IDC_BODY_WEIGHT, "67"}}, IDC_COUNT_BMI);
  EXPECT_TRUE(reads("BMI = 20.67")) << t.app.resultsText();
  EXPECT_TRUE(reads("RESULT: UNDERWEIGHT")) << t.app.resultsText();

  count(IDM_WHR, {{IDC_WAIST, "70"}, {IDC_HIP, "90"}}, IDC_COUNT_WHR);
  EXPECT_NE(t.app.resultsText().find("0.77"), std::string::npos) << t.app.resultsText();

  count(IDM_BMR, {{IDC_BODY_WEIGHT, "67"}}, IDC_COUNT_BMR);
  EXPECT_NE(t.app.resultsText().find(formatNumber(t.app.bmr, 6).substr(0, 5)), std::string::npos)
      << t.app.resultsText();
}

// On every screen each text the screen draws is in its results text, and the
// paint is the same call for call as without it: nothing on the screen moves.
TEST_F(ResultsTest, EveryScreenReadsEveryTextItDrawsAndLooksAsItDid) {
  for (int screen = 0; screen < kScreenCount; ++screen) {
    t.app.session.currentScreen = static_cast<ScreenId>(screen);
    t.paint();  // a screen's first paint may settle what it shows (a balance of another day)
    t.app.keepsResultsText = false;
    const RecordingCanvas bare = t.paint();
    t.app.keepsResultsText = true;
    const RecordingCanvas read = t.paint();
    ASSERT_EQ(read.calls.size(), bare.calls.size()) << "screen " << screen;
    for (size_t i = 0; i < read.calls.size(); ++i) {
      const DrawCall& a = read.calls[i];
      const DrawCall& b = bare.calls[i];
      EXPECT_TRUE(a.kind == b.kind && a.text == b.text && a.x == b.x && a.y == b.y && a.points == b.points &&
                  a.pen == b.pen && a.font == b.font && a.ink == b.ink && a.color == b.color)
          << "screen " << screen << ", call " << i;
    }
    // The header (user, date) is not the screen's: every other text is read.
    for (const DrawCall* text : read.texts()) {
      if (text->y <= 2 || text->text.find_first_not_of(' ') == std::string::npos) continue;
      const std::string word = text->text.substr(text->text.find_first_not_of(' '));
      EXPECT_NE(t.app.resultsText().find(word.substr(0, word.find_last_not_of(' ') + 1)), std::string::npos)
          << "screen " << screen << ": " << text->text;
    }
  }
}

// A screen painted again as it was says nothing new: a screen reader is told
// only of a change.
TEST_F(ResultsTest, APaintAgainLeavesTheTextAsItWas) {
  for (int screen = 0; screen < kScreenCount; ++screen) {
    t.app.session.currentScreen = static_cast<ScreenId>(screen);
    t.paint();  // a first paint may settle what the screen shows
    t.paint();
    const std::string first = t.app.resultsText();
    t.paint();
    EXPECT_EQ(t.app.resultsText(), first) << "screen " << screen;
  }
}

}  // namespace
}  // namespace qiv

// The keyboard of the main window's screens: the Tab order of every screen,
// the focus when a screen is entered, Enter's button, and the focus kept
// across paints and while another window is active.
#include "ui/screen_keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_codes.h"
#include "support/logged_in_test.h"
#include "ui/control_table.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

using Ids = std::vector<int>;

struct ScreenKeys {
  ScreenId screen;
  Ids tabOrder;
  int firstFocus;
  int enterButton;  // from the screen's single-line edits
};

// The text, what is done with it, then the scroll buttons: up, then down.
const Ids kReportKeys = {119, 152, 151, 154, 156, 158, 153, 155, 157};

// Every screen in the order of its work: inputs before the buttons that use them.
const ScreenKeys kScreens[] = {
    {ScreenId::SCREEN_START, {}, 0, 0},
    {ScreenId::SCREEN_BMI, {101, 102, 103}, 101, 102},
    {ScreenId::SCREEN_WHR, {104, 105, 106, 107}, 104, 106},
    {ScreenId::SCREEN_PRODUCT_OVERVIEW, {}, 0, 0},
    {ScreenId::SCREEN_WEIGHT_REPORTS, kReportKeys, 119, 0},
    {ScreenId::SCREEN_WHR_REPORTS, kReportKeys, 119, 0},
    {ScreenId::SCREEN_DAILY_REQUIREMENT, {166, 167, 168, 169, 170, 171, 172, 173, 174, 175}, 166, 174},
    // Main category, subcategory, product, weight, Add; your list, Remove, Clear list; the saves, Find.
    {ScreenId::SCREEN_NUTRITIONS, {124, 125, 126, 128, 127, 134, 136, 146, 145, 147, 149}, 124, 127},
    {ScreenId::SCREEN_CALORIE_REPORTS, kReportKeys, 119, 0},
    {ScreenId::SCREEN_RECIPE_REPORTS, kReportKeys, 119, 0},
    {ScreenId::SCREEN_BURN_CALORIES, {159, 160, 161, 162, 177, 179}, 159, 161},
    {ScreenId::SCREEN_BURNED_REPORTS, kReportKeys, 119, 0},
    {ScreenId::SCREEN_DAILY_BALANCE, {165}, 0, 0},  // its only control clears the day: no focus on entry
    {ScreenId::SCREEN_WEIGHT_CHART, {}, 0, 0},
    {ScreenId::SCREEN_CALORIE_CHART, {}, 0, 0},
    {ScreenId::SCREEN_PROTEIN_CHART, {}, 0, 0},
    {ScreenId::SCREEN_FAT_CHART, {}, 0, 0},
    {ScreenId::SCREEN_CARB_CHART, {}, 0, 0},
    {ScreenId::SCREEN_BMR, {101, 176}, 101, 176},
    {ScreenId::SCREEN_ENERGY_BALANCE, {181, 182}, 181, 182},
    {ScreenId::SCREEN_WEIGHT_EXCHANGERS, {}, 0, 0},
    {ScreenId::SCREEN_TRENDS, {IDC_TRENDS_30_DAYS, IDC_TRENDS_90_DAYS, IDC_TRENDS_YEAR, IDC_TRENDS_ALL}, 0, 0},  // buttons alone
};

TEST(ScreenKeyboardTest, EveryScreenHasItsTabOrderFirstFocusAndEnterButton) {
  ASSERT_EQ(std::size(kScreens), static_cast<std::size_t>(kScreenCount));
  for (const ScreenKeys& s : kScreens) {
    SCOPED_TRACE("screen " + std::to_string(screenNumber(s.screen)));
    EXPECT_EQ(tabOrder(s.screen), s.tabOrder);
    EXPECT_EQ(firstFocus(s.screen), s.firstFocus);
    for (int id : s.tabOrder) {
      const ControlSpec& control = *findControl(id);
      const int expected = isPushButton(control) ? id : isSingleLineEdit(control) ? s.enterButton : 0;
      EXPECT_EQ(enterButton(s.screen, id), expected) << id;
    }
  }
}

// The declared orders against the control table: each screen's order holds
// every edit, list, combo box and push button the screen shows, once, and
// nothing else.
TEST(ScreenKeyboardTest, EveryTabOrderReachesEachControlOfItsScreenOnce) {
  for (int screen = 0; screen < kScreenCount; ++screen) {
    SCOPED_TRACE("screen " + std::to_string(screen));
    Ids shown;
    for (int i = 0; i < kControlCount; ++i)
      if (shownOn(kControlTable[i], static_cast<ScreenId>(screen)) && isTabStop(kControlTable[i]))
        shown.push_back(kControlTable[i].id);
    Ids order = tabOrder(static_cast<ScreenId>(screen));
    std::sort(order.begin(), order.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(order, shown);
  }
}

TEST(ScreenKeyboardTest, ControlsOfOtherScreensHaveNoKeys) {
  EXPECT_EQ(enterButton(ScreenId::SCREEN_BMI, IDC_PORTION_WEIGHT), 0);  // the composer's weight
  EXPECT_EQ(enterButton(ScreenId::SCREEN_NUTRITIONS, IDC_PORTION_KCAL), 0);  // a static
  EXPECT_EQ(enterButton(ScreenId::SCREEN_NUTRITIONS, IDC_PRODUCT_FRAME), 0);  // a group frame
  EXPECT_EQ(enterButton(ScreenId::SCREEN_NUTRITIONS, 0), 0);
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_START, 0, false), 0);
}

TEST(ScreenKeyboardTest, TabWrapsBothWaysAndStartsAtAnEndFromOutside) {
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_WHR, 105, false), 106);
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_WHR, 107, false), 104);
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_WHR, 105, true), 104);
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_WHR, 104, true), 107);
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_WHR, 0, false), 104);
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_WHR, 0, true), 107);
  EXPECT_EQ(nextInTabOrder(ScreenId::SCREEN_WHR, IDC_BODY_WEIGHT, false), 104);  // not on the screen
}

// ---- through the application, as the window's keys reach it ----

struct KeyboardTest : LoggedInTest {
  KeyboardTest() { t.app.profile = {"30", "180", "men", "medium", "none"}; }
  void enter(ScreenId screen) {
    t.app.enterScreen(screen);
    t.paint();
  }
  // The controls that Tab (or Shift+Tab) visits, `count` presses.
  Ids presses(ScreenKey key, int count) {
    Ids visited;
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(t.app.screenKey(key));
      visited.push_back(t.controls.focused);
    }
    return visited;
  }
};

TEST_F(KeyboardTest, EnteringAScreenFocusesItsFirstInputWithItsTextSelected) {
  for (const ScreenKeys& s : kScreens) {
    if (s.screen == ScreenId::SCREEN_PRODUCT_OVERVIEW) continue;
    SCOPED_TRACE("screen " + std::to_string(screenNumber(s.screen)));
    t.controls.focus(0);
    enter(s.screen);
    if (t.app.session.currentScreen != s.screen) continue;  // a chart without data goes back to the start
    EXPECT_EQ(t.controls.focused, s.firstFocus);
  }
  const int selections = t.controls.at(IDC_BODY_WEIGHT).textSelections;
  enter(ScreenId::SCREEN_BMI);
  EXPECT_EQ(t.controls.at(IDC_BODY_WEIGHT).textSelections, selections + 1);  // typing replaces the weight
  enter(ScreenId::SCREEN_WEIGHT_REPORTS);
  EXPECT_EQ(t.controls.at(IDC_REPORT_TEXT).textSelections, 0);  // a report is never selected whole
}

TEST_F(KeyboardTest, TabAndShiftTabWalkTheScreenInBothDirectionsAndWrap) {
  enter(ScreenId::SCREEN_NUTRITIONS);
  ASSERT_EQ(t.controls.focused, IDC_MAIN_CATEGORY);
  const Ids order = tabOrder(ScreenId::SCREEN_NUTRITIONS);
  Ids forward(order.begin() + 1, order.end());
  forward.push_back(order.front());
  EXPECT_EQ(presses(ScreenKey::Tab, static_cast<int>(order.size())), forward);
  Ids backward(order.rbegin(), order.rend());
  EXPECT_EQ(presses(ScreenKey::ShiftTab, static_cast<int>(order.size())), backward);
}

TEST_F(KeyboardTest, TabIntoAnEditSelectsItsText) {
  enter(ScreenId::SCREEN_WHR);
  EXPECT_EQ(t.controls.at(IDC_HIP).textSelections, 0);
  t.app.screenKey(ScreenKey::Tab);
  EXPECT_EQ(t.controls.focused, IDC_HIP);
  EXPECT_EQ(t.controls.at(IDC_HIP).textSelections, 1);
}

TEST_F(KeyboardTest, TabFromTheWindowItselfStartsAtTheFirstControl) {
  enter(ScreenId::SCREEN_BMR);
  t.controls.focus(0);
  EXPECT_EQ(presses(ScreenKey::Tab, 1), Ids{101});
  t.controls.focus(0);
  EXPECT_EQ(presses(ScreenKey::ShiftTab, 1), Ids{176});
}

TEST_F(KeyboardTest, AScreenWithoutControlsLeavesTabAndEnterToTheWindow) {
  enter(ScreenId::SCREEN_WEIGHT_EXCHANGERS);
  EXPECT_FALSE(t.app.screenKey(ScreenKey::Tab));
  EXPECT_FALSE(t.app.screenKey(ScreenKey::ShiftTab));
  EXPECT_FALSE(t.app.screenKey(ScreenKey::Enter));
  EXPECT_EQ(t.controls.focused, 0);
}

TEST_F(KeyboardTest, EnterInTheComposersWeightAddsThePortionAndGoesBackToTheProducts) {
  enter(ScreenId::SCREEN_NUTRITIONS);
  ASSERT_TRUE(t.controls.selectText(IDC_MAIN_CATEGORY, "fruits"));
  t.app.controlNotification(IDC_MAIN_CATEGORY, kSelectionChange);
  ASSERT_TRUE(t.controls.selectText(IDC_SUBCATEGORY, "frozen"));
  t.app.controlNotification(IDC_SUBCATEGORY, kSelectionChange);
  ASSERT_TRUE(t.controls.selectText(IDC_PRODUCTS, "frozen plums"));
  t.app.controlNotification(IDC_PRODUCTS, kSelectionChange);
  t.controls.focus(IDC_PORTION_WEIGHT);
  t.controls.setText(IDC_PORTION_WEIGHT, "150");
  t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);

  EXPECT_TRUE(t.app.screenKey(ScreenKey::Enter));
  EXPECT_EQ(t.controls.items(IDC_YOUR_LIST), std::vector<std::string>{"frozen plums  150.0g"});
  EXPECT_EQ(t.controls.focused, IDC_PRODUCTS);
  EXPECT_FALSE(t.app.screenKey(ScreenKey::Enter));  // in the list Enter is the list's
  EXPECT_EQ(t.controls.itemCount(IDC_YOUR_LIST), 1);
}

TEST_F(KeyboardTest, EnterInTheBmiWeightCountsTheBmi) {
  enter(ScreenId::SCREEN_BMI);
  t.controls.setText(IDC_BODY_WEIGHT, "81");
  EXPECT_TRUE(t.app.screenKey(ScreenKey::Enter));
  EXPECT_FLOAT_EQ(t.app.bmiResult.bmi, 25.0f);
}

TEST_F(KeyboardTest, EnterOnAFocusedButtonPressesIt) {
  enter(ScreenId::SCREEN_DAILY_REQUIREMENT);
  t.controls.setText(IDC_KCAL_LOW_LIMIT, "100");  // too small: Activate refuses with a message
  t.controls.focus(IDC_CLEAR_LIMITS);
  t.prompts.shown.clear();
  EXPECT_TRUE(t.app.screenKey(ScreenKey::Enter));  // Clear, not the screen's Activate
  EXPECT_TRUE(t.prompts.shown.empty());
  t.controls.setText(IDC_KCAL_LOW_LIMIT, "100");
  t.controls.focus(IDC_FAT_HIGH_LIMIT);
  EXPECT_TRUE(t.app.screenKey(ScreenKey::Enter));
  EXPECT_EQ(t.prompts.shown.size(), 1u);
}

TEST_F(KeyboardTest, EnterInTheReportIsALineBreak) {
  enter(ScreenId::SCREEN_CALORIE_REPORTS);
  ASSERT_EQ(t.controls.focused, IDC_REPORT_TEXT);
  EXPECT_FALSE(t.app.screenKey(ScreenKey::Enter));
}

TEST_F(KeyboardTest, APaintKeepsTheFocusWhereItWas) {
  enter(ScreenId::SCREEN_NUTRITIONS);
  t.controls.focus(IDC_PORTION_WEIGHT);
  t.paint();  // hides every control first
  EXPECT_EQ(t.controls.focused, IDC_PORTION_WEIGHT);
  enter(ScreenId::SCREEN_BMI);
  EXPECT_EQ(t.controls.focused, IDC_BODY_WEIGHT);
  t.app.menuCommand(IDM_LOGOUT);  // the start screen shows none
  EXPECT_EQ(t.controls.focused, 0);
}

TEST_F(KeyboardTest, TheFocusComesBackWithTheWindow) {
  enter(ScreenId::SCREEN_ENERGY_BALANCE);
  t.controls.focus(IDC_COUNT_ENERGY_BALANCE);
  t.app.windowDeactivated();
  t.controls.focus(0);  // the window takes the focus when it is active again
  EXPECT_TRUE(t.app.windowActivated());
  EXPECT_EQ(t.controls.focused, IDC_COUNT_ENERGY_BALANCE);

  t.app.windowDeactivated();
  t.app.switchScreen(ScreenId::SCREEN_WHR);  // meanwhile, from a dialog
  t.paint();
  EXPECT_FALSE(t.app.windowActivated());
  EXPECT_EQ(t.controls.focused, 0);
}

}  // namespace
}  // namespace qiv

// The main window's portable behaviour: menu states, menu commands, the paint
// frame, the header, which controls each screen shows, notification routes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/menu_commands.h"
#include "app/screen_table.h"
#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/control_table.h"
#include "ui/screen_layouts.h"

namespace qiv {
namespace {

// Both ends are included: range(101, 107) gives seven ids. When from is above to, the result is
// empty.
std::vector<int> range(int from, int to) {
  std::vector<int> ids;
  for (int id = from; id <= to; ++id) ids.push_back(id);
  return ids;
}

// Joins the parts as they come, without sorting or removing duplicates. Results compared with
// visibleIds therefore need their parts in ascending order.
std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// ---- control table ----

// The classic 70 and the trends screen's four range buttons.
TEST(ControlTableTest, SeventyFourControlsInAscendingIdOrder) {
  ASSERT_EQ(kControlCount, 74);
  // Strictly less, so this rules out duplicate ids as well as a wrong order.
  for (int i = 1; i < kControlCount; ++i) EXPECT_LT(kControlTable[i - 1].id, kControlTable[i].id);
  // The parts hold 7, 29, 1, 27, 6 and 4 ids, which makes 74. The ids 148, 150 and 178 are gaps
  // and must stay unused.
  const std::vector<int> expected =
      concat({range(101, 107), range(119, 147), {149}, range(151, 177), range(179, 184), range(1041, 1044)});
  std::vector<int> ids;
  for (int i = 0; i < kControlCount; ++i) ids.push_back(kControlTable[i].id);
  EXPECT_EQ(ids, expected);
}

TEST(ControlTableTest, RowsCarryClassCaptionStylesAndGeometry) {
  const ControlSpec* report = findControl(119);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->kind, ControlClass::Edit);
  EXPECT_EQ(report->style, style::kBorder | style::kEditMultiline | style::kEditAutoVScroll | style::kEditNoHideSel);
  EXPECT_EQ(report->exStyle, style::kExClientEdge);
  EXPECT_EQ((std::vector<int>{report->x, report->y, report->width, report->height}),
            (std::vector<int>{5, 85, 780, 430}));

  const ControlSpec* energy = findControl(182);
  ASSERT_NE(energy, nullptr);
  EXPECT_STREQ(energy->caption, "COUNT ENERGY BALANCE / REFRESH");
  EXPECT_EQ((std::vector<int>{energy->x, energy->y, energy->width, energy->height}),
            (std::vector<int>{299, 150, 310, 25}));

  const ControlSpec* frame = findControl(133);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->style, style::kButtonGroupBox);
  EXPECT_EQ(frame->exStyle, 0u);
  // Both ids lie in gaps between existing rows, so the lookup must report null and not settle for
  // a neighbour.
  EXPECT_EQ(findControl(148), nullptr);
  EXPECT_EQ(findControl(178), nullptr);
}

TEST(ControlTableTest, ExactlyTheListsAndCombosAreSorted) {
  std::set<int> sorted;
  for (int i = 0; i < kControlCount; ++i)
    if (isSortedList(kControlTable[i])) sorted.insert(kControlTable[i].id);
  // Adding a control with a sorted style means adding its id here; the set is compared as a whole,
  // so a control that loses the style fails too.
  EXPECT_EQ(sorted, (std::set<int>{124, 125, 126, 134, 159}));
}

TEST(ControlTableTest, SortedControlsKeepItemsInAlphabeticalOrder) {
  MemoryControls controls = mainWindowControls();
  // The items arrive out of order and must be placed, not appended: "Apple", added second, ends at
  // index 0 and "pear", added first, at index 3.
  for (const char* item : {"pear", "Apple", "banana", "apricot"}) controls.addItem(126, item);
  EXPECT_EQ(controls.items(126), (std::vector<std::string>{"Apple", "apricot", "banana", "pear"}));
}

// As their Win32 twins: a new text of a single-line edit sends EN_UPDATE, then
// EN_CHANGE; a new text of the multiline report, a static or a button, and
// the item calls of lists and combos send nothing.
TEST(ControlTableTest, ControlsNotifyAsWin32OnesDo) {
  using Sent = std::vector<std::pair<int, int>>;
  MemoryControls controls = mainWindowControls();
  Sent sent;
  controls.notify = [&](int id, int code) { sent.emplace_back(id, code); };
  for (int i = 0; i < kControlCount; ++i) {
    const ControlSpec& row = kControlTable[i];
    // Emptied for each control, so the comparison sees what this one setText sent and nothing from
    // the row before.
    sent.clear();
    controls.setText(row.id, "150");
    // The multiline style is the one thing that separates the report from the other edits here:
    // both are ControlClass::Edit, but only the single-line ones expect the two notifications,
    // update first.
    const bool singleLineEdit = row.kind == ControlClass::Edit && !(row.style & style::kEditMultiline);
    const Sent expected = singleLineEdit ? Sent{{row.id, kEditUpdate}, {row.id, kEditChange}} : Sent{};
    EXPECT_EQ(sent, expected) << row.id;
  }
  sent.clear();
  for (int list : {124, 126}) {
    controls.addItem(list, "pear");
    // Index 0 is the item just added; it is selected and deleted before the list is cleared, so
    // each item call runs on a valid index.
    controls.select(list, 0);
    controls.deleteItem(list, 0);
    controls.clearItems(list);
  }
  EXPECT_EQ(sent, Sent{});
}

// ---- which controls each screen shows: the layouts table ----

struct ScreenControls {
  ScreenId screen;
  std::vector<int> ids;
};

class ScreenControlsTest : public ::testing::TestWithParam<ScreenControls> {};

// One paint must leave visible precisely the listed ids. The lists are compared in order, so a
// row's ids have to be written ascending, and an empty list means the screen shows no control at
// all.
TEST_P(ScreenControlsTest, PaintShowsExactlyTheScreensControls) {
  TestApp t;
  t.app.session.currentScreen = GetParam().screen;
  t.paint();
  EXPECT_EQ(t.controls.visibleIds(), GetParam().ids) << "screen " << screenNumber(GetParam().screen);
}

// The report edit 119 and the controls 151 to 158 are shared by the five report screens, so a
// change here moves all five expectations together.
const std::vector<int> kReportControls = concat({{119}, range(151, 158)});

// A control may belong to more than one screen: 101 appears on both SCREEN_BMI and SCREEN_BMR.
// Hiding and showing therefore has to follow the current screen, not an owner.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenControlsTest,
    ::testing::Values(ScreenControls{ScreenId::SCREEN_START, {}}, ScreenControls{ScreenId::SCREEN_BMI, {101, 102, 103}},
                      ScreenControls{ScreenId::SCREEN_WHR, {104, 105, 106, 107}}, ScreenControls{ScreenId::SCREEN_PRODUCT_OVERVIEW, {}},
                      ScreenControls{ScreenId::SCREEN_WEIGHT_REPORTS, kReportControls},
                      ScreenControls{ScreenId::SCREEN_WHR_REPORTS, kReportControls},
                      ScreenControls{ScreenId::SCREEN_DAILY_REQUIREMENT, concat({range(120, 123), range(166, 175)})},
                      ScreenControls{ScreenId::SCREEN_NUTRITIONS, concat({range(124, 147), {149, 183, 184}})},
                      ScreenControls{ScreenId::SCREEN_CALORIE_REPORTS, kReportControls},
                      ScreenControls{ScreenId::SCREEN_RECIPE_REPORTS, kReportControls},
                      ScreenControls{ScreenId::SCREEN_BURN_CALORIES, concat({range(159, 164), {177, 179, 180}})},
                      ScreenControls{ScreenId::SCREEN_BURNED_REPORTS, kReportControls},
                      ScreenControls{ScreenId::SCREEN_DAILY_BALANCE, {165}}, ScreenControls{ScreenId::SCREEN_WEIGHT_CHART, {}},
                      ScreenControls{ScreenId::SCREEN_CALORIE_CHART, {}}, ScreenControls{ScreenId::SCREEN_PROTEIN_CHART, {}},
                      ScreenControls{ScreenId::SCREEN_FAT_CHART, {}}, ScreenControls{ScreenId::SCREEN_CARB_CHART, {}},
                      ScreenControls{ScreenId::SCREEN_BMR, {101, 176}}, ScreenControls{ScreenId::SCREEN_ENERGY_BALANCE, {181, 182}},
                      ScreenControls{ScreenId::SCREEN_WEIGHT_EXCHANGERS, {}},
                      ScreenControls{ScreenId::SCREEN_TRENDS, range(1041, 1044)}));

// ---- backgrounds, header and titles ----

struct ScreenFrame {
  ScreenId screen;
  const char* background;
  int backgroundY;
  int lineY;
  const char* title;
  int titleY;
};

class ScreenFrameTest : public ::testing::TestWithParam<ScreenFrame> {};

// Fixes the drawing order: call 0 is the background, call 1 the header line. The background has to
// come first because it would otherwise paint over what is already drawn.
TEST_P(ScreenFrameTest, BlitsBackgroundThenHeaderThenTitle) {
  const ScreenFrame& f = GetParam();
  TestApp t;
  t.app.session.currentScreen = f.screen;
  RecordingCanvas canvas = t.paint();
  // Stops the test before calls[0] and calls[1] are read from a canvas with fewer entries.
  ASSERT_GE(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].kind, DrawCall::Blit);
  EXPECT_EQ(canvas.calls[0].text, f.background);
  EXPECT_EQ(canvas.calls[0].x, 0);
  EXPECT_EQ(canvas.calls[0].y, f.backgroundY);
  ASSERT_EQ(canvas.calls[1].kind, DrawCall::Line);
  EXPECT_EQ(canvas.calls[1].points, (std::vector<Point>{{4, f.lineY}, {790, f.lineY}}));
  EXPECT_EQ(canvas.calls[1].pen, kDefaultPen);
  // The start screen has no title, and its null pointer must not reach findText.
  if (f.title) {
    const DrawCall* title = canvas.findText(f.title);
    ASSERT_NE(title, nullptr) << f.title;
    EXPECT_EQ(title->x, 10);
    EXPECT_EQ(title->y, f.titleY);
  }
}

// The odd places are part of the layout. The three screens on the SPAL background draw their line
// at 27 instead of 20, SCREEN_BURNED_REPORTS sets its background 20 lower, and
// SCREEN_DAILY_BALANCE has its title at 23. SCREEN_PRODUCT_OVERVIEW is left out because it draws
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenFrameTest,
    ::testing::Values(ScreenFrame{ScreenId::SCREEN_START, "TLO", 0, 20, nullptr, 0},
                      ScreenFrame{ScreenId::SCREEN_BMI, "BMI2", 0, 20, "BMI", 30},
                      ScreenFrame{ScreenId::SCREEN_WHR, "WHR", 0, 20, "WHR coefficient", 30},
                      ScreenFrame{ScreenId::SCREEN_WEIGHT_REPORTS, "BCG", 0, 20, "Reports overview - WEIGHT", 30},
                      ScreenFrame{ScreenId::SCREEN_WHR_REPORTS, "BCG", 0, 20, "Reports overview - WHR", 30},
                      ScreenFrame{ScreenId::SCREEN_DAILY_REQUIREMENT, "ZAAP", 0, 20, "Daily request", 30},
                      ScreenFrame{ScreenId::SCREEN_NUTRITIONS, "POS", 0, 20, "build, count or check food", 30},
                      ScreenFrame{ScreenId::SCREEN_CALORIE_REPORTS, "BCG", 0, 20, "Reports overview - CALORIE", 30},
                      ScreenFrame{ScreenId::SCREEN_RECIPE_REPORTS, "BCG", 0, 20, "Reports overview - RECIPES", 30},
                      ScreenFrame{ScreenId::SCREEN_BURN_CALORIES, "SPAL", 0, 27, "burned calories counting", 30},
                      ScreenFrame{ScreenId::SCREEN_BURNED_REPORTS, "BCG", 20, 20, "Reports overview - BURNED CALORIES", 30},
                      ScreenFrame{ScreenId::SCREEN_DAILY_BALANCE, "BILANS", 0, 20, "Daily balance", 23},
                      ScreenFrame{ScreenId::SCREEN_WEIGHT_CHART, "BCG", 0, 20, "WEIGHT CHART - last 20 entries", 30},
                      ScreenFrame{ScreenId::SCREEN_CALORIE_CHART, "BCG", 0, 20, "CALORIE CHART - last 20 entries", 30},
                      ScreenFrame{ScreenId::SCREEN_PROTEIN_CHART, "BCG", 0, 20, "PROTEINS CHART - last 20 entries", 30},
                      ScreenFrame{ScreenId::SCREEN_FAT_CHART, "BCG", 0, 20, "FAT CHART - last 20 entries", 30},
                      ScreenFrame{ScreenId::SCREEN_CARB_CHART, "BCG", 0, 20, "CARBOHYDRATES CHART - last 20 entries", 30},
                      ScreenFrame{ScreenId::SCREEN_BMR, "SPAL", 0, 27, "BMR index", 30},
                      ScreenFrame{ScreenId::SCREEN_ENERGY_BALANCE, "SPAL", 0, 27, "Energy balance", 30},
                      ScreenFrame{ScreenId::SCREEN_WEIGHT_EXCHANGERS, "POS", 0, 20, "WEIGHT EXCHANGERS", 30},
                      ScreenFrame{ScreenId::SCREEN_TRENDS, "BCG", 0, 20, "TRENDS - every day kept", 30}));

TEST(ScreenFrameTest, TitlesAreBoldItalicHeight18) {
  TestApp t;
  t.app.session.currentScreen = ScreenId::SCREEN_BMI;
  const DrawCall* title = t.paint().findText("BMI");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font, (FontSpec{18, 700, true}));
}

TEST(ScreenFrameTest, ReservedScreenPaintsNothing) {
  TestApp t;
  t.app.session.currentScreen = ScreenId::SCREEN_PRODUCT_OVERVIEW;
  // An empty call list means that even the background, the line and the user and date are missing
  // on this screen.
  EXPECT_TRUE(t.paint().calls.empty());
}

// The header texts in the order they are drawn, each with its x; the y of 2 is what marks a text
// as header.
struct HeaderCase {
  ScreenId screen;
  const char* user;
  std::vector<std::pair<std::string, int>> texts;  // text, x
};

class HeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, DrawsUserAndDateAtTheirPlaces) {
  TestApp t;
  t.app.session.currentScreen = GetParam().screen;
  t.app.session.userName = GetParam().user;
  RecordingCanvas canvas = t.paint();
  // Collects all texts at y 2 and compares the whole list, so an extra header text fails the test
  // just as a missing one does.
  std::vector<std::pair<std::string, int>> header;
  for (const DrawCall* text : canvas.texts())
    if (text->y == 2) {
      header.emplace_back(text->text, text->x);
      EXPECT_EQ(text->font, (FontSpec{14, 0, false}));
      EXPECT_EQ(text->color, kBlack);
    }
  EXPECT_EQ(header, GetParam().texts);
}

// Logged out, the user part is a single text; logged in, it is two, with the name at x 45. The
// date stands at 730 except on the start screen with nobody logged in, where it is at 720.
INSTANTIATE_TEST_SUITE_P(
    Screens, HeaderTest,
    ::testing::Values(HeaderCase{ScreenId::SCREEN_START, "", {{"user: NONE", 10}, {"5.2.2009", 720}}},
                      HeaderCase{ScreenId::SCREEN_WEIGHT_EXCHANGERS, "", {{"user: NONE", 10}, {"5.2.2009", 730}}},
                      HeaderCase{ScreenId::SCREEN_START, "anna", {{"user: ", 10}, {"anna", 45}, {"5.2.2009", 730}}},
                      HeaderCase{ScreenId::SCREEN_BMR, "anna", {{"user: ", 10}, {"anna", 45}, {"5.2.2009", 730}}}));

// ---- the paint frame ----

TEST(PaintFrameTest, InvalidatesHidesEveryControlThenPaintsAndShows) {
  TestApp t;
  t.app.session.currentScreen = ScreenId::SCREEN_BMR;
  // Both logs are emptied first, so the counts below belong to this one paint.
  t.shell.log.clear();
  t.controls.showLog.clear();
  t.paint();
  EXPECT_EQ(t.shell.log, std::vector<std::string>{"invalidate"});
  // The 74 controls are each hidden once, in table order, and then SCREEN_BMR shows its two, 101
  // and 176, which makes 76 entries. Showing before hiding would leave the screen without its
  // controls.
  ASSERT_EQ(t.controls.showLog.size(), 76u);
  for (int i = 0; i < 74; ++i) {
    EXPECT_EQ(t.controls.showLog[i].first, kControlTable[i].id);
    EXPECT_FALSE(t.controls.showLog[i].second);
  }
  EXPECT_EQ(t.controls.showLog[74], std::make_pair(101, true));
  EXPECT_EQ(t.controls.showLog[75], std::make_pair(176, true));
}

TEST(PaintFrameTest, FirstPaintAfterMidnightDrawsTheOldDateThenRebuildsToday) {
  TestApp t;
  // The clock moves on after the app was created with 5.2.2009, as when the window stays open past
  // midnight.
  t.clock.date = {6, 2, 2009};
  EXPECT_NE(t.paint().findText("5.2.2009"), nullptr);
  // The header is drawn from session.today before the paint renews it, so the new date is seen
  // from the second paint on.
  EXPECT_EQ(t.app.session.today, "6.2.2009");
  EXPECT_NE(t.paint().findText("6.2.2009"), nullptr);
}

TEST(TodayTest, HasNoLeadingZeros) {
  // The parts are given as day, month, year.
  EXPECT_EQ(makeToday({5, 2, 2009}), "5.2.2009");
  EXPECT_EQ(makeToday({31, 12, 2026}), "31.12.2026");
}

// ---- creation and menu ----

TEST(CreationTest, StartsLoggedOutOnTheStartScreen) {
  TestApp t;
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
  EXPECT_TRUE(t.app.session.userName.empty());
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  EXPECT_EQ(t.app.session.today, "5.2.2009");
  // Paths are built by appending to the directory, so its last character must be the separator.
  EXPECT_EQ(t.app.session.workingDir.back(), kPathSeparator);
  EXPECT_FALSE(t.app.loggedIn());
}

TEST(CreationTest, FirstSettlesWhatACrashLeftInTheListedUsersDirectories) {
  TestApp t;
  const std::string ann = t.dir + "ann";
  putDirectory(ann);
  // The users file names ann, since the settling goes through the directories of listed users.
  EXPECT_TRUE(writeFileAtomic(t.dir + "users.ASC", "ann"));
  EXPECT_TRUE(writeFileAtomic(joinPath(ann, "bilans.ASC"), "old"));
  EXPECT_TRUE(writeFileAtomic(joinPath(ann, "bilans.ASC.staged"), "new"));
  // An intent that reaches its "end" line describes a commit that was decided but not carried out.
  // Finishing it means replacing bilans.ASC with the staged copy, so "old" must become "new", and
  // then removing the intent so that it is not applied again.
  EXPECT_TRUE(writeFileAtomic(joinPath(ann, kCommitIntentFile), "commit\r\nreplace bilans.ASC\r\nend\r\n"));
  // The directory is handed over without its trailing separator. The files above must exist before
  // this call, because the settling happens during create.
  t.app.create(t.dir.substr(0, t.dir.size() - 1));
  EXPECT_EQ(readFileStart(joinPath(ann, "bilans.ASC"), 100), "new");
  EXPECT_FALSE(pathExists(joinPath(ann, kCommitIntentFile)));
}

// The ids whose state depends on the login. 252 is missing on purpose: applyMenuState leaves it
// alone, as WeightExchangersIsNeverTouched checks.
const std::vector<int> kMenuIds = {200, 201, 202, 203, 204, 210, 212, 213, 214, 215, 221, 224, 225,
                                   231, 232, 233, 238, 239, 240, 241, 250, 270, 271, 272, 273, 274, 1040};

TEST(MenuStateTest, LoggedOutEnablesOnlyUsersLoginProductsAboutAndExit) {
  TestApp t;
  const std::set<int> enabled = {200, 202, 203, 240, 241, 250};
  for (int id : kMenuIds) {
    // Asked before the lookup below, because operator[] would add a missing id as false and so
    // make an item that was never set look disabled.
    ASSERT_TRUE(t.shell.menu.count(id)) << id;
    EXPECT_EQ(t.shell.menu[id], enabled.count(id) == 1) << id;
  }
}

TEST(MenuStateTest, LoggedInGraysOnlyLogin) {
  TestApp t;
  t.app.session.userName = "ann";  // who is logged in; the menu shows it
  t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
  // The reverse of the logged-out state in one respect: login, 200, is the single item that goes
  // gray once a user is in.
  for (int id : kMenuIds) EXPECT_EQ(t.shell.menu[id], id != 200) << id;
  EXPECT_TRUE(t.app.loggedIn());
}

TEST(MenuStateTest, WeightExchangersIsNeverTouched) {
  TestApp t;
  t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
  t.app.applyMenuState(MenuState::MENU_LOGGED_OUT);
  // Uses count and not operator[], which would itself create the entry whose absence is being
  // checked. Both states are applied first, since either could have touched it.
  EXPECT_EQ(t.shell.menu.count(252), 0u);
}

// A menu command and the screen that must be current after it.
struct CommandScreen {
  int command;
  ScreenId screen;
};

class MenuCommandTest : public ::testing::TestWithParam<CommandScreen> {};

// The command changes the current screen and asks for one repaint; the log must hold that single
// entry. Nobody is logged in here, so the switch does not depend on the login: the menu's gray
// items are what holds a logged-out user back.
TEST_P(MenuCommandTest, SwitchesScreenAndInvalidates) {
  TestApp t;
  t.shell.log.clear();
  t.app.menuCommand(GetParam().command);
  EXPECT_EQ(t.app.session.currentScreen, GetParam().screen);
  EXPECT_EQ(t.shell.log, std::vector<std::string>{"invalidate"});
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuCommandTest,
    ::testing::Values(CommandScreen{210, ScreenId::SCREEN_WEIGHT_REPORTS}, CommandScreen{214, ScreenId::SCREEN_WHR_REPORTS},
                      CommandScreen{212, ScreenId::SCREEN_CALORIE_REPORTS}, CommandScreen{215, ScreenId::SCREEN_BURNED_REPORTS},
                      CommandScreen{213, ScreenId::SCREEN_RECIPE_REPORTS}, CommandScreen{270, ScreenId::SCREEN_WEIGHT_CHART},
                      CommandScreen{271, ScreenId::SCREEN_CALORIE_CHART}, CommandScreen{272, ScreenId::SCREEN_PROTEIN_CHART},
                      CommandScreen{273, ScreenId::SCREEN_FAT_CHART}, CommandScreen{274, ScreenId::SCREEN_CARB_CHART},
                      CommandScreen{221, ScreenId::SCREEN_BMI}, CommandScreen{224, ScreenId::SCREEN_WHR}, CommandScreen{225, ScreenId::SCREEN_BMR},
                      CommandScreen{231, ScreenId::SCREEN_NUTRITIONS}, CommandScreen{232, ScreenId::SCREEN_DAILY_REQUIREMENT},
                      CommandScreen{233, ScreenId::SCREEN_DAILY_BALANCE}, CommandScreen{238, ScreenId::SCREEN_BURN_CALORIES},
                      CommandScreen{239, ScreenId::SCREEN_ENERGY_BALANCE}, CommandScreen{252, ScreenId::SCREEN_WEIGHT_EXCHANGERS},
                      CommandScreen{1040, ScreenId::SCREEN_TRENDS}));

TEST(MenuCommandTest, NoCommandSelectsTheReservedScreen) {
  TestApp t;
  // Runs over ids that are no commands as well; whatever such an id yields, it must not be the
  // reserved screen.
  for (int id = 0; id < 1000; ++id) EXPECT_NE(screenOfMenuCommand(t.app, id), ScreenId::SCREEN_PRODUCT_OVERVIEW) << id;
}

TEST(MenuCommandTest, ExitClosesTheWindowWithoutAQuestion) {
  TestApp t;
  t.app.menuCommand(203);
  // Looks at the last log entry, because calls made while the app was created may stand before it.
  EXPECT_EQ(t.shell.log.back(), "closeMainWindow");
  EXPECT_TRUE(t.prompts.shown.empty());
}

TEST(MenuCommandTest, AboutRunsModalDialog10000) {
  TestApp t;
  t.app.menuCommand(250);
  EXPECT_EQ(t.shell.modalRuns, std::vector<int>{10000});
  // A modal dialog must not occupy currentDialog, which is the slot for modeless ones.
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

TEST(MenuCommandTest, UnknownCommandDoesNothing) {
  TestApp t;
  t.shell.log.clear();
  t.app.menuCommand(999);
  // An empty log shows that an unknown id does not even ask for a repaint.
  EXPECT_TRUE(t.shell.log.empty());
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
}

// The screens that no command enters carry kNoCommand in the screen table.
TEST(MenuCommandTest, TheNoCommandMarkEntersNoScreen) {
  TestApp t;
  // Begins away from the start screen, where a new app already is, so a wrong switch back to it
  // would show.
  t.app.session.currentScreen = ScreenId::SCREEN_BMI;
  t.app.menuCommand(kNoCommand);
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_BMI);
}

// ---- the screen table ----

TEST(ScreenTableTest, ListsEveryScreenOnceAndEveryCommandOnce) {
  // Counts the rows over all modules, so a screen listed by two modules is caught as well as one
  // listed by none.
  TestApp t;
  std::map<int, int> screens, commands;
  for (const ScreenModule& module : makeScreenModules(t.app))
    for (const ScreenRow& row : module.screens) {
      ++screens[screenNumber(row.id)];
      // kNoCommand is skipped because several screens may carry it, while a real command must lead
      // to one screen.
      if (row.command != kNoCommand) ++commands[row.command];
    }
  // Here operator[] is useful: a screen without a row reads as 0 and fails the comparison with 1.
  for (int screen = 0; screen < kScreenCount; ++screen) EXPECT_EQ(screens[screen], 1) << "screen " << screen;
  for (const auto& [command, rows] : commands) EXPECT_EQ(rows, 1) << "command " << command;
}

// ---- notifications and the wheel ----

TEST(NotificationTest, EditUpdatesAndScrollsResetTheReportsFormatRect) {
  TestApp t;
  t.app.controlNotification(128, kEditUpdate);
  t.app.controlNotification(101, kEditVScroll);
  t.app.controlNotification(119, kEditUpdate);
  // The three notifications come from different edits, 128, 101 and 119, yet each one resets the
  // format rectangle of the report, 119.
  EXPECT_EQ(t.controls.at(119).formatRectResets, 3);
  // A click, and a choice in "Your list", which sets no edit's text.
  t.app.controlNotification(128, kButtonClicked);
  t.app.controlNotification(134, kSelectionChange);
  EXPECT_EQ(t.controls.at(119).formatRectResets, 3);
}

// The message is the sign that the button's action ran. One message for each code shows that the
// route looks at the control's id and not at which notification the button sent.
TEST(NotificationTest, EveryNotificationCodeOfAButtonCountsAsAClick) {
  for (int code : {kButtonClicked, 5, 6}) {
    TestApp t;
    t.app.session.userName = "anna";
    t.controls.setText(166, "100");  // too small: Activate refuses with a message
    t.app.controlNotification(174, code);
    EXPECT_EQ(t.prompts.shown.size(), 1u) << code;
  }
}

// A wheel turn on a screen and the scroll requests the report must receive; an empty list means
// the wheel is ignored there.
struct WheelCase {
  ScreenId screen;
  int delta;
  std::vector<ScrollRequest> scrolls;
};

class WheelTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelTest, ScrollsTheReportOneLineOnReportScreensOnly) {
  TestApp t;
  t.app.session.currentScreen = GetParam().screen;
  t.app.mouseWheel(GetParam().delta);
  EXPECT_EQ(t.controls.at(119).scrolls, GetParam().scrolls);
}

// The sign of the delta alone sets the direction, and its size does not count: -240 gives one
// LineDown like -120, and so does -1. A delta of 0 falls on the upward side.
INSTANTIATE_TEST_SUITE_P(
    Screens, WheelTest,
    ::testing::Values(WheelCase{ScreenId::SCREEN_WEIGHT_REPORTS, -120, {ScrollRequest::LineDown}},
                      WheelCase{ScreenId::SCREEN_WHR_REPORTS, 120, {ScrollRequest::LineUp}},
                      WheelCase{ScreenId::SCREEN_CALORIE_REPORTS, -240, {ScrollRequest::LineDown}},
                      WheelCase{ScreenId::SCREEN_RECIPE_REPORTS, 0, {ScrollRequest::LineUp}},
                      WheelCase{ScreenId::SCREEN_BURNED_REPORTS, -1, {ScrollRequest::LineDown}},
                      WheelCase{ScreenId::SCREEN_START, -120, {}}, WheelCase{ScreenId::SCREEN_NUTRITIONS, 120, {}},
                      WheelCase{ScreenId::SCREEN_DAILY_BALANCE, -120, {}}));

// ---- the modeless dialog slot ----

class NamedDialog : public DialogHandler {
 public:
  // A dialog that does nothing, told apart by its template id, so that the test sees the
  // bookkeeping and no dialog's own behaviour.
  explicit NamedDialog(int id) : id_(id) {}
  int templateId() const override { return id_; }
  void init(Controls&) override {}
  void command(Controls&, int, int) override {}

 private:
  int id_;
};

TEST(DialogSlotTest, NewerDialogTakesTheSlotAndEitherClosingEmptiesIt) {
  TestApp t;
  t.app.openModelessDialog(std::make_unique<NamedDialog>(10001));
  // Kept now, because the next open overwrites the slot and the first dialog could not be reached
  // through it any more.
  DialogHandler* first = t.app.session.currentDialog;
  t.app.openModelessDialog(std::make_unique<NamedDialog>(10010));
  DialogHandler* second = t.app.session.currentDialog;
  EXPECT_NE(first, second);
  // Taking the slot does not close the older dialog: the shell still holds both.
  EXPECT_EQ(t.shell.dialogs.size(), 2u);
  // Closes the dialog that is no longer in the slot. The slot is emptied all the same, although
  // the second dialog stays open, so a null currentDialog does not mean that no modeless dialog is
  // left.
  t.app.closeDialog(*first);
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  EXPECT_EQ(t.shell.dialogs.size(), 1u);
}

}  // namespace
}  // namespace qiv

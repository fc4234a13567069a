// Screen 10: counting the energy of an activity, the report of its dialog
// (cwiczenia.ASC) and the day's burned total (erg.txt).
#include "diary/burned_calories_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "diary/activities.h"
#include "diary/burned_report_dialog.h"
#include "support/expected_texts.h"
#include "support/temp_directory.h"
#include "support/test_app.h"

namespace qiv {
namespace {

// Drives screen 10 through numeric control ids and checks both what it shows and what it leaves in
// the user's directory. A paint fills the activity list and shows the total kept in erg.txt; Count
// turns the chosen activity and the minutes into energy and fat, which stay as the last result.
// From there the result goes two ways: Add sums it into erg.txt and repaints, while Save opens a
// dialog that appends a report to cwiczenia.ASC. The screen must be painted before an activity is
// chosen, as the paint fills the list.
constexpr int kList = 159, kMinutes = 160, kCount = 161, kSave = 162, kKcal = 163, kFat = 164, kAdd = 177,
              kClear = 179, kTotal = 180;
constexpr FontSpec kText{14, 0, false};
constexpr FontSpec kBoldText{15, kBold, false};
// The parentheses matter: with braces this would be a string of two characters instead of 99
// dashes. The line closes a report in cwiczenia.ASC.
const std::string kSeparator(99, '-');

// A logged-in user on screen 10, selected from the menu.
class BurnedCaloriesScreenTest : public ::testing::Test {
 protected:
  // Sets the user name without a login, which leaves the menu state to the test that needs it.
  BurnedCaloriesScreenTest() {
    t.app.session.userName = "ann";
    putDirectory(t.dir + "ann");
  }
  RecordingCanvas open() {
    t.app.menuCommand(238);
    return t.paint();
  }
  // Picks the activity by its text, as the sorted list has other positions than the table. open()
  // has to come first, since the paint fills the list.
  void count(const std::string& activity, const std::string& minutes) {
    ASSERT_TRUE(t.controls.selectText(kList, activity)) << activity;
    t.controls.setText(kMinutes, minutes);
    press(kCount);
  }
  void press(int id) { t.app.command(id, 0, true); }
  std::string file(const std::string& name) const { return t.dir + "ann" + kPathSeparator + name; }
  std::string read(const std::string& name) const { return readFileStart(file(name), 10000); }
  void write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(file(name), bytes)); }
  std::string shown(int id) const { return t.controls.text(id, 100); }
  long repaints() const { return std::count(t.shell.log.begin(), t.shell.log.end(), "repaintNow"); }

  // Opens the report dialog with "Save raport" and runs its init.
  DialogHandler* openReport() {
    press(kSave);
    DialogHandler* dialog = t.shell.openDialog(IDD_SAVE_BURNED_REPORT);
    if (dialog) dialog->init(dialogControls);
    return dialog;
  }

  TestApp t;
  MemoryControls dialogControls;
};

TEST_F(BurnedCaloriesScreenTest, DrawsItsTextsAndFillsTheListWithEveryActivitySorted) {
  const RecordingCanvas canvas = open();
  expectTexts(canvas, {
      {10, 30, "burned calories counting", {18, kBold, true}},
      {25, 80, "choose activity", kText},
      {380, 80, "time[min]", kText},
      {380, 230, "MANUAL:", kText},
      {380, 245, "1.Choose one kind of activity from the list.", kText},
      {380, 260, "2.Inscribe duration of given exercise.", kText},
      {380, 275, "3.Click the \"Count\" button.", kText},
      {380, 290, "4.If You use daytime energy balance click \"Add\".", kText},
      {380, 305, "5.You can clear daily balance by pressing \"clear\" buttton.", kText},
      {380, 320, "6.You can save activity report for later view.", kText},
      {380, 335, "7.ATTENTION! We suppose that 60% of burned energy become from fat.", kText},
      {380, 355, "If You want to add new activity to database -", kBoldText},
      {380, 370, "write to us - we`ll add it!", kBoldText},
      {130, 470, "Burned[kcal]:", kBoldText},
      {130, 510, "Fat loose[g]:", kBoldText},
      {510, 470, "YOUR ALL-OUT DAYTIME BALANCE  [kcal]", kBoldText},
  });
  std::vector<std::pair<Point, Point>> lines;
  for (const DrawCall* line : canvas.lines()) lines.emplace_back(line->points[0], line->points[1]);
  EXPECT_EQ(lines, (std::vector<std::pair<Point, Point>>{{{4, 27}, {790, 27}}, {{5, 55}, {695, 55}}}));

  const std::vector<std::string> items = t.controls.items(kList);
  // One item for each table entry, whose last index is pinned as 100 in the table's own test. The
  // character '/' sorts ahead of letters, which puts a walking entry first.
  ASSERT_EQ(items.size(), 101u);
  EXPECT_EQ(items.front(), "/walking/ downstairs");
  EXPECT_EQ(items.back(), "windows cleaning");
  EXPECT_EQ(t.controls.selection(kList), -1);
  EXPECT_EQ(shown(kTotal), "0");
  EXPECT_EQ(t.controls.visibleIds(), (std::vector<int>{159, 160, 161, 162, 163, 164, 177, 179, 180}));
}

TEST(ActivityTable, HoldsEveryNameOnceWithAFactorThatIsANumber) {
  std::vector<std::string> names;
  for (const ActivityEntry& activity : kActivities) {
    names.push_back(activity.name);
    // atof gives 0 for text that does not start with a number, so such a factor fails here along
    // with a zero one.
    EXPECT_GT(atof(activity.factor), 0) << activity.name;
  }
  // Sorting brings equal names together, which adjacent_find needs to see a duplicate.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_STREQ(kActivities[0].name, "sitting");
  // Positions 0, 46 and 100 pin the table's order. A factor is the energy for one minute: 4
  // minutes of cooking give 1.75 * 4 = 7 kcal.
  EXPECT_STREQ(kActivities[46].factor, "1.75");  // cooking
  EXPECT_STREQ(kActivities[100].name, "floor sweeping");
}

struct CountCase {
  const char* activity;  // nullptr: nothing chosen
  const char* minutes;
  const char* kcal;
  const char* fat;
};

// GoogleTest uses this to print a case. A null name must not reach the stream, hence the "(none)".
void PrintTo(const CountCase& c, std::ostream* out) {
  *out << (c.activity ? c.activity : "(none)") << " " << c.minutes;
}

class CountTest : public BurnedCaloriesScreenTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, ShowsTheEnergyAndTheFatWithNineDigitsAndWritesNothing) {
  const CountCase& c = GetParam();
  open();
  // Read after the paint, as the paint itself may create or empty erg.txt; what is compared is the
  // effect of Count.
  const std::string ergBefore = read("erg.txt");
  if (c.activity) {
    count(c.activity, c.minutes);
  } else {
    t.controls.setText(kMinutes, c.minutes);
    press(kCount);
  }
  EXPECT_EQ(shown(kKcal), c.kcal);
  EXPECT_EQ(shown(kFat), c.fat);
  EXPECT_EQ(t.app.burned.activity, c.activity ? c.activity : "");
  EXPECT_EQ(read("erg.txt"), ergBefore);
  EXPECT_FALSE(pathExists(file("cwiczenia.ASC")));
  // Count shows its results without asking for a repaint, unlike Add.
  EXPECT_EQ(repaints(), 0);
}

// Energy is factor times minutes, and fat is 60% of it divided by 7: 480 kcal give 480 * 0.6 / 7 =
// 41.142857 g. Nine digits show the float behind a value, so 41.1428566 and 28.7000008 are
// expected rather than rounder numbers. With no activity chosen, or minutes that are no number,
// the result is 0; a negative duration is counted as it is.
INSTANTIATE_TEST_SUITE_P(
    BurnedCalories, CountTest,
    testing::Values(CountCase{"running fast ~1km/3,40 min", "30", "600.", "51.4285698"},
                    CountCase{"sleeping", "480", "480.", "41.1428566"},
                    CountCase{"joga", "7", "28.7000008", "2.46000004"},
                    CountCase{"cooking", "4", "7.", "0.600000024"},
                    CountCase{nullptr, "30", "0.", "0."},
                    CountCase{"sleeping", "ten", "0.", "0."},
                    CountCase{"sleeping", "-10", "-10.", "-0.857142866"},
                    // Only 8 characters of the duration are read.
                    CountCase{"sleeping", "123456789", "12345678.", "1058201."}));

// A duration beyond single precision, or one that takes the energy beyond it,
// is refused by name: the last result and its activity stay, nothing is written.
TEST_F(BurnedCaloriesScreenTest, ACountBeyondSinglePrecisionIsRefusedAndKeepsTheLastResult) {
  open();
  count("joga", "7");
  // 1e39 is above the largest float, about 3.4e38, and 1e999 is above the largest double too. 9e37
  // fits a float by itself, but the factor 20 of this activity takes it to 1.8e39, and the same
  // holds below zero.
  for (const char* minutes : {"1e39", "1e999", "9e37", "-9e37"}) {
    count("running fast ~1km/3,40 min", minutes);
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage("time[min]")}) << minutes;
    EXPECT_EQ(shown(kKcal), "28.7000008") << minutes;
    EXPECT_EQ(shown(kFat), "2.46000004") << minutes;
    EXPECT_EQ(t.app.burned.activity, "joga") << minutes;
    t.prompts.shown.clear();
  }
  // With no activity chosen such a duration burns no 0 kcal either.
  t.controls.select(kList, -1);
  t.controls.setText(kMinutes, "1e39");
  press(kCount);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage("time[min]")});
  EXPECT_EQ(shown(kKcal), "28.7000008");
  EXPECT_EQ(read("erg.txt"), "");
  EXPECT_FALSE(pathExists(file("cwiczenia.ASC")));
}

TEST_F(BurnedCaloriesScreenTest, ATotalBeyondSinglePrecisionIsNeverWritten) {
  write("erg.txt", "5.2.2009;300.;");
  // Called without the screen, to show that the store itself refuses an infinity and names the
  // file, whatever its callers check.
  const Status stored = storeBurnedTotal(t.app.session, std::numeric_limits<float>::infinity());
  EXPECT_FALSE(stored);
  EXPECT_EQ(stored.what(), "erg.txt");
  EXPECT_EQ(read("erg.txt"), "5.2.2009;300.;");
}

// The report's numbers come from the screen; a number beyond single precision
// among them (the duration as typed) is refused by name and nothing is appended.
TEST_F(BurnedCaloriesScreenTest, AReportOfANumberBeyondSinglePrecisionIsRefusedAndTheDialogStays) {
  open();
  count("sleeping", "480");
  const std::pair<int, const char*> fields[] = {{742, "time[min]"}, {743, "calories[kcal]"}, {744, "fat[g]"}};
  for (const auto& [id, field] : fields) {
    // All three are set to valid numbers again, so that the field under test is the one out of
    // range and the message can be tied to it.
    t.controls.setText(kMinutes, "480");
    t.controls.setText(kKcal, "480.");
    t.controls.setText(kFat, "41.14");
    t.controls.setText(id == 742 ? kMinutes : id == 743 ? kKcal : kFat, "1e39");
    DialogHandler* dialog = openReport();
    ASSERT_NE(dialog, nullptr);
    dialog->command(dialogControls, IDC_OK, 0);
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage(field)}) << field;
    EXPECT_EQ(t.shell.openDialog(IDD_SAVE_BURNED_REPORT), dialog) << field;
    // Closes the refused dialog, so that the next turn opens a new one and reads the screen again.
    dialog->command(dialogControls, IDC_CANCEL, 0);
    t.prompts.shown.clear();
  }
  EXPECT_FALSE(pathExists(file("cwiczenia.ASC")));
}

// Every paint fills the list afresh; the chosen activity stays chosen.
TEST_F(BurnedCaloriesScreenTest, ARepaintKeepsTheChosenActivityForTheNextCount) {
  open();
  ASSERT_TRUE(t.controls.selectText(kList, "joga"));
  // If refilling the list lost the selection, the Count below would work with no activity and give
  // 0.
  t.paint();
  t.paint();
  EXPECT_EQ(t.controls.itemText(kList, t.controls.selection(kList)), "joga");
  t.controls.setText(kMinutes, "7");
  press(kCount);
  EXPECT_EQ(shown(kKcal), "28.7000008");
}

TEST_F(BurnedCaloriesScreenTest, SaveRightAfterCountShowsTheResultsCutToFiveCharactersAndAppendsTheReport) {
  open();
  count("joga", "7");
  DialogHandler* dialog = openReport();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->writesUserFiles());
  EXPECT_EQ(dialogControls.text(709, 100), "5.2.2009");
  EXPECT_EQ(dialogControls.text(741, 100), "joga");
  EXPECT_EQ(dialogControls.text(742, 100), "7");
  // The cut is by characters, point included, not by decimals: 28.7000008 becomes 28.70 and
  // 2.46000004 becomes 2.460.
  EXPECT_EQ(dialogControls.text(743, 100), "28.70");
  EXPECT_EQ(dialogControls.text(744, 100), "2.460");

  dialogControls.setText(745, "after a long day at the office");  // cut to 26
  dialog->command(dialogControls, IDC_OK, 0);
  EXPECT_EQ(t.shell.openDialog(IDD_SAVE_BURNED_REPORT), nullptr);
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  EXPECT_EQ(read("cwiczenia.ASC"),
            "5.2.2009  activity: joga  time[min]: 7  calories burned[kcal]: 28.70  fat burned[g]: 2.460  \r\n"
            "other: after a long day at the of\r\n" +
                kSeparator + "\r\n");
  EXPECT_TRUE(t.prompts.shown.empty());
}

// The report takes the activity that Count stored with the result, so choosing rowing afterwards
// cannot pair its name with the energy of sleeping. The date field goes into the file as edited,
// extra words included, and the text already in the file stays in front.
TEST_F(BurnedCaloriesScreenTest, ANewChoiceWithoutCountLeavesTheSavedActivityAndAReportIsAppended) {
  write("cwiczenia.ASC", "earlier\r\n");
  open();
  count("sleeping", "480");
  ASSERT_TRUE(t.controls.selectText(kList, "rowing"));
  DialogHandler* dialog = openReport();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialogControls.text(741, 100), "sleeping");
  dialogControls.setText(709, "4.2.2009 evening");
  dialog->command(dialogControls, IDC_OK, 0);
  EXPECT_EQ(read("cwiczenia.ASC"),
            "earlier\r\n4.2.2009 evening  activity: sleeping  time[min]: 480  calories burned[kcal]: 480.  "
            "fat burned[g]: 41.14  \r\nother: \r\n" +
                kSeparator + "\r\n");
}

TEST_F(BurnedCaloriesScreenTest, CancelClosesWithoutWriting) {
  open();
  count("sleeping", "480");
  DialogHandler* dialog = openReport();
  ASSERT_NE(dialog, nullptr);
  dialog->command(dialogControls, IDC_CANCEL, 0);
  EXPECT_EQ(t.shell.openDialog(IDD_SAVE_BURNED_REPORT), nullptr);
  EXPECT_FALSE(pathExists(file("cwiczenia.ASC")));
}

TEST_F(BurnedCaloriesScreenTest, AReportThatCannotBeWrittenSaysSoAndTheDialogStaysWithItsTexts) {
  ASSERT_TRUE(makeDirectory(file("cwiczenia.ASC")));  // nothing can be appended to a directory
  open();
  count("sleeping", "480");
  DialogHandler* dialog = openReport();
  ASSERT_NE(dialog, nullptr);
  dialogControls.setText(745, "walk");
  dialog->command(dialogControls, IDC_OK, 0);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, kBurnedReportNotSavedMessage);
  EXPECT_EQ(t.prompts.shown[0].caption, "ERROR!");
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
  // Still the same dialog object, so what the user typed is there for another try.
  EXPECT_EQ(t.shell.openDialog(IDD_SAVE_BURNED_REPORT), dialog);
  EXPECT_EQ(dialogControls.text(745, 100), "walk");
  EXPECT_EQ(dialogControls.text(743, 100), "480.");
}

TEST_F(BurnedCaloriesScreenTest, LogoutClosesTheReportDialog) {
  // The fixture gives just a user name and a directory, so the logged-in menu state is applied
  // here before the session ends.
  t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
  open();
  ASSERT_NE(openReport(), nullptr);
  t.app.userSession.end();
  EXPECT_EQ(t.shell.openDialog(IDD_SAVE_BURNED_REPORT), nullptr);
}

// Add does not use up the last result: pressed twice it gives 600, then 1200, in the file and on
// the screen alike, with one repaint for each press.
TEST_F(BurnedCaloriesScreenTest, AddTwiceAddsTheResultTwiceToTodaysTotal) {
  open();
  count("running fast ~1km/3,40 min", "30");
  press(kAdd);
  EXPECT_EQ(read("erg.txt"), "5.2.2009;600.;");
  EXPECT_EQ(shown(kTotal), "600.");
  press(kAdd);
  EXPECT_EQ(read("erg.txt"), "5.2.2009;1200.;");
  EXPECT_EQ(shown(kTotal), "1200.");
  EXPECT_EQ(t.app.burnedToday.kcal, 1200.0f);
  EXPECT_EQ(repaints(), 2);
}

// The float that Count shows with nine digits as 28.7000008 is written here with fifteen.
TEST_F(BurnedCaloriesScreenTest, TheTotalKeepsFifteenDigits) {
  open();
  count("joga", "7");
  press(kAdd);
  EXPECT_EQ(read("erg.txt"), "5.2.2009;28.7000007629395;");
  EXPECT_EQ(shown(kTotal), "28.7000007629395");
}

// Clear empties the file and the total but keeps the last result, so the following Add gives 480
// and not 900 + 480 = 1380.
TEST_F(BurnedCaloriesScreenTest, ClearThenAddLeavesTodayAndTheLastResultOnly) {
  write("erg.txt", "5.2.2009;900.;");
  open();
  EXPECT_EQ(shown(kTotal), "900.");
  count("sleeping", "480");
  press(kClear);
  EXPECT_EQ(read("erg.txt"), "");
  EXPECT_EQ(shown(kTotal), "0");
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, "Balance has been cleared");
  EXPECT_EQ(t.prompts.shown[0].caption, "QIV calorie counter");
  EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::Ok);
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::None);
  press(kAdd);
  EXPECT_EQ(read("erg.txt"), "5.2.2009;480.;");
}

struct DayCase {
  const char* name;
  const char* erg;
  const char* shown;   // the day's burned total after the paint
  const char* after;   // erg.txt after the paint
};

void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }

class BurnedDayTest : public BurnedCaloriesScreenTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(BurnedDayTest, ThePaintShowsTodaysTotalAndEmptiesAnotherDays) {
  const DayCase& c = GetParam();
  write("erg.txt", c.erg);
  open();
  EXPECT_EQ(shown(kTotal), c.shown);
  EXPECT_EQ(read("erg.txt"), c.after);
}

// The date must match as a whole field: 5.2.20091 begins like today's 5.2.2009 and is still
// another day, whose total is emptied. Text without the second semicolon shows as 0 but is left in
// the file, and so is a total beyond a float, which shows as blank.
INSTANTIATE_TEST_SUITE_P(
    BurnedCalories, BurnedDayTest,
    testing::Values(DayCase{"Today", "5.2.2009;300.;", "300.", "5.2.2009;300.;"},
                    DayCase{"Yesterday", "4.2.2009;300.;", "0", ""},
                    DayCase{"ADayOfAnotherYear", "5.2.2008;300.;", "0", ""},
                    DayCase{"ALongerDateField", "5.2.20091;300.;", "0", ""},
                    DayCase{"NoSecondSeparator", "5.2.2009;300.", "0", "5.2.2009;300."},
                    DayCase{"Empty", "", "0", ""},
                    // A total beyond single precision is no number to show, nor 0.
                    DayCase{"AnInfiniteTotal", "5.2.2009;1e999;", "", "5.2.2009;1e999;"},
                    DayCase{"ATotalBeyondAFloat", "5.2.2009;-1e39;", "", "5.2.2009;-1e39;"}));

// The paint creates erg.txt by itself; no earlier step has to.
TEST_F(BurnedCaloriesScreenTest, AMissingTotalFileIsCreatedEmpty) {
  open();
  EXPECT_TRUE(pathExists(file("erg.txt")));
  EXPECT_EQ(read("erg.txt"), "");
}

struct InfiniteAddCase {
  const char* name;
  const char* erg;    // before, and after the refused ADD
  float counted;      // what the last Count gave
  std::string told;
};

void PrintTo(const InfiniteAddCase& c, std::ostream* out) { *out << c.name; }

class InfiniteAddTest : public BurnedCaloriesScreenTest, public ::testing::WithParamInterface<InfiniteAddCase> {};

// Neither 0 nor an infinity is stored: the ADD is refused by name.
TEST_P(InfiniteAddTest, ANumberBeyondSinglePrecisionIsRefusedAndNothingWritten) {
  const InfiniteAddCase& c = GetParam();
  write("erg.txt", c.erg);
  open();
  const std::string total = shown(kTotal);
  // Set directly, since Count refuses to leave such a result behind.
  t.app.burned.kcal = c.counted;
  press(kAdd);
  EXPECT_EQ(read("erg.txt"), c.erg);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{c.told});
  EXPECT_EQ(shown(kTotal), total);
}

INSTANTIATE_TEST_SUITE_P(
    BurnedCalories, InfiniteAddTest,
    testing::Values(InfiniteAddCase{"Result", "5.2.2009;300.;", std::numeric_limits<float>::infinity(),
                                    fieldOutOfRangeMessage("Burned[kcal]")},
                    InfiniteAddCase{"StoredTotal", "5.2.2009;1e999;", 480, fileOutOfRangeMessage("erg.txt")},
                    InfiniteAddCase{"StoredTotalBeyondAFloat", "5.2.2009;1e39;", 480,
                                    fileOutOfRangeMessage("erg.txt")},
                    InfiniteAddCase{"Sum", "5.2.2009;3e38;", 3e38f, fileOutOfRangeMessage("erg.txt")}));

// erg.txt cannot be replaced while a directory stands where its new copy is staged: it is named.
TEST_F(BurnedCaloriesScreenTest, AddOrClearThatCannotWriteSaysSoAndChangesNothing) {
  write("erg.txt", "5.2.2009;300.;");
  open();
  count("sleeping", "480");
  // Placed after the paint and the count, so that Add and Clear are the steps that meet it.
  ASSERT_TRUE(makeDirectory(file("erg.txt.staged")));
  for (int button : {kAdd, kClear}) {
    SCOPED_TRACE(button);
    t.prompts.shown.clear();
    press(button);
    ASSERT_EQ(t.prompts.shown.size(), 1u);
    EXPECT_EQ(t.prompts.shown[0].text,
              std::string(kBurnedTotalNotSavedMessage) + "\nerg.txt.staged " + kNotMadeByProgram);
    EXPECT_EQ(t.prompts.shown[0].caption, "ERROR!");
    EXPECT_EQ(read("erg.txt"), "5.2.2009;300.;");
    EXPECT_EQ(shown(kTotal), "300.");
    EXPECT_EQ(t.app.burnedToday.kcal, 300.0f);
  }
}

// Count may be pressed without a user, while Add, Clear and Save then leave no file, dialog or
// message behind.
TEST_F(BurnedCaloriesScreenTest, NobodyLoggedInReadsAndWritesNothing) {
  t.app.session.userName.clear();
  open();
  count("sleeping", "480");
  for (int button : {kAdd, kClear, kSave}) press(button);
  EXPECT_EQ(shown(kTotal), "0");
  EXPECT_TRUE(t.shell.dialogs.empty());
  EXPECT_TRUE(t.prompts.shown.empty());
  // An empty user name in the path would put the file straight into the test directory, with or
  // without one more separator, so both places are looked at.
  EXPECT_FALSE(pathExists(t.dir + "erg.txt"));
  EXPECT_FALSE(pathExists(t.dir + kPathSeparator + "erg.txt"));
}

}  // namespace
}  // namespace qiv

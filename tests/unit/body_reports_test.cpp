// The body reports: the weight and WHR report dialogs, waga.ASC, whr.ASC and the weight
// history wykwag.txt, and what happens when they cannot be written.
#include "body/body_reports.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "body/weight_report_dialog.h"
#include "body/whr_report_dialog.h"
#include "platform/control_codes.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// Drives the weight and WHR report dialogs through the application object and compares the user's
// files byte for byte. A test counts a value on screen 1 or 2, opens the matching dialog with its
// own set of controls, edits fields if needed and presses OK or Cancel. The fixture remembers the
// dialog opened last, so a dialog has to be opened before fields are read or buttons pressed.
// Saving a weight touches two files, the report waga.ASC and the history wykwag.txt, and the tests
// hold that a failed save changes neither. A WHR save leaves the history alone.
const UserProfile kMan{"30", "175", "men", "low", "none"};

// A logged-in man of 175 cm; today is 5.2.2009.
struct BodyReportTest : LoggedInTest {
  BodyReportTest() { t.app.profile = kMan; }
  std::string file(const std::string& name) const { return userFilePath(t.app.session, name); }
  std::string read(const std::string& name) const { return readFileStart(file(name), 100000); }
  // ASSERT_TRUE in a helper returns from the helper, not from the test, so after a failed write
  // the test runs on, already marked as failed.
  void write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(file(name), bytes)); }

  // "Count BMI" of the weight on screen 1, then "Save raport".
  void openWeightReport(const std::string& weight) {
    t.app.menuCommand(IDM_BMI);
    t.controls.setText(IDC_BODY_WEIGHT, weight);
    t.app.controlNotification(IDC_COUNT_BMI, kButtonClicked);
    open(IDC_SAVE_BMI_REPORT, IDD_SAVE_WEIGHT_REPORT);
  }
  // "Count WHR" on screen 2, then "Save raport".
  void openWhrReport(const std::string& waist, const std::string& hip) {
    t.app.menuCommand(IDM_WHR);
    t.controls.setText(IDC_WAIST, waist);
    t.controls.setText(IDC_HIP, hip);
    t.app.controlNotification(IDC_COUNT_WHR, kButtonClicked);
    open(IDC_SAVE_WHR_REPORT, IDD_SAVE_WHR_REPORT);
  }
  // Opens the dialog behind a screen's save button and runs its init on blank controls, so that
  // texts of an earlier dialog cannot leak into this one. A second call moves `dialog` and
  // `dialogControls` to the newer dialog; an older one that is still open is then out of the
  // helpers' reach.
  void open(int button, int templateId) {
    dialogControls = MemoryControls();
    t.app.controlNotification(button, kButtonClicked);
    dialog = t.shell.openDialog(templateId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(t.app.session.currentDialog, dialog);
    EXPECT_TRUE(dialog->writesUserFiles());
    dialog->init(dialogControls);
  }
  std::string field(int id) const { return dialogControls.text(id, 1000); }
  void press(int id) { dialog->command(dialogControls, id, kButtonClicked); }
  bool isOpen() const { return t.shell.dialogs.size() == 1 && t.app.session.currentDialog == dialog; }

  MemoryControls dialogControls;
  DialogHandler* dialog = nullptr;
};

// The BMI is 70 / (1.75 * 1.75) = 22.857..., cut to two decimals and not rounded, which would give
// 22.86. The tab before the line end follows the other text even when that is empty.
const std::string kWeightLine = "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n";

// ---- the weight report dialog ----

TEST_F(BodyReportTest, WeightDialogShowsTodayTheWeightAndTheBmi) {
  openWeightReport("70");
  EXPECT_EQ(field(IDC_REPORT_DATE), "5.2.2009");
  EXPECT_EQ(field(IDC_REPORT_WEIGHT), "70");
  EXPECT_EQ(field(IDC_REPORT_BMI), "22.8571");
  EXPECT_EQ(field(IDC_REPORT_OTHER), "");
}

TEST_F(BodyReportTest, SaveAppendsTheReportAndTodaysHistoryEntryByteForByte) {
  openWeightReport("70");
  // Drops the entries made while opening, so the comparison below sees what the save alone did.
  t.shell.log.clear();
  press(IDC_OK);
  EXPECT_EQ(read("waga.ASC"), kWeightLine);
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;70;22.85;\r\n");
  EXPECT_TRUE(t.prompts.shown.empty());
  EXPECT_EQ(t.shell.log, (std::vector<std::string>{"close 10004"})) << "the main window is repainted";
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

TEST_F(BodyReportTest, TheReportCarriesTheEditedDateAndTheOtherTextTheHistoryToday) {
  openWeightReport("70");
  dialogControls.setText(IDC_REPORT_DATE, "1.1.2009");
  // Of these 130 characters 127 reach the file.
  dialogControls.setText(IDC_REPORT_OTHER, std::string(130, 'o'));
  press(IDC_OK);
  EXPECT_EQ(read("waga.ASC"),
            "date: 1.1.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: " + std::string(127, 'o') + "\t\r\n");
  // The history entry is dated by today and not by the edited field, so a report dated 1.1.2009
  // still gives the entry of 5.2.2009.
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;70;22.85;\r\n");
}

TEST_F(BodyReportTest, TwoSavesADayGiveTwoReportsAndOneHistoryEntry) {
  openWeightReport("70");
  press(IDC_OK);
  openWeightReport("80");
  press(IDC_OK);
  EXPECT_EQ(read("waga.ASC"), kWeightLine + "date: 5.2.2009\tbody weight[kg]: 80\tBMI: 26.12\tother: \t\r\n");
  // The history holds one entry a day: the second save replaces 70 by 80 here, while the report
  // file gets a second line. 80 / 3.0625 = 26.122... gives 26.12.
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;80;26.12;\r\n");
}

// Entries for the days 1 to `count` of January 2009.
std::string history(int count) {
  std::string text;
  for (int day = 1; day <= count; ++day) text += std::to_string(day) + ".1.2009;70;22.85;\r\n";
  return text;
}

TEST_F(BodyReportTest, TwentyOneEntriesAndANewDayLeaveOnlyTheNewEntry) {
  // With 21 entries present and none for today, the save starts the history over instead of adding
  // a 22nd.
  write("wykwag.txt", history(21));
  openWeightReport("70");
  press(IDC_OK);
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;70;22.85;\r\n");
}

TEST_F(BodyReportTest, TwentyOneEntriesEndingTodayKeepTwentyOneWithTheLastReplaced) {
  // Again 21 entries, but the last is today's. Replacing it does not make the history longer, so
  // the 20 older ones survive.
  write("wykwag.txt", history(20) + "5.2.2009;75;24.48;\r\n");
  openWeightReport("70");
  press(IDC_OK);
  EXPECT_EQ(read("wykwag.txt"), history(20) + "5.2.2009;70;22.85;\r\n");
}

// openWeightReport would count first, so the dialog is opened by hand here. An empty BMI field is
// saved as "0.", while the weight is copied as the empty text it is.
TEST_F(BodyReportTest, NothingCountedSavesAnEmptyWeightAndABmiOfZero) {
  t.app.controlNotification(IDC_SAVE_BMI_REPORT, kButtonClicked);  // straight from the menu's screen
  dialog = t.shell.openDialog(IDD_SAVE_WEIGHT_REPORT);
  ASSERT_NE(dialog, nullptr);
  dialog->init(dialogControls);
  EXPECT_EQ(field(IDC_REPORT_WEIGHT), "");
  EXPECT_EQ(field(IDC_REPORT_BMI), "");
  press(IDC_OK);
  EXPECT_EQ(read("waga.ASC"), "date: 5.2.2009\tbody weight[kg]: \tBMI: 0.\tother: \t\r\n");
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;;0.;\r\n");
}

// A count over an empty height was refused: the dialog has nothing counted to
// report, as before any count.
TEST_F(BodyReportTest, AWeightOverAnEmptyHeightReportsNoCountAndWritesNoInfinity) {
  // The BMI divides by the height squared, so an empty height taken as 0 would give an infinity.
  t.app.profile.height = "";
  openWeightReport("70");
  EXPECT_EQ(field(IDC_REPORT_WEIGHT), "");
  EXPECT_EQ(field(IDC_REPORT_BMI), "");
  press(IDC_OK);
  EXPECT_EQ(read("waga.ASC"), "date: 5.2.2009\tbody weight[kg]: \tBMI: 0.\tother: \t\r\n");
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;;0.;\r\n");
}

TEST_F(BodyReportTest, TheDialogKeepsTheValuesOfWhenItOpened) {
  openWeightReport("70");
  t.controls.setText(IDC_BODY_WEIGHT, "80");
  t.app.controlNotification(IDC_COUNT_BMI, kButtonClicked);
  press(IDC_OK);
  EXPECT_EQ(read("waga.ASC"), kWeightLine);
}

TEST_F(BodyReportTest, CancelWritesNothing) {
  openWeightReport("70");
  press(IDC_CANCEL);
  EXPECT_FALSE(pathExists(file("waga.ASC")));
  EXPECT_FALSE(pathExists(file("wykwag.txt")));
  EXPECT_TRUE(t.shell.dialogs.empty());
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

class RefusedWeightTest : public BodyReportTest, public ::testing::WithParamInterface<std::string> {};

// In wykwag.txt a semicolon ends a field and CR LF ends an entry, so a weight holding one of these
// would split or shift the entry. The refusal leaves both files alone: the report is not created
// and the two earlier entries stay.
TEST_P(RefusedWeightTest, AWeightThatWouldBreakTheHistoryIsRefused) {
  write("wykwag.txt", history(2));
  openWeightReport(GetParam());
  press(IDC_OK);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, kWeightRefusedMessage);
  EXPECT_EQ(t.prompts.shown[0].caption, "CAUTION");
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
  EXPECT_FALSE(pathExists(file("waga.ASC")));
  EXPECT_EQ(read("wykwag.txt"), history(2));
  EXPECT_TRUE(isOpen());
}

INSTANTIATE_TEST_SUITE_P(Weights, RefusedWeightTest, ::testing::Values("70;5", ";", "70\r\n", "70\n1", "7\r0"));

// Faults that keep the files from being written: a directory where a file
// or its temporary must go, or the user's directory gone.
struct FaultCase {
  // Becomes the last part of the test's name, so it must be unique and made of characters that
  // GoogleTest allows there, without spaces.
  const char* name;
  std::string history;  // wykwag.txt before the save
  std::string directory;  // made where a file goes; "" removes the user's directory
  std::string failure;    // the file that failed, as the message names it
};

std::ostream& operator<<(std::ostream& os, const FaultCase& c) { return os << c.name; }

class WeightFaultTest : public BodyReportTest, public ::testing::WithParamInterface<FaultCase> {};

// The existing report holds 70 and the dialog 80, so a line appended before the failure would show
// up in the comparison at the end. The fault is set up after the dialog has opened, so that the
// save is the step that meets it.
TEST_P(WeightFaultTest, AReportThatCannotBeWrittenIsToldAndWritesNeitherFile) {
  const FaultCase& c = GetParam();
  if (!c.history.empty()) write("wykwag.txt", c.history);
  write("waga.ASC", kWeightLine);
  openWeightReport("80");
  if (c.directory.empty()) {
    // The files go first, so that the directory is empty when it is removed.
    EXPECT_TRUE(removeFile(file("waga.ASC")));
    ignoreFailure(removeFile(file("wykwag.txt")), "a case without a history has none: only its absence counts");
    ASSERT_TRUE(removeDirectory(t.dir + "ann"));
  } else {
    if (c.directory == "waga.ASC") {
      EXPECT_TRUE(removeFile(file("waga.ASC")));
    }
    ASSERT_TRUE(makeDirectory(file(c.directory)));
  }
  press(IDC_OK);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, std::string(kReportNotSavedMessage) + "\n" + c.failure);
  EXPECT_EQ(t.prompts.shown[0].caption, "ERROR!");
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
  EXPECT_TRUE(isOpen());
  if (c.directory.empty()) {
    EXPECT_FALSE(pathExists(t.dir + "ann")) << "the user's directory made again";
    return;
  }
  EXPECT_EQ(read("wykwag.txt"), c.history);
  // An absent history and an empty one both compare equal to "" above, so absence is checked by
  // itself.
  EXPECT_EQ(pathExists(file("wykwag.txt")), !c.history.empty());
  if (c.directory != "waga.ASC") {
    EXPECT_EQ(read("waga.ASC"), kWeightLine);
  }
}

// The waga.ASC cases fail at the report with no history, with earlier days and with today's entry.
// The staged cases block the new copy of the history instead, once when today's entry is to be
// replaced and once when 21 entries are to be started over; there the report must keep its old
// line too.
INSTANTIATE_TEST_SUITE_P(
    Faults, WeightFaultTest,
    ::testing::Values(
        FaultCase{"ReportFileIsADirectoryNoHistoryYet", "", "waga.ASC", "waga.ASC could not be read"},
        FaultCase{"ReportFileIsADirectoryWithAnEarlierDay", history(3), "waga.ASC", "waga.ASC could not be read"},
        FaultCase{"ReportFileIsADirectoryWithTodaysEntry", "5.2.2009;70;22.85;\r\n", "waga.ASC",
                  "waga.ASC could not be read"},
        FaultCase{"HistoryRewriteCannotBeWritten", history(2) + "5.2.2009;70;22.85;\r\n", "wykwag.txt.staged",
                  std::string("wykwag.txt.staged ") + kNotMadeByProgram},
        FaultCase{"HistoryRestartCannotBeWritten", history(21), "wykwag.txt.staged",
                  std::string("wykwag.txt.staged ") + kNotMadeByProgram},
        FaultCase{"UserDirectoryGone", "", "", "waga.ASC could not be written"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line left by the failed save would make two in waga.ASC after the retry. The history could not
// show that, as an entry of today would simply be replaced.
TEST_F(BodyReportTest, ASaveRetriedAfterAFailureWritesOneReportAndOneEntry) {
  openWeightReport("70");
  ASSERT_TRUE(makeDirectory(file("waga.ASC")));
  press(IDC_OK);
  ASSERT_TRUE(isOpen());
  ASSERT_TRUE(removeDirectory(file("waga.ASC")));
  press(IDC_OK);
  EXPECT_EQ(read("waga.ASC"), kWeightLine);
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;70;22.85;\r\n");
  EXPECT_TRUE(t.shell.dialogs.empty());
}

// ---- the WHR report dialog ----

TEST_F(BodyReportTest, WhrDialogShowsTheCountAndSavesTwoDecimals) {
  openWhrReport("72.5", "84.25");
  EXPECT_EQ(field(IDC_REPORT_DATE), "5.2.2009");
  EXPECT_EQ(field(IDC_REPORT_WAIST), "72.5");
  EXPECT_EQ(field(IDC_REPORT_HIP), "84.25");
  EXPECT_EQ(field(IDC_REPORT_WHR), "0.860534");
  // This dialog passes on 99 characters of the other text, where the weight dialog passes on 127,
  // and its line has no tab before the line end.
  dialogControls.setText(IDC_REPORT_OTHER, std::string(101, 'o'));
  t.shell.log.clear();
  press(IDC_OK);
  EXPECT_EQ(read("whr.ASC"), "date: 5.2.2009\twaist[cm]: 72.5\thip[cm]: 84.25\tWHR: 0.86\tother: " +
                                 std::string(99, 'o') + "\r\n");
  EXPECT_EQ(t.shell.log, (std::vector<std::string>{"close 10005"}));
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  EXPECT_FALSE(pathExists(file("wykwag.txt")));
}

// A waist of -1.234 goes down to -1.24, not to -1.23, and a hip of 24.6895 goes down to 24.68. In
// the second report nothing was entered, and waist and hip are saved as "0.", unlike the empty
// weight in waga.ASC.
TEST_F(BodyReportTest, WhrValuesAreCutTowardMinusInfinityAndTheDateAsEdited) {
  openWhrReport("-1.234", "24.6895");
  dialogControls.setText(IDC_REPORT_DATE, "4.2.2009");
  press(IDC_OK);
  openWhrReport("", "");
  press(IDC_OK);
  EXPECT_EQ(read("whr.ASC"),
            "date: 4.2.2009\twaist[cm]: -1.24\thip[cm]: 24.68\tWHR: 0.\tother: \r\n"
            "date: 5.2.2009\twaist[cm]: 0.\thip[cm]: 0.\tWHR: 0.\tother: \r\n");
}

// An empty hip would mean a division by 0, and 1e39 lies above the largest float, about 3.4e38.
// Either count leaves the three fields empty, and saving appends a line of zeros each time round,
// hence two equal lines.
TEST_F(BodyReportTest, AWaistOverAnEmptyHipOrBeyondSinglePrecisionReportsNoCountAndWritesNoInfinity) {
  for (const auto& [waist, hip] : {std::pair{"70", ""}, std::pair{"1e39", "1"}}) {
    openWhrReport(waist, hip);
    for (int id : {IDC_REPORT_WAIST, IDC_REPORT_HIP, IDC_REPORT_WHR}) EXPECT_EQ(field(id), "") << waist;
    press(IDC_OK);
  }
  EXPECT_EQ(read("whr.ASC"),
            "date: 5.2.2009\twaist[cm]: 0.\thip[cm]: 0.\tWHR: 0.\tother: \r\n"
            "date: 5.2.2009\twaist[cm]: 0.\thip[cm]: 0.\tWHR: 0.\tother: \r\n");
}

// The report fields hold counted values; should one hold a number beyond
// single precision all the same, Save names it and writes nothing.
struct OutOfRangeField {
  const char* name;
  bool weightReport;  // the weight report dialog, else the WHR one
  int id;
  const char* field;
};

std::ostream& operator<<(std::ostream& os, const OutOfRangeField& c) { return os << c.name; }

class BodyReportOutOfRange : public BodyReportTest, public ::testing::WithParamInterface<OutOfRangeField> {};

TEST_P(BodyReportOutOfRange, NamesTheFieldWritesNothingAndStaysOpen) {
  const OutOfRangeField& c = GetParam();
  if (c.weightReport)
    openWeightReport("70");
  else
    openWhrReport("70", "100");
  // 1e39 still fits a double but not a float; -1e400 is out of range even for a double.
  for (const char* number : {"1e39", "-1e400"}) {
    dialogControls.setText(c.id, number);
    press(IDC_OK);
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage(c.field)}) << number;
    t.prompts.shown.clear();
  }
  for (const char* name : {"waga.ASC", "wykwag.txt", "whr.ASC"}) EXPECT_FALSE(pathExists(file(name))) << name;
  EXPECT_TRUE(isOpen());
}

INSTANTIATE_TEST_SUITE_P(Fields, BodyReportOutOfRange,
                         ::testing::Values(OutOfRangeField{"Weight", true, IDC_REPORT_WEIGHT, "Body Weight"},
                                           OutOfRangeField{"Bmi", true, IDC_REPORT_BMI, "BMI"},
                                           OutOfRangeField{"Waist", false, IDC_REPORT_WAIST, "Waist"},
                                           OutOfRangeField{"Hip", false, IDC_REPORT_HIP, "Hip"},
                                           OutOfRangeField{"Whr", false, IDC_REPORT_WHR, "WHR"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyReportTest, AWhrReportThatCannotBeWrittenIsToldAndTheDialogStays) {
  openWhrReport("70", "100");
  ASSERT_TRUE(makeDirectory(file("whr.ASC")));
  press(IDC_OK);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, std::string(kReportNotSavedMessage) + "\nwhr.ASC could not be read");
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
  EXPECT_TRUE(isOpen());
  press(IDC_CANCEL);
  EXPECT_TRUE(t.shell.dialogs.empty());
}

// ---- the session ----

TEST_F(BodyReportTest, LogoutClosesBothReportDialogs) {
  openWeightReport("70");
  openWhrReport("70", "100");
  ASSERT_EQ(t.shell.dialogs.size(), 2u);
  t.app.menuCommand(IDM_LOGOUT);
  EXPECT_TRUE(t.shell.dialogs.empty());
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

}  // namespace
}  // namespace qiv

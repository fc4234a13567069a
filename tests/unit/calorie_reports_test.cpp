/*
 * Checks the two save dialogs reached from the composer's screen: one appends a calorie report to
 * zjadlik.ASC, the other a recipe to zestaw.ASC. Each test puts totals and a list into the
 * composer, presses a button so that the dialog fills in-memory controls, types into those
 * controls, sends OK or Cancel, and then reads the user's file back. The fixture's one set of
 * dialog controls stands in for both windows, so a test must press the button before it sets texts
 * or sends a command. The later tests make the writing fail and check that the file, the message
 * and the open dialog agree about what happened.
 */
#include "diary/calorie_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "diary/calorie_report_dialog.h"
#include "diary/recipe_dialog.h"
#include "support/faulty_file_system.h"
#include "support/logged_in_test.h"

namespace qiv {
namespace {

// Closes each calorie report in the file, on a line of its own after the entry.
const std::string kHyphens(120, '-');
// The two asterisk rules frame a recipe: outer then inner above it, inner then outer below it.
const std::string kOuter = "\t" + std::string(86, '*') + "\r\n";
const std::string kInner = "\t\t\t" + std::string(35, '*') + "\r\n";

// A logged-in user on the composer's screen, with a composed list.
class CalorieReports : public LoggedInTest {
 protected:
  // The numbers belong together: 150 g and 100 g make the 250. of weight, and 27.05 g of
  // carbohydrates give 2.705 exchanges. The plums are added before the apple on purpose, because
  // the recipe test expects the list back in alphabetical order.
  CalorieReports() {
    t.app.session.currentScreen = ScreenId::SCREEN_NUTRITIONS;
    compose({"frozen plums  150.0g", "apple  100.0g"}, {"250.", "119.5", "1.15", "0.7", "27.05"}, 2.705f, 0.109f);
  }
  // The composer's totals as it shows them: texts of `digits` significant
  // digits, "0" each for an emptied list, or nothing yet.
  void compose(const std::vector<std::string>& items, const std::vector<std::string>& totals, float carbExchanges,
               float proteinFatExchanges, int digits = 6) {
    // Items and totals are both replaced outright, so a second call within a test keeps nothing of
    // the first.
    t.controls.clearItems(134);
    for (const std::string& item : items) t.controls.addItem(134, item);
    t.app.composer = ComposerTotals{};
    // The order must match that of the texts in `totals`: weight, kcal, protein, fat,
    // carbohydrate.
    float* const values[] = {&t.app.composer.weight, &t.app.composer.kcal, &t.app.composer.protein,
                             &t.app.composer.fat, &t.app.composer.carbohydrate};
    // Five "0" texts select the Zeros state, five empty ones leave the default state, and anything
    // else counts as digits.
    if (totals == std::vector<std::string>(5, "0")) t.app.composer.shown = ComposerTotals::Shown::Zeros;
    if (totals != std::vector<std::string>(5, "") && totals != std::vector<std::string>(5, "0")) {
      t.app.composer.shown = ComposerTotals::Shown::Digits;
      t.app.composer.digits = digits;
      for (int i = 0; i < 5; ++i) {
        *values[i] = single(atof(totals[i]));
        // Guards the test's own input: a text that a float cannot give back at this many digits
        // would make the later expectations meaningless.
        EXPECT_EQ(formatNumber(*values[i], digits), totals[i]);
      }
    }
    t.app.composer.carbExchanges = carbExchanges;
    t.app.composer.proteinFatExchanges = proteinFatExchanges;
  }
  // Presses the composer's button; the dialog it opened, initialised over `dialog`.
  DialogHandler* press(int button, int templateId) {
    // Goes through the application's own notification, so the dialog exists only if the program
    // decided to open it; the result is null otherwise, and callers assert on it before use.
    t.app.controlNotification(button, 0);
    DialogHandler* opened = t.shell.openDialog(templateId);
    if (opened) opened->init(dialog);
    return opened;
  }
  std::string path(const std::string& name) const { return userFilePath(t.app.session, name); }
  // Reads at most 65536 bytes, far more than these tests write.
  std::string file(const std::string& name) const { return readFileStart(path(name), 1 << 16); }

  MemoryControls dialog;
};

TEST_F(CalorieReports, SaveRaportShowsTheTotalsCutAtTheSecondDecimalAndAppendsThem) {
  // The weight is written with 7 significant digits, the others with 6.
  compose({"x  1.0g"}, {"12345.678", "99.999001", "123.456", "3.257", "20."}, 2, 0.7725f, 8);
  DialogHandler* report = press(145, IDD_SAVE_CALORIE_REPORT);
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->writesUserFiles());
  EXPECT_EQ(t.app.session.currentDialog, report);
  const std::pair<int, const char*> shown[] = {{709, "5.2.2009"}, {721, "12345.67"}, {722, "99.99"}, {717, "123.45"},
                                               {718, "3.25"},     {719, "20."},    {746, "2."},    {747, "0.7725"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(dialog.text(id, 99), text) << id;

  dialog.setText(723, "dinner");
  report->command(dialog, IDC_OK, 0);
  EXPECT_EQ(file("zjadlik.ASC"),
            "5.2.2009  food weight[g]: 12345.67  K[kcal]: 99.99  P[g]: 123.45  F[g]: 3.25  C[g]: 20.  CE: 2.  PFE: "
            "0.7725  ||dinner\r\n" +
                kHyphens + "\r\n");
  // A successful save closes the dialog, clears the session's pointer to it and shows no message.
  EXPECT_EQ(t.shell.openDialog(IDD_SAVE_CALORIE_REPORT), nullptr);
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  EXPECT_TRUE(t.prompts.shown.empty());
}

struct ExchangeCase {
  float carb, proteinFat;
  const char *carbShown, *proteinFatShown, *written;
};

class ReportExchanges : public CalorieReports, public ::testing::WithParamInterface<ExchangeCase> {};

// What the dialog shows and what the file gets are checked separately, since a small exchange
// shows as "0" but is still written as a number.
TEST_P(ReportExchanges, BelowTheirThresholdsShowZeroWhileTheFileGetsTheNumbers) {
  const ExchangeCase& c = GetParam();
  compose({}, {"0", "0", "0", "0", "0"}, c.carb, c.proteinFat);
  DialogHandler* report = press(145, IDD_SAVE_CALORIE_REPORT);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(dialog.text(746, 99), c.carbShown);
  EXPECT_EQ(dialog.text(747, 99), c.proteinFatShown);
  report->command(dialog, IDC_OK, 0);
  EXPECT_NE(file("zjadlik.ASC").find(c.written), std::string::npos) << file("zjadlik.ASC");
}

// The cases enclose the two thresholds: carbohydrate exchanges show as "0" at 0.005 but as a
// number at 0.05, while protein and fat exchanges still show as "0" at 0.09 and as a number at
// 0.5. Small numbers are written with a three-digit exponent, as in 5.e-003.
INSTANTIATE_TEST_SUITE_P(Thresholds, ReportExchanges,
                         ::testing::Values(ExchangeCase{0.005f, 0.05f, "0", "0", "  CE: 5.e-003  PFE: 5.e-002  ||"},
                                           ExchangeCase{0.05f, 0.09f, "5.e-002", "0", "  CE: 5.e-002  PFE: 9.e-002"},
                                           ExchangeCase{0, 0.5f, "0", "0.5", "  CE: 0.  PFE: 0.5  ||"}));

// Here the composer has shown no totals yet, which must give "0." in every place of the report.
// The date comes from the edit field, not from the clock, and 99 of the 120 typed characters are
// kept.
TEST_F(CalorieReports, AChangedDateIsWrittenAnEmptyListGivesZerosAndOtherIsCut) {
  compose({}, {"", "", "", "", ""}, 0, 0);
  DialogHandler* report = press(145, IDD_SAVE_CALORIE_REPORT);
  ASSERT_NE(report, nullptr);
  dialog.setText(709, "1.1.2000");
  dialog.setText(723, std::string(120, 'o'));
  report->command(dialog, IDC_OK, 0);
  EXPECT_EQ(file("zjadlik.ASC"), "1.1.2000  food weight[g]: 0.  K[kcal]: 0.  P[g]: 0.  F[g]: 0.  C[g]: 0.  CE: 0.  "
                                 "PFE: 0.  ||" + std::string(99, 'o') + "\r\n" + kHyphens + "\r\n");
}

TEST_F(CalorieReports, CancelWritesNothing) {
  for (auto [button, templateId] : {std::pair<int, int>{145, IDD_SAVE_CALORIE_REPORT}, {147, IDD_SAVE_RECIPE}}) {
    DialogHandler* opened = press(button, templateId);
    ASSERT_NE(opened, nullptr);
    opened->command(dialog, IDC_CANCEL, 0);
    EXPECT_EQ(t.shell.openDialog(templateId), nullptr);
  }
  // Both files are absent at the start, so their absence now shows that Cancel did not even create
  // them.
  EXPECT_FALSE(pathExists(path("zjadlik.ASC")));
  EXPECT_FALSE(pathExists(path("zestaw.ASC")));
}

// Builds the text expected for one whole recipe, with the blank line that follows it, so that
// recipes saved in a row can be compared by joining the results.
std::string recipe(const std::string& name, const std::string& totals, const std::vector<std::string>& items,
                   const std::string& text) {
  std::string r = kOuter + kInner + "DATE: 5.2.2009\r\nNAME:  " + name + "\r\n" + totals + "\r\nCOMPOSITION:\r\n";
  for (const std::string& item : items) r += item + "\r\n";
  return r + "RECIPE:  \r\n" + text + "\r\n" + kInner + kOuter + "\r\n";
}

// Comparing the whole file with two joined recipes also proves that the second save appends and
// leaves the first untouched.
TEST_F(CalorieReports, TwoRecipesInARowKeepTheirLineBreaksAsOneCrLfEach) {
  DialogHandler* first = press(147, IDD_SAVE_RECIPE);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->writesUserFiles());
  EXPECT_EQ(dialog.text(709, 99), "5.2.2009");
  dialog.setText(724, "plum dessert");
  dialog.setText(725, "Wash the plums.\r\nServe cold.");
  first->command(dialog, IDC_OK, 0);
  EXPECT_EQ(t.shell.openDialog(IDD_SAVE_RECIPE), nullptr);

  compose({"milk  200.0g"}, {"200.", "122.", "6.6", "6.4", "9.4"}, 0.94f, 0.84f);
  DialogHandler* second = press(147, IDD_SAVE_RECIPE);
  ASSERT_NE(second, nullptr);
  dialog.setText(724, "milk");
  dialog.setText(725, "Pour.\nDrink.\rSmile.");  // bare line feeds and returns as well
  second->command(dialog, IDC_OK, 0);

  const std::string totals1 = "[kcal]:119.5 proteins[g]:1.15 fat[g]:0.7 carbohydrates[g]:27.05";
  const std::string totals2 = "[kcal]:122. proteins[g]:6.6 fat[g]:6.4 carbohydrates[g]:9.4";
  EXPECT_EQ(file("zestaw.ASC"),
            recipe("plum dessert", totals1, {"apple  100.0g", "frozen plums  150.0g"},
                   "Wash the plums.\r\nServe cold.") +
                recipe("milk", totals2, {"milk  200.0g"}, "Pour.\r\nDrink.\r\nSmile."));
  // Writing in text mode on Windows would turn each "\r\n" into "\r\r\n"; this looks for that
  // doubling anywhere in the file.
  EXPECT_EQ(file("zestaw.ASC").find("\r\r"), std::string::npos);
}

TEST_F(CalorieReports, ARecipeListsTheFirstSeventyItemsAndCutsEveryTextAtItsLimit) {
  std::vector<std::string> items;
  // Names run from "item Aa" to "item Cs", so alphabetical order equals the order of adding and
  // items[69] is the last one that fits.
  for (int i = 0; i < 71; ++i) items.push_back("item " + std::string(1, static_cast<char>('A' + i / 26)) +
                                               std::string(1, static_cast<char>('a' + i % 26)) + "  1.0g");
  items[0] += std::string(200, 'x');
  compose(items, {"71.", "1234567948140544.", "1.", "1.", "1."}, 0, 0, 16);
  DialogHandler* saving = press(147, IDD_SAVE_RECIPE);
  ASSERT_NE(saving, nullptr);
  dialog.setText(724, std::string(150, 'n'));
  dialog.setText(725, std::string(600, 'r'));
  saving->command(dialog, IDC_OK, 0);
  const std::vector<std::string> lines = splitLines(file("zestaw.ASC"));
  // Must stop the test here if lines are missing, because the checks below index up to 77.
  ASSERT_GT(lines.size(), 77u);
  EXPECT_EQ(lines[3], "NAME:  " + std::string(99, 'n'));
  EXPECT_EQ(lines[4], "[kcal]:12345679481405 proteins[g]:1. fat[g]:1. carbohydrates[g]:1.");
  EXPECT_EQ(lines[77], std::string(499, 'r'));
  EXPECT_EQ(lines[6], items[0].substr(0, 127));
  EXPECT_EQ(lines[75], items[69]);
  EXPECT_EQ(lines[76], "RECIPE:  ");
}

// The totals are taken when the button is pressed; a change of the composer while the dialog is
// open must not reach the saved recipe.
TEST_F(CalorieReports, TheRecipeKeepsTheTotalsOfTheListItWasPressedFor) {
  DialogHandler* saving = press(147, IDD_SAVE_RECIPE);
  ASSERT_NE(saving, nullptr);
  compose({"milk  200.0g"}, {"200.", "122.", "6.6", "6.4", "9.4"}, 0.94f, 0.84f);  // the list changes meanwhile
  saving->command(dialog, IDC_OK, 0);
  EXPECT_NE(file("zestaw.ASC").find("\r\n[kcal]:119.5 proteins[g]:1.15 fat[g]:0.7 carbohydrates[g]:27.05\r\n"),
            std::string::npos);
}

// A report or recipe that cannot be written is said so; the dialog stays
// open with what was typed, and a second Save once the fault is gone works.
TEST_F(CalorieReports, AFailedSaveSaysSoAndKeepsTheDialogOpen) {
  struct Case {
    int button, templateId;
    const char* file;
    const char* message;
  };
  for (const Case& c : {Case{145, IDD_SAVE_CALORIE_REPORT, "zjadlik.ASC", kCalorieReportNotSavedMessage},
                        Case{147, IDD_SAVE_RECIPE, "zestaw.ASC", kRecipeNotSavedMessage}}) {
    SCOPED_TRACE(c.file);
    // A directory of the same name makes the write fail on the real file system, without a
    // simulated fault.
    ASSERT_TRUE(makeDirectory(path(c.file)));  // a directory where the file must go
    DialogHandler* opened = press(c.button, c.templateId);
    ASSERT_NE(opened, nullptr);
    // Field 723 belongs to the report and 724 to the recipe; filling both lets one loop body serve
    // either dialog.
    dialog.setText(723, "typed");
    dialog.setText(724, "typed");
    t.prompts.shown.clear();
    opened->command(dialog, IDC_OK, 0);
    ASSERT_EQ(t.prompts.shown.size(), 1u);
    EXPECT_EQ(t.prompts.shown[0].text, c.message);
    EXPECT_EQ(t.prompts.shown[0].caption, "ERROR!");
    EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
    // It must be the same handler as before, not a new one opened in its place.
    EXPECT_EQ(t.shell.openDialog(c.templateId), opened);
    EXPECT_EQ(t.app.session.currentDialog, opened);
    EXPECT_EQ(dialog.text(723, 99), "typed");

    ASSERT_TRUE(removeDirectory(path(c.file)));
    // The retry uses the same dialog and fields without typing again, so finding "typed" in the
    // file proves that the input survived the failure.
    opened->command(dialog, IDC_OK, 0);
    EXPECT_EQ(t.shell.openDialog(c.templateId), nullptr);
    EXPECT_NE(file(c.file).find("typed"), std::string::npos);
  }
}

// The user's folder does not exist, and saving must report that as a failed write.
TEST_F(CalorieReports, AMissingUserDirectorySaysSo) {
  t.app.session.userName = "gone";
  DialogHandler* opened = press(145, IDD_SAVE_CALORIE_REPORT);
  ASSERT_NE(opened, nullptr);
  opened->command(dialog, IDC_OK, 0);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kCalorieReportNotSavedMessage});
  EXPECT_NE(t.shell.openDialog(IDD_SAVE_CALORIE_REPORT), nullptr);
}

// Every single file fault of a Save, and a disk that fills up in the middle:
// a Save that closes its dialog has appended the whole report or recipe; one
// that cannot says so, keeps the dialog open and leaves the file as it was.
TEST_F(CalorieReports, ASaveIsWrittenWholeOrNotAtAllAndSaysWhichUnderEveryFault) {
  struct Case {
    int button, templateId;
    const char* file;
    const char* message;
  };
  // The first arming fails the n-th file call; the second lets the disk fill after (n - 1) * 50
  // bytes, so 0, 50, 100 and so on. The unary plus turns each lambda into a plain function
  // pointer, which gives the list a single element type.
  const auto armings = {+[](FaultyFileSystem& f, int n) { f.failCall(n); },
                        +[](FaultyFileSystem& f, int n) { f.diskFullAfter(static_cast<std::size_t>(n - 1) * 50); }};
  for (const Case& c : {Case{145, IDD_SAVE_CALORIE_REPORT, "zjadlik.ASC", kCalorieReportNotSavedMessage},
                        Case{147, IDD_SAVE_RECIPE, "zestaw.ASC", kRecipeNotSavedMessage}}) {
    SCOPED_TRACE(c.file);
    const std::string old = "an earlier one\r\n";
    // Earlier content makes an untouched file distinguishable from an emptied or missing one.
    ASSERT_TRUE(writeFileAtomic(path(c.file), old));
    DialogHandler* saving = press(c.button, c.templateId);
    ASSERT_NE(saving, nullptr);
    // A save without faults supplies the expected full content; the composer and fields stay the
    // same, so later successful runs must match it byte for byte.
    saving->command(dialog, IDC_OK, 0);
    const std::string whole = file(c.file);
    ASSERT_GT(whole.size(), old.size());

    for (const auto& arm : armings) {
      const int faulted = sweepFaults(arm, [&](FaultyFileSystem& faulty, int n) {
        // Each run starts from the old content again, since a run that succeeded has appended to
        // it.
        ASSERT_TRUE(writeFileAtomic(path(c.file), old));
        t.prompts.shown.clear();
        DialogHandler* opened = press(c.button, c.templateId);
        ASSERT_NE(opened, nullptr);
        {
          // The faulty file system is in force only for the save itself, so preparing and checking
          // the file cannot use up or trigger the fault.
          ScopedFileSystem use(faulty);
          opened->command(dialog, IDC_OK, 0);
        }
        // Whether the dialog closed is taken as the program's claim of success, and the file and
        // the messages are then held to that claim.
        const bool closed = t.shell.openDialog(c.templateId) == nullptr;
        EXPECT_EQ(file(c.file), closed ? whole : old) << "run " << n;
        EXPECT_EQ(t.prompts.texts(), closed ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << "run " << n;
        // No temporary file may stay beside the target, whichever way the save ended.
        EXPECT_FALSE(pathExists(path(c.file) + ".new")) << "run " << n;
        // Closes a dialog left open by a failure, so that the next run opens its own.
        if (!closed) opened->command(dialog, IDC_CANCEL, 0);
      });
      // Without at least one run that met a fault, the sweep would pass without having tested
      // anything.
      EXPECT_GT(faulted, 0);
    }
  }
}

// Both dialogs are open at the same time here, so closing just the current one would not be
// enough.
TEST_F(CalorieReports, LogoutClosesBothDialogs) {
  ASSERT_NE(press(145, IDD_SAVE_CALORIE_REPORT), nullptr);
  ASSERT_NE(press(147, IDD_SAVE_RECIPE), nullptr);
  t.app.menuCommand(201);
  EXPECT_TRUE(t.shell.dialogs.empty());
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

// The session ends while the composer's screen is still current, so it is the missing user that
// keeps both buttons from opening a dialog.
TEST_F(CalorieReports, NobodyLoggedInOpensNothing) {
  t.app.userSession.end();
  t.app.controlNotification(145, 0);
  t.app.controlNotification(147, 0);
  EXPECT_TRUE(t.shell.dialogs.empty());
}

}  // namespace
}  // namespace qiv

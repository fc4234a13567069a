// The lifetime histories as the program writes them: a month of days of
// use through the composer, the weight report and the burned calories, then
// the same day again, Clear, and a login that seeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/lifetime_history.h"
#include "base/text_file.h"
#include "base/today.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// This has to exceed 21 for a recent history to start anew within the month. With 30 days the
// recent ones end with 30 - 21 = 9 records.
constexpr int kDays = 30;

struct LifetimeWrites : ::testing::Test {
  // Registers one user with a directory and a filled-in profile, so that a login shows no prompt.
  // The first test relies on this when it expects no prompts for the whole month.
  LifetimeWrites() {
    putFile(t.path("users.ASC"), "ann");
    putDirectory(t.dir + "ann");
    putFile(file("info.ASC"), "30\r\n175\r\nmen\r\nlow\r\nnone");
  }
  std::string file(const std::string& name) const { return t.dir + "ann" + kPathSeparator + name; }
  std::string bytes(const std::string& name) const { return readFileStart(file(name), kWholeFile); }
  // The dates of the records of a user's file, oldest first.
  std::vector<std::string> dates(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& line : splitLines(bytes(name)))
      if (isHistoryRecord(line)) found.push_back(historyDateField(line));
    return found;
  }
  std::string lastRecord(const std::string& name) const {
    // Stays empty when the file has no record, so comparing two files that both lack records would
    // succeed. The tests compare the dates as well.
    std::string last;
    for (const std::string& line : splitLines(bytes(name)))
      if (isHistoryRecord(line)) last = line;
    return last;
  }

  // The clock is set first, then the program's idea of today is rebuilt, and only then does the
  // user log in, since the login works with that date for the day's files and the backup. A
  // session still running from the day before is not ended here.
  void startDay(long day) {
    t.clock.date = dateOfDay(day);
    t.app.rebuildToday();
    t.app.userSession.login("ann");
  }
  void press(int id) { t.app.controlNotification(id, kButtonClicked); }
  void menu(int id) {
    t.app.menuCommand(id);
    t.paint();
  }
  void addPlums(const char* grams) {
    menu(IDM_NUTRITIONS);
    for (const auto& [id, text] : {std::pair<int, const char*>{IDC_MAIN_CATEGORY, "fruits"},
                                   {IDC_SUBCATEGORY, "frozen"},
                                   {IDC_PRODUCTS, "frozen plums"}}) {
      // Selecting in the controls and telling the program are separate steps here. Each choice is
      // announced before the next one is made, from the category down to the product.
      t.controls.selectText(id, text);
      t.app.controlNotification(id, kSelectionChange);
    }
    t.controls.setText(IDC_PORTION_WEIGHT, grams);
    t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
    press(IDC_ADD_TO_LIST);
  }
  void saveWeight(const char* kg) {
    menu(IDM_BMI);
    t.controls.setText(IDC_BODY_WEIGHT, kg);
    press(IDC_COUNT_BMI);
    press(IDC_SAVE_BMI_REPORT);
    // Saving the report opens a dialog, and its OK button is pressed below to complete the save.
    // The assertion leaves only this helper, not the test that called it.
    DialogHandler* dialog = t.shell.openDialog(IDD_SAVE_WEIGHT_REPORT);
    ASSERT_NE(dialog, nullptr);
    // The dialog gets controls of its own, apart from those of the main window, and init() has to
    // run on them before a command is sent.
    MemoryControls dialogControls;
    dialog->init(dialogControls);
    dialog->command(dialogControls, IDC_OK, kButtonClicked);
  }
  void burn(const char* minutes) {
    menu(IDM_BURN_CALORIES);
    t.controls.selectText(IDC_ACTIVITIES, "tennis");
    t.controls.setText(IDC_MINUTES, minutes);
    press(IDC_COUNT_BURNED);
    press(IDC_ADD_BURNED);
  }
  // A day of use on each of `kDays` days from 1.1.2009 on.
  std::vector<std::string> month() {
    std::vector<std::string> days;
    for (long day = first; day < first + kDays; ++day) {
      startDay(day);
      addPlums("150");
      saveWeight("70");
      burn("30");
      // Collected in the form in which the records write their dates, so the list can be compared
      // directly with what dates() returns.
      days.push_back(makeToday(dateOfDay(day)));
    }
    return days;
  }

  TestApp t;
  const long first = dayNumber({1, 1, 2009});
};

TEST_F(LifetimeWrites, KeepEveryDayWhileTheRecentHistoriesStartAnew) {
  const std::vector<std::string> days = month();
  // A prompt would mean that some action was refused or failed, and the later comparisons would
  // then be hard to explain. The text after << is evaluated only on failure, so shown[0] is not
  // touched when the list is empty.
  ASSERT_TRUE(t.prompts.shown.empty()) << t.prompts.shown[0].text;
  for (const char* lifetime : {"wykoda_all.txt", "wykwag_all.txt", "erg_all.txt"})
    EXPECT_EQ(dates(lifetime), days) << lifetime;
  // Days 1 to 21 fill a recent history; the 22nd empties it and starts it anew.
  const std::vector<std::string> sinceTheLastStart(days.begin() + 21, days.end());
  // The list skips the first 21 dates and so runs from 22.1.2009 to 30.1.2009, nine records.
  EXPECT_EQ(dates("wykoda.txt"), sinceTheLastStart);
  EXPECT_EQ(dates("wykwag.txt"), sinceTheLastStart);
  EXPECT_EQ(lastRecord("wykoda_all.txt"), lastRecord("wykoda.txt")) << "the same record";
  EXPECT_EQ(lastRecord("wykwag_all.txt"), lastRecord("wykwag.txt"));
  // The recent burned file holds one record without a line end, so its whole content can be
  // compared with the last record of the lifetime history.
  EXPECT_EQ(lastRecord("erg_all.txt"), bytes("erg.txt"));
  // A blank line would appear here if a line end were written twice between two records.
  EXPECT_EQ(bytes("wykoda_all.txt").find("\r\n\r\n"), std::string::npos);

  // The last day's backup, made at its login, holds every day before it.
  std::vector<std::string> backedUp;
  const std::string backup = t.dir + joinPath(joinPath(joinPath(joinPath("backups", "ann"), "2009-01-30"), "ann"), "wykoda_all.txt");
  for (const std::string& line : splitLines(readFileStart(backup, kWholeFile)))
    if (isHistoryRecord(line)) backedUp.push_back(historyDateField(line));
  // The login makes the backup before the day's first entry is written, so the copy of 30.1.2009
  // ends with 29.1.2009.
  EXPECT_EQ(backedUp, std::vector<std::string>(days.begin(), days.end() - 1));
}

TEST_F(LifetimeWrites, ReplaceTodaysRecordAndTakeItOutWithClear) {
  const std::vector<std::string> days = month();
  const std::string before = bytes("wykoda_all.txt");
  // There is no new startDay(), so these entries belong to 30.1.2009 again. The plums add to the
  // same day's balance, which changes the record's values but not the number of records.
  addPlums("150");
  saveWeight("69");
  burn("60");
  EXPECT_EQ(dates("wykoda_all.txt"), days) << "today's record replaced, not added";
  EXPECT_EQ(dates("wykwag_all.txt"), days);
  EXPECT_EQ(dates("erg_all.txt"), days);
  EXPECT_EQ(lastRecord("wykoda_all.txt"), lastRecord("wykoda.txt"));
  EXPECT_NE(bytes("wykoda_all.txt"), before);
  // Searching backwards from position 0 can match only at the start, so this tests that the record
  // begins with "30.1.2009;69;".
  EXPECT_EQ(lastRecord("wykwag_all.txt").rfind(days.back() + ";69;", 0), 0u);
  EXPECT_EQ(lastRecord("erg_all.txt"), bytes("erg.txt"));

  menu(IDM_DAILY_BALANCE);
  press(IDC_CLEAR_BALANCE);
  menu(IDM_BURN_CALORIES);
  press(IDC_CLEAR_BURNED);
  const std::vector<std::string> untilYesterday(days.begin(), days.end() - 1);
  // The two Clear buttons take out only the record of 30.1.2009 from their histories. The 29 days
  // before it stay.
  EXPECT_EQ(dates("wykoda_all.txt"), untilYesterday);
  EXPECT_EQ(dates("erg_all.txt"), untilYesterday);
  EXPECT_EQ(dates("wykwag_all.txt"), days) << "Clear leaves the weight";
}

TEST_F(LifetimeWrites, AFirstLoginSeedsThemAndLaterOnesLeaveThem) {
  putFile(file("wykoda.txt"), "3.2.2009;1900.;80.;60.;250.;\r\n4.2.2009;2100.;90.;70.;260.;\r\n");
  putFile(file("wykwag.txt"), "4.2.2009;70;22.86;\r\n");
  startDay(dayNumber({5, 2, 2009}));
  // The contents can be equal byte for byte because the recent files hold only records, each with
  // its line end.
  EXPECT_EQ(bytes("wykoda_all.txt"), bytes("wykoda.txt"));
  EXPECT_EQ(bytes("wykwag_all.txt"), bytes("wykwag.txt"));
  ASSERT_TRUE(pathExists(file("erg_all.txt")));
  EXPECT_EQ(bytes("erg_all.txt"), "");

  t.app.userSession.end();
  // An emptied recent file stands for a history that has started anew. The next login finds the
  // lifetime history there and keeps its two records instead of seeding it from nothing.
  putFile(file("wykoda.txt"), "");
  startDay(dayNumber({6, 2, 2009}));
  EXPECT_EQ(dates("wykoda_all.txt"), (std::vector<std::string>{"3.2.2009", "4.2.2009"}));
}

// A lifetime history that cannot be read stops the action: nothing is
// written, and the user is told.
TEST_F(LifetimeWrites, AnUnreadableOneStopsTheAdd) {
  startDay(first);
  // The login just made created this file, so removing it has to succeed before a directory can
  // take its name.
  EXPECT_TRUE(removeFile(file("wykoda_all.txt")));
  putDirectory(file("wykoda_all.txt"));  // there, and no file
  const std::string balance = bytes("bilans.ASC");
  addPlums("150");
  // The day's balance and the recent history belong to the same action as the lifetime history.
  // When the last cannot be read, the other two keep their former content.
  EXPECT_EQ(bytes("bilans.ASC"), balance);
  EXPECT_EQ(bytes("wykoda.txt"), "");
  ASSERT_FALSE(t.prompts.shown.empty());
  EXPECT_NE(t.prompts.shown.back().text.find("wykoda_all.txt"), std::string::npos) << t.prompts.shown.back().text;
}

}  // namespace
}  // namespace qiv

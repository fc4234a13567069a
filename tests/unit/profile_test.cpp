// The user profile: info.ASC, loadProfile and the YOUR PROFILE dialog.
#include "users/user_profile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "users/profile_dialog.h"

namespace qiv {
namespace {

// What loadProfile reads, which it reads without a failure.
UserProfile profileOf(const SessionState& session) {
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with a
  // result cannot do. After a failed load the caller still gets whatever was read.
  UserProfile read;
  EXPECT_TRUE(loadProfile(session, read));
  return read;
}

// A logged-in user with the profile dialog at hand.
struct ProfileTest : ::testing::Test {
  // No login is run: the session and the menu state are set by hand. The directory has to exist,
  // since info() leads into it and a save there fails without it, as the test with the user
  // "nobody" shows.
  ProfileTest() {
    t.app.session.userName = "anna";
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
    putDirectory(t.dir + "anna");
  }
  std::string info() const { return userFilePath(t.app.session, "info.ASC"); }
  // Starts from fresh controls, so that after a second open they hold only what init put there and
  // nothing typed before. The menu command opens the dialog; t.shell.openDialog only looks it up,
  // and gives null when none with that id is open.
  void open() {
    dialogControls = MemoryControls();
    t.app.menuCommand(204);
    dialog = t.shell.openDialog(IDD_PROFILE);
    ASSERT_NE(dialog, nullptr);
    dialog->init(dialogControls);
  }
  // Types the edits and picks the combo items by text ("" leaves a combo unselected).
  void fill(const std::string& age, const std::string& height, const std::string& sex, const std::string& lifeStyle,
            const std::string& condition) {
    dialogControls.setText(kAgeEditId, age);
    dialogControls.setText(kHeightEditId, height);
    // Only the first pair spells out its type, the other two take it over. Index -1 is how a combo
    // with nothing chosen is set up; a text that is not among the items fails the test at once.
    for (auto [id, text] : {std::pair{kSexComboId, sex}, {kLifeStyleComboId, lifeStyle}, {kConditionComboId, condition}})
      if (text.empty())
        dialogControls.select(id, -1);
      else
        ASSERT_TRUE(dialogControls.selectText(id, text)) << text;
  }
  void press(int id) { dialog->command(dialogControls, id, kButtonClicked); }
  std::string selected(int id) const { return dialogControls.itemText(id, dialogControls.selection(id)); }

  TestApp t;
  MemoryControls dialogControls;
  // Not owned here. A save or a cancel closes the dialog, so open() has to look it up again before
  // the next press.
  DialogHandler* dialog = nullptr;
};

// ---- loadProfile ----

struct LoadCase {
  std::string file;
  UserProfile expected;
};

// PrintToString escapes the line breaks, so a case is named on one line in the test output.
std::ostream& operator<<(std::ostream& os, const LoadCase& c) { return os << testing::PrintToString(c.file); }

class LoadProfileTest : public ProfileTest, public ::testing::WithParamInterface<LoadCase> {};

// The file is written as raw bytes and read through loadProfile alone; the dialog takes no part.
TEST_P(LoadProfileTest, ReadsTheFiveLines) {
  EXPECT_TRUE(writeFileAtomic(info(), GetParam().file));
  const UserProfile p = profileOf(t.app.session);
  const UserProfile& e = GetParam().expected;
  EXPECT_EQ(p.age, e.age);
  EXPECT_EQ(p.height, e.height);
  EXPECT_EQ(p.sex, e.sex);
  EXPECT_EQ(p.lifeStyle, e.lifeStyle);
  EXPECT_EQ(p.condition, e.condition);
}

// Age and height are dropped when atoi makes 0 of them: "0.5" loads as "", while "34years" gives
// 34 and is kept as written. The other three lines are taken as they are, so "0" stays "0". A line
// is cut to 29 characters (40 letters w become 29), lines that are not there load empty and a
// sixth is ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadProfileTest,
    ::testing::Values(
        LoadCase{"", {}},
        LoadCase{"34\r\n178\r\nwomen\r\nmedium\r\nnone", {"34", "178", "women", "medium", "none"}},
        LoadCase{"0\r\n0\r\n0\r\n0\r\n0", {"", "", "0", "0", "0"}},
        LoadCase{"abc\r\n0.5\r\nmen", {"", "", "men", "", ""}},  // atoi of both is 0
        LoadCase{"34years\r\n178.5\r\nmen\r\nhigh\r\n", {"34years", "178.5", "men", "high", ""}},
        LoadCase{"34\r\n178\r\n" + std::string(40, 'w') + "\r\nlow\r\n" + std::string(99, 'a'),
                 {"34", "178", std::string(29, 'w'), "low", std::string(29, 'a')}},
        LoadCase{"34\r\n178\r\nmen\r\nlow\r\nathlete\r\nextra", {"34", "178", "men", "low", "athlete"}}));

// The fixture makes the directory but no info.ASC. profileOf also expects loadProfile to return
// true, so a missing file is no failure, unlike one that is there and cannot be read.
TEST_F(ProfileTest, AMissingFileLoadsAnEmptyProfile) {
  const UserProfile p = profileOf(t.app.session);
  EXPECT_EQ(p.age + p.height + p.sex + p.lifeStyle + p.condition, "");
}

// ---- the dialog's start ----

struct StartCase {
  std::string file;
  std::string age, height;
  // Indexes into the lists checked in the test: women 0, men 1; low 0 to very high 3; pregnant 0
  // to none 3.
  int sex, lifeStyle, condition;  // selected indexes, -1 none
};

std::ostream& operator<<(std::ostream& os, const StartCase& c) { return os << testing::PrintToString(c.file); }

class ProfileStartTest : public ProfileTest, public ::testing::WithParamInterface<StartCase> {};

// The edits show the lines of the file as written, without the atoi test of loadProfile: a "0" or
// an "x" for the age appears in the edit, where loadProfile would leave the age empty.
TEST_P(ProfileStartTest, ShowsTheFileInTheControls) {
  const StartCase& c = GetParam();
  EXPECT_TRUE(writeFileAtomic(info(), c.file));
  open();
  EXPECT_EQ(dialogControls.items(kSexComboId), (std::vector<std::string>{"women", "men"}));
  EXPECT_EQ(dialogControls.items(kLifeStyleComboId), (std::vector<std::string>{"low", "medium", "high", "very high"}));
  EXPECT_EQ(dialogControls.items(kConditionComboId),
            (std::vector<std::string>{"pregnant", "suckling mother", "athlete", "none"}));
  EXPECT_EQ(dialogControls.text(kAgeEditId, 100), c.age);
  EXPECT_EQ(dialogControls.text(kHeightEditId, 100), c.height);
  EXPECT_EQ(dialogControls.selection(kSexComboId), c.sex);
  EXPECT_EQ(dialogControls.selection(kLifeStyleComboId), c.lifeStyle);
  EXPECT_EQ(dialogControls.selection(kConditionComboId), c.condition);
}

// The sex always gets a selection: "women" and "woman" select index 0, while "female", "0" and an
// empty file fall to men, index 1. The other two combos need the exact item text, so "Low" and
// "None" with capitals select nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileStartTest,
    ::testing::Values(StartCase{"", "", "", 1, -1, -1},  // a missing or empty file: "men" and nothing else
                      StartCase{"0\r\n0\r\n0\r\n0\r\n0", "0", "0", 1, -1, -1},
                      StartCase{"34\r\n178\r\nwomen\r\nlow\r\npregnant", "34", "178", 0, 0, 0},
                      StartCase{"5\r\n120\r\nmen\r\nmedium\r\nsuckling mother", "5", "120", 1, 1, 1},
                      StartCase{"70\r\n160.5\r\nwoman\r\nhigh\r\nathlete", "70", "160.5", 0, 2, 2},  // five letters
                      StartCase{"x\r\ny\r\nfemale\r\nvery high\r\nnone", "x", "y", 1, 3, 3},
                      StartCase{"1\r\n2\r\nwomen\r\nLow\r\nNone", "1", "2", 0, -1, -1}));

// ---- saving ----

TEST_F(ProfileTest, SaveWritesTheFiveValuesAndShowsTheStartScreen) {
  // Starts from another screen, so that ending on SCREEN_START can only come from the save.
  t.app.switchScreen(ScreenId::SCREEN_NUTRITIONS);
  open();
  fill("34", "178", "women", "medium", "none");
  // Drops what switching the screen and opening the dialog logged, so that the list below holds
  // the steps of the save alone.
  t.shell.log.clear();
  press(IDC_OK);
  // No line break follows the fifth value.
  EXPECT_EQ(readFileStart(info(), 1000), "34\r\n178\r\nwomen\r\nmedium\r\nnone");
  EXPECT_TRUE(t.prompts.shown.empty());
  EXPECT_EQ(t.app.profile.age, "34");
  EXPECT_EQ(t.app.profile.height, "178");
  EXPECT_EQ(t.app.profile.sex, "women");
  EXPECT_EQ(t.app.profile.lifeStyle, "medium");
  EXPECT_EQ(t.app.profile.condition, "none");
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
  // The order counts as well: the main window is repainted and invalidated before the dialog
  // closes.
  EXPECT_EQ(t.shell.log, (std::vector<std::string>{"repaintNow", "invalidate", "close 10003"}));
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

// The file and the memory part ways here: an empty control is written as "0", but the field of the
// profile keeps its old value, so the age is "0" on disk and still "40" in memory.
TEST_F(ProfileTest, EmptyValuesAreSavedAsZeroAndKeepTheirFormerContentInMemory) {
  t.app.profile = {"40", "170", "men", "low", "athlete"};
  open();
  fill("", "", "", "", "");
  press(IDC_OK);
  EXPECT_EQ(readFileStart(info(), 1000), "0\r\n0\r\n0\r\n0\r\n0");
  EXPECT_EQ(t.app.profile.age, "40");
  EXPECT_EQ(t.app.profile.condition, "athlete");

  // Opened again, the dialog shows the "0" of the file and not the "40" in memory. A sex of "0"
  // selects men, while the other two combos find no item "0" and stay unselected.
  open();
  EXPECT_EQ(dialogControls.text(kAgeEditId, 100), "0");
  EXPECT_EQ(dialogControls.text(kHeightEditId, 100), "0");
  EXPECT_EQ(selected(kSexComboId), "men");
  EXPECT_EQ(dialogControls.selection(kLifeStyleComboId), -1);
  EXPECT_EQ(dialogControls.selection(kConditionComboId), -1);
}

// Text that is no number is saved without complaint. Forty ones would be about 1.1e39, beyond
// single precision, but the 29 that are kept make about 1.1e28, so the save is not refused.
TEST_F(ProfileTest, EditsAreStoredAsTypedUpToTwentyNineCharacters) {
  open();
  fill("thirty-four", std::string(40, '1'), "men", "low", "none");
  press(IDC_OK);
  EXPECT_EQ(readFileStart(info(), 1000), "thirty-four\r\n" + std::string(29, '1') + "\r\nmen\r\nlow\r\nnone");
}

struct ConditionCase {
  const char* sex;
  const char* condition;
  bool warned;
  // The condition expected both in the file and in memory after the save.
  const char* stored;
};

std::ostream& operator<<(std::ostream& os, const ConditionCase& c) { return os << c.sex << "/" << c.condition; }

class ProfileConditionTest : public ProfileTest, public ::testing::WithParamInterface<ConditionCase> {};

// The warning does not stop the save: the condition is replaced by "0", the other four values are
// written as chosen and the dialog closes.
TEST_P(ProfileConditionTest, AManCannotBePregnantOrSuckling) {
  const ConditionCase& c = GetParam();
  open();
  fill("34", "178", c.sex, "low", c.condition);
  press(IDC_OK);
  if (c.warned) {
    // Has to be fatal, since the lines below index the first prompt.
    ASSERT_EQ(t.prompts.shown.size(), 1u);
    EXPECT_EQ(t.prompts.shown[0].text, "ATTENTION!!\nIt seems something is wrong\nCheck Your profile!");
    EXPECT_EQ(t.prompts.shown[0].caption, "QIV calorie counter");
    EXPECT_EQ(t.prompts.shown[0].icon, PromptIcon::Information);
    EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
  } else {
    EXPECT_TRUE(t.prompts.shown.empty());
  }
  EXPECT_EQ(readFileStart(info(), 1000), std::string("34\r\n178\r\n") + c.sex + "\r\nlow\r\n" + c.stored);
  // A refused condition is "0" in memory too, unlike a combo left unselected, which keeps the
  // former value there.
  EXPECT_EQ(t.app.profile.condition, c.stored);
  EXPECT_EQ(t.shell.openDialog(IDD_PROFILE), nullptr);  // the save goes on
}

// The women's rows make sure that the same two conditions pass without a warning when the sex
// allows them.
INSTANTIATE_TEST_SUITE_P(Conditions, ProfileConditionTest,
                         ::testing::Values(ConditionCase{"men", "suckling mother", true, "0"},
                                           ConditionCase{"men", "pregnant", true, "0"},
                                           ConditionCase{"men", "athlete", false, "athlete"},
                                           ConditionCase{"men", "none", false, "none"},
                                           ConditionCase{"women", "pregnant", false, "pregnant"},
                                           ConditionCase{"women", "suckling mother", false, "suckling mother"}));

TEST_F(ProfileTest, CancelSavesNothing) {
  EXPECT_TRUE(writeFileAtomic(info(), "34\r\n178\r\nwomen\r\nmedium\r\nnone"));
  open();
  fill("50", "190", "men", "high", "athlete");
  press(IDC_CANCEL);
  EXPECT_EQ(readFileStart(info(), 1000), "34\r\n178\r\nwomen\r\nmedium\r\nnone");
  // Opening the dialog read the file into the controls only: the age in the app's profile is still
  // the empty one it started with, not "34".
  EXPECT_EQ(t.app.profile.age, "");
  EXPECT_EQ(t.shell.openDialog(IDD_PROFILE), nullptr);
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

// The calculators could not count with an age or a height beyond single
// precision: it is not saved.
TEST_F(ProfileTest, AnAgeOrHeightBeyondSinglePrecisionIsRefusedByNameAndNothingSaved) {
  EXPECT_TRUE(writeFileAtomic(info(), "34\r\n178\r\nwomen\r\nmedium\r\nnone"));
  open();
  // The largest single precision value is about 3.4e38, so 1e39 is just too big; -1e400 is beyond
  // double precision too and negative. The other field is valid each time, so the message has to
  // name the right one.
  for (const auto& [age, height, field] : {std::tuple{"1e39", "178", "Age"}, std::tuple{"34", "-1e400", "Height[cm]"}}) {
    fill(age, height, "women", "medium", "none");
    press(IDC_OK);
    ASSERT_EQ(t.prompts.texts(), std::vector<std::string>{fieldOutOfRangeMessage(field)});
    EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
    // The dialog stays open for the next round, and texts() has to hold the message of that round
    // alone.
    t.prompts.shown.clear();
  }
  EXPECT_EQ(readFileStart(info(), 1000), "34\r\n178\r\nwomen\r\nmedium\r\nnone");
  // The refusal comes before anything is stored, in memory as well as on disk.
  EXPECT_EQ(t.app.profile.age, "");
  EXPECT_NE(t.shell.openDialog(IDD_PROFILE), nullptr);
}

TEST_F(ProfileTest, ASaveThatCannotBeWrittenIsReportedAndTheDialogStays) {
  // Opening finds no info.ASC there, which is no failure, so the one message expected below comes
  // from the save.
  t.app.session.userName = "nobody";  // no such directory
  open();
  fill("34", "178", "women", "medium", "none");
  press(IDC_OK);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kProfileNotSavedMessage});
  // The profile in memory changes only once the file is written; after a failed write it is as
  // before.
  EXPECT_EQ(t.app.profile.age, "");
  EXPECT_NE(t.shell.openDialog(IDD_PROFILE), nullptr);
}

// An info.ASC that is there but cannot be read: the dialog says so and opens empty.
TEST_F(ProfileTest, AProfileThatCannotBeReadIsToldWhenTheDialogOpens) {
  // A directory under the file's name exists but cannot be read as a file, which sets this case
  // apart from a missing info.ASC, which is told to nobody.
  ASSERT_TRUE(makeDirectory(info()));
  open();
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{std::string(kProfileNotReadMessage) + "info.ASC could not be read"});
  EXPECT_EQ(dialogControls.text(kAgeEditId, 99), "");
}

// Undoes what the fixture set up, both the menu state and the user name, then sends the same
// command that open() uses.
TEST_F(ProfileTest, TheDialogOpensOnlyWhileLoggedIn) {
  t.app.applyMenuState(MenuState::MENU_LOGGED_OUT);
  t.app.session.userName.clear();
  t.app.menuCommand(204);
  EXPECT_EQ(t.shell.openDialog(IDD_PROFILE), nullptr);
}

}  // namespace
}  // namespace qiv

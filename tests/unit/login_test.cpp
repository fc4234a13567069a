// The session: the LOGIN dialog, login in its order, logout.
#include "users/login.h"

#include "support/temp_directory.h"
#include "users/folder_recovery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/test_app.h"
#include "users/backups.h"
#include "users/login_dialog.h"
#include "users/user_registry.h"

namespace qiv {
namespace {

constexpr int kYourList = 134;

// Registered users with their directories, and the LOGIN dialog opened by
// its menu command.
struct LoginTest : ::testing::Test {
  void SetUp() override {
    // The last name has no line end, and it has to be listed all the same.
    EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "anna\r\nbob"));
    for (const char* name : {"anna", "bob"}) {
      putDirectory(t.dir + name);
      // The profile file is there but empty, which makes each user a fresh one. Tests that want no
      // request to fill it up call profile() first.
      EXPECT_TRUE(createIfMissing(file(name, "info.ASC")));
    }
  }
  std::string file(const std::string& user, const std::string& name) const {
    return t.dir + user + kPathSeparator + name;
  }
  void profile(const std::string& user, const std::string& info) { EXPECT_TRUE(writeFileAtomic(file(user, "info.ASC"), info)); }
  void open() {
    // Each opening starts with empty controls, so neither names nor a selection carry over from an
    // earlier dialog.
    dialogControls = MemoryControls();
    dialogControls.makeSorted(kUserListId);
    t.app.menuCommand(200);
    ASSERT_FALSE(t.shell.dialogs.empty());
    // The shell may still hold earlier dialogs, so the one just opened is taken from the end.
    dialog = t.shell.dialogs.back().get();  // the newest
    ASSERT_EQ(dialog->templateId(), IDD_LOGIN);
    dialog->init(dialogControls);
  }
  void choose(const std::string& name) {
    // A failed assertion leaves only this helper, so the steps of the calling test that follow
    // still run.
    ASSERT_TRUE(dialogControls.selectText(kUserListId, name));
    dialog->command(dialogControls, kUserListId, kSelectionChange);
  }
  void press(int id) { dialog->command(dialogControls, id, kButtonClicked); }
  void logInAs(const std::string& name) {
    open();
    choose(name);
    press(IDC_OK);
  }
  bool dialogOpen() const { return t.shell.openDialog(IDD_LOGIN) != nullptr; }

  TestApp t;
  MemoryControls dialogControls;
  // A borrowed pointer: the shell owns the dialog. It is set by open() and stays null until then,
  // so press() and choose() need open() first.
  DialogHandler* dialog = nullptr;
};

// The owner defaults to the dialog because most session messages are shown while the LOGIN dialog
// is open. Logout passes the main window instead.
PromptRecord sessionMessage(const std::string& text, PromptOwner owner = PromptOwner::Dialog) {
  return {text, "QIV calorie counter", PromptButtons::Ok, PromptIcon::Information, owner};
}

void expectPrompts(const std::vector<PromptRecord>& shown, const std::vector<PromptRecord>& expected) {
  // The counts are compared first and end the helper if they differ, which keeps the index below
  // within both lists.
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].text, expected[i].text);
    EXPECT_EQ(shown[i].caption, expected[i].caption);
    EXPECT_EQ(shown[i].buttons, expected[i].buttons);
    EXPECT_EQ(shown[i].icon, expected[i].icon);
    EXPECT_EQ(shown[i].owner, expected[i].owner);
  }
}

TEST_F(LoginTest, TheDialogListsTheRegisteredUsers) {
  open();
  EXPECT_EQ(dialogControls.items(kUserListId), (std::vector<std::string>{"anna", "bob"}));
  EXPECT_EQ(t.app.session.currentDialog, dialog);
}

TEST_F(LoginTest, AFreshUserIsAskedToFillUpTheProfileAndIsLoggedIn) {
  // The test starts from another screen so that the return to the start screen can be seen. The
  // log is cleared to leave only what the login causes.
  t.app.switchScreen(ScreenId::SCREEN_NUTRITIONS);
  t.shell.log.clear();
  logInAs("anna");

  expectPrompts(t.prompts.shown, {sessionMessage(kFillUpProfileMessage)});
  EXPECT_TRUE(t.app.loggedIn());
  EXPECT_EQ(t.app.session.userName, "anna");
  // Once somebody is logged in, command 200, which opens the LOGIN dialog, is disabled and the
  // commands for a user become available.
  EXPECT_FALSE(t.shell.menu[200]);
  EXPECT_TRUE(t.shell.menu[201]);
  EXPECT_TRUE(t.shell.menu[204]);
  EXPECT_TRUE(t.shell.menu[231]);
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
  EXPECT_TRUE(pathExists(file("anna", "bilans.ASC")));
  EXPECT_TRUE(pathExists(file("anna", "zapot.ASC")));
  // The main window is repainted while the dialog is still open, and the dialog is closed last.
  EXPECT_EQ(t.shell.log, (std::vector<std::string>{"open 10002", "repaintNow", "invalidate", "close 10002"}));
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  EXPECT_NE(t.lastPaint.findText("user: "), nullptr);
  EXPECT_NE(t.lastPaint.findText("anna"), nullptr);
}

// One profile file, the messages it leads to in their order, and the condition the program then
// holds in memory, which may differ from the one in the file.
struct ProfileCase {
  const char* info;
  std::vector<std::string> messages;
  const char* conditionInMemory;
};

class LoginProfileTest : public LoginTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(LoginProfileTest, MessagesComeInOrderAndAPregnantManHasNoConditionInMemory) {
  const ProfileCase& c = GetParam();
  profile("anna", c.info);
  logInAs("anna");
  EXPECT_EQ(t.prompts.texts(), c.messages);
  // The dialog is still open while the messages are shown, so each of them belongs to it.
  for (const PromptRecord& shown : t.prompts.shown) EXPECT_EQ(shown.owner, PromptOwner::Dialog);
  EXPECT_TRUE(t.app.loggedIn());
  EXPECT_EQ(t.app.profile.condition, c.conditionInMemory);
  // The limit of 1000 is well above the length of the profiles here, so the whole file is
  // compared.
  EXPECT_EQ(readFileStart(file("anna", "info.ASC"), 1000), c.info);  // the file is never changed
}

// The checks are independent of each other. In the third case the 0 in the second line asks for
// the profile to be filled up, and "men" with "pregnant" then adds the message on incorrect data
// and puts "0" in memory. A man with "suckling mother" passes without a message. "me" is not a
// known value and counts as not filled in.
INSTANTIATE_TEST_SUITE_P(
    Profiles, LoginProfileTest,
    ::testing::Values(ProfileCase{"34\r\n178\r\nwomen\r\nmedium\r\nnone", {}, "none"},
                      ProfileCase{"34\r\n178\r\nmen\r\nlow\r\npregnant", {kIncorrectDataMessage}, "0"},
                      ProfileCase{"34\r\n0\r\nmen\r\nlow\r\npregnant", {kFillUpProfileMessage, kIncorrectDataMessage}, "0"},
                      ProfileCase{"34\r\n178\r\nmen\r\nlow\r\nsuckling mother", {}, "suckling mother"},
                      ProfileCase{"34\r\n178\r\nwomen\r\n0\r\npregnant", {kFillUpProfileMessage}, "pregnant"},
                      ProfileCase{"0\r\n178\r\nwomen\r\nlow\r\nnone", {kFillUpProfileMessage}, "none"},
                      ProfileCase{"34\r\n178\r\nme\r\nlow\r\nnone", {kFillUpProfileMessage}, "none"}));

TEST_F(LoginTest, OkWithoutASelectedNameSaysThereAreNoUsers) {
  // With no registered names the list is empty, so OK finds nothing selected.
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), ""));
  open();
  t.shell.log.clear();
  press(IDC_OK);
  expectPrompts(t.prompts.shown, {sessionMessage(kNoUsersMessage)});
  EXPECT_FALSE(t.app.loggedIn());
  EXPECT_EQ(t.app.session.userName, "");
  EXPECT_TRUE(dialogOpen());
  // An empty log means that the refusal neither closed the dialog nor repainted the main window.
  EXPECT_TRUE(t.shell.log.empty());
}

TEST_F(LoginTest, ASelectionIsNoLoginAndCancelLeavesNobodyLoggedIn) {
  open();
  // Selecting a name must not change the session by itself. The name takes effect only with OK, so
  // the header still shows nobody and Cancel has nothing to undo.
  choose("bob");
  EXPECT_EQ(t.app.session.userName, "");
  EXPECT_NE(t.paint().findText("user: NONE"), nullptr);
  press(IDC_CANCEL);
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  EXPECT_EQ(t.app.session.userName, "");
  EXPECT_FALSE(t.app.loggedIn());
  EXPECT_TRUE(t.shell.menu[200]);
  EXPECT_TRUE(t.prompts.shown.empty());
}

TEST_F(LoginTest, ANameBreakingTheNameRulesIsRefused) {
  // Being listed in the file of users is not enough: the name is checked again at login, because
  // it becomes part of a path. "../anna" would lead out of the directory and CON is a reserved
  // device name on Windows.
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "../anna\r\nCON\r\nExport\r\n" + std::string(100, 'x')));
  for (const std::string& name :
       {std::string("../anna"), std::string("CON"), std::string("Export"), std::string(100, 'x')}) {
    // The prompts are cleared on each pass, so every name has to produce exactly one message of
    // its own.
    t.prompts.shown.clear();
    open();
    choose(name);
    press(IDC_OK);
    expectPrompts(t.prompts.shown, {sessionMessage(kBadUserNameMessage)});
    EXPECT_FALSE(t.app.loggedIn()) << name;
    EXPECT_EQ(t.app.session.userName, "");
    EXPECT_TRUE(dialogOpen());
    // The refusal leaves the dialog open, so it is cancelled before the next name opens another.
    press(IDC_CANCEL);
  }
  EXPECT_FALSE(pathExists(file("anna", "bilans.ASC")));
  EXPECT_FALSE(pathExists(file("anna", "zapot.ASC")));
}

TEST_F(LoginTest, LoginOnALaterDayStartsTheDayStoreAnew) {
  // The stored date is the day before the test's 5.2.2009. The login therefore keeps only the new
  // date in the balance and empties the list file, so yesterday's sums do not run into today.
  EXPECT_TRUE(writeFileAtomic(file("anna", "bilans.ASC"), "4.2.2009\r\n500.\r\n20.\r\n10.\r\n60."));
  EXPECT_TRUE(writeFileAtomic(file("anna", "z1.ASC"), "6."));
  logInAs("anna");
  EXPECT_EQ(readFileStart(file("anna", "bilans.ASC"), 1000), "5.2.2009");
  EXPECT_EQ(readFileStart(file("anna", "z1.ASC"), 1000), "");
}

TEST_F(LoginTest, AChangeACrashLeftIsSettledBeforeTheFilesAreReadOrBackedUp) {
  EXPECT_TRUE(writeFileAtomic(file("anna", "bilans.ASC"), "5.2.2009\r\n100."));
  // The staged copy together with a complete intent, ending in "end", is a change that was decided
  // but not carried out. The login finishes it, so the 200. replaces the 100.
  EXPECT_TRUE(writeFileAtomic(file("anna", "bilans.ASC.staged"), "5.2.2009\r\n200."));
  EXPECT_TRUE(writeFileAtomic(file("anna", kCommitIntentFile), "commit\r\nreplace bilans.ASC\r\nend\r\n"));
  // This is a write that broke off before its change was decided. It is dropped, and nothing of it
  // reaches z1.ASC.
  EXPECT_TRUE(writeFileAtomic(file("anna", "z1.ASC.new"), "half"));
  logInAs("anna");
  EXPECT_EQ(readFileStart(file("anna", "bilans.ASC"), 1000), "5.2.2009\r\n200.");
  const std::string backup = joinPath(joinPath(userBackupsDirectory(t.app.session, "anna"), "2009-02-05"), "anna");
  // The backup already holds the 200., which shows that the change is settled before the files are
  // copied.
  EXPECT_EQ(readFileStart(joinPath(backup, "bilans.ASC"), 1000), "5.2.2009\r\n200.");
  for (const std::string& directory : {t.dir + "anna", backup}) {
    std::vector<std::string> names;
    // Neither the user's directory nor the backup may keep working files of a commit. In a
    // restored backup they could be taken for a change still to be made.
    ASSERT_TRUE(fileSystem().listDirectory(directory, names));
    for (const std::string& name : names) EXPECT_FALSE(isCommitFile(name)) << directory << ": " << name;
  }
}

// A directory where the program keeps its record of a change was put there
// by somebody else: the login names it and says what to do, and goes on.
TEST_F(LoginTest, APlantedIntentIsNamedWithWhatToDo) {
  const std::string intent = file("anna", kCommitIntentFile);
  ASSERT_TRUE(makeDirectory(intent));
  logInAs("anna");
  EXPECT_TRUE(t.app.loggedIn());
  const std::vector<std::string> texts = t.prompts.texts();
  // The message is searched for rather than expected alone, because the empty profile of this user
  // brings a request to fill it up as well.
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      std::string(kFolderNotSettledMessage) + intent + " " + kNotMadeByProgram),
            texts.end());
  // The program leaves the directory in place, since it did not make it, and the user has to deal
  // with it.
  EXPECT_TRUE(isDirectory(intent));
}

// A file the login cannot read, or write, is told with what failed; the login
// goes on, and nothing else is said of it.
TEST_F(LoginTest, AFileTheLoginCannotReadOrWriteIsToldAndTheLoginGoesOn) {
  // A complete profile keeps the usual request away, so the one message expected for each case is
  // the one about the blocked file.
  profile("anna", "34\r\n178\r\nwomen\r\nmedium\r\nnone");
  const std::pair<const char*, std::string> cases[] = {
      {"info.ASC", std::string(kProfileNotReadMessage) + "info.ASC could not be read"},
      {"bilans.ASC", std::string(kDayNotStartedMessage) + "bilans.ASC could not be read"},
      {"zapot.ASC", std::string(kLimitsNotReadMessage) + "zapot.ASC could not be read"},
  };
  for (const auto& [blocked, told] : cases) {
    SCOPED_TRACE(blocked);
    const std::string path = file("anna", blocked);
    std::string kept;
    ASSERT_TRUE(readWholeFile(path, kept));
    // A file that does not exist is as good as a removed one here. What matters is that the name
    // is free for the directory.
    ASSERT_TRUE(removeFile(path) || !pathExists(path));
    ASSERT_TRUE(makeDirectory(path));  // there, but no file to read
    t.prompts.shown.clear();
    logInAs("anna");
    EXPECT_TRUE(t.app.loggedIn());
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{told});
    EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
    // The LOGIN dialog opens only while nobody is logged in, so the session has to end before the
    // next case.
    t.app.userSession.end();
    ASSERT_TRUE(removeDirectory(path));
    // The former content is put back so that the next case has only its own file blocked. An empty
    // file is left missing.
    if (!kept.empty()) {
      EXPECT_TRUE(writeFileAtomic(path, kept));
    }
  }
}

TEST_F(LoginTest, LoginLoadsTheUsersLimits) {
  // The first line switches the limits on, and the upper calorie limit is taken from the third,
  // 1800.
  EXPECT_TRUE(writeFileAtomic(file("anna", "zapot.ASC"), "1\r\n1500\r\n1800\r\n50\r\n60\r\n40\r\n60\r\n200\r\n250"));
  logInAs("anna");
  EXPECT_TRUE(t.app.limits.limitsActive);
  // 1800 is represented exactly in single precision, so comparing for equality is sound here.
  EXPECT_EQ(t.app.limits.kcalHigh, 1800.0f);
}

TEST_F(LoginTest, LogoutSaysGoodbyeAndTheHeaderShowsNobody) {
  // With a complete profile the login shows no message, so the goodbye is the only prompt in the
  // list.
  profile("anna", "34\r\n178\r\nwomen\r\nmedium\r\nnone");
  logInAs("anna");
  t.app.switchScreen(ScreenId::SCREEN_BMI);
  t.shell.log.clear();

  t.app.menuCommand(201);

  expectPrompts(t.prompts.shown, {sessionMessage(kByeMessage, PromptOwner::MainWindow)});
  EXPECT_FALSE(t.app.loggedIn());
  EXPECT_EQ(t.app.session.userName, "");
  EXPECT_TRUE(t.shell.menu[200]);
  // The commands that need a user are disabled again, while the one that opens the LOGIN dialog
  // comes back.
  for (int id : {201, 204, 210, 221, 231, 232, 233, 270}) EXPECT_FALSE(t.shell.menu[id]) << id;
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
  EXPECT_EQ(t.shell.log, (std::vector<std::string>{"repaintNow", "invalidate"}));
  EXPECT_EQ(t.paint().findText("anna"), nullptr);
  EXPECT_NE(t.paint().findText("user: NONE"), nullptr);
  EXPECT_EQ(t.app.profile.age, "34");  // kept until the next login
}

TEST_F(LoginTest, LogoutClosesTheProfileDialog) {
  logInAs("anna");
  t.app.menuCommand(204);
  ASSERT_NE(t.shell.openDialog(10003), nullptr);
  t.shell.log.clear();
  t.app.menuCommand(201);
  EXPECT_EQ(t.shell.openDialog(10003), nullptr);
  // Closing the dialog comes first in the log, ahead of any repainting, so no profile dialog
  // remains for a user who has left.
  EXPECT_EQ(t.shell.log.front(), "close 10003");
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
}

TEST_F(LoginTest, TheLoginDialogOpensOnlyWhileLoggedOut) {
  logInAs("anna");
  t.app.menuCommand(200);
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(t.app.session.userName, "anna");
}

TEST_F(LoginTest, ASecondLoginDialogLeftOpenSwitchesNobody) {
  open();
  // The controls are copied because open() replaces those of the fixture. The first dialog goes on
  // working with its own copy and the second with the new ones.
  MemoryControls firstControls = dialogControls;
  DialogHandler* first = dialog;
  open();
  choose("bob");
  ASSERT_TRUE(firstControls.selectText(kUserListId, "anna"));
  first->command(firstControls, kUserListId, kSelectionChange);
  // The older dialog logs anna in while the newer one is still open with bob selected.
  first->command(firstControls, IDC_OK, kButtonClicked);
  ASSERT_EQ(t.app.session.userName, "anna");
  t.prompts.shown.clear();
  // This is OK in the second dialog. The state is checked when the button is pressed and not only
  // when the dialog opens, so it closes without a message and anna stays logged in.
  press(IDC_OK);
  EXPECT_EQ(t.app.session.userName, "anna");
  EXPECT_TRUE(t.prompts.shown.empty());
  EXPECT_FALSE(dialogOpen());
}

TEST_F(LoginTest, LoggingOutAndInAsAnotherUserLeavesTheComposerEmpty) {
  logInAs("anna");
  // The list, the sum shown and the sum in memory are filled directly, without using the composer.
  // All three must be reset, or the next user would add to somebody else's portions.
  t.controls.addItem(kYourList, "plums, frozen 150 g");
  t.controls.setText(137, "75.");
  t.app.composer.kcal = 75;
  t.app.menuCommand(201);
  logInAs("bob");
  EXPECT_EQ(t.app.session.userName, "bob");
  EXPECT_TRUE(t.controls.items(kYourList).empty());
  EXPECT_EQ(t.controls.text(137, 100), "0");
  EXPECT_EQ(t.app.composer.kcal, 0.0f);
}

}  // namespace
}  // namespace qiv

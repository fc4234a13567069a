// The user registry: the name rules, users.ASC, the users' directories and
// the ADD/REMOVE USER dialog.
#include "users/user_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/faulty_file_system.h"
#include "support/native_path.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "users/login.h"
#include "users/users_dialog.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;

// The files that go with a user who is removed. They are not in sorted order, so a test sorts a
// copy before comparing it with entries.
const std::vector<std::string> kThirteen = {"waga.ASC",   "zjadlik.ASC", "info.ASC",  "zestaw.ASC",   "whr.ASC",
                                            "cwiczenia.ASC", "zapot.ASC", "bilans.ASC", "z1.ASC", "z2.ASC",
                                            "wykwag.txt", "wykoda.txt", "erg.txt"};
// The files that adding a user creates, all of them among the thirteen above. Keep this list
// sorted, since it is compared directly with the sorted result of entries.
const std::vector<std::string> kEight = {"cwiczenia.ASC", "info.ASC",   "waga.ASC",  "whr.ASC",
                                         "wykoda.txt",    "wykwag.txt", "zestaw.ASC", "zjadlik.ASC"};

// The entries of a directory, sorted.
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  // With an error code, a directory that is missing gives an empty list instead of an exception.
  // An empty result therefore does not tell a missing directory from an empty one.
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(toNativePath(dir), ignored))
    names.push_back(fromNativePath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// The limit of 65536 bytes has to stay above the longest file compared here, the list with 5000
// further users, which takes about 49000 bytes.
std::string contents(const std::string& path) { return readFileStart(path, 1 << 16); }

// The application with the ADD/REMOVE USER dialog opened by its menu command.
struct UsersDialogTest : ::testing::Test {
  void open() {
    dialogControls = MemoryControls();
    dialogControls.makeSorted(kUserListId);
    t.app.menuCommand(202);
    ASSERT_FALSE(t.shell.dialogs.empty());
    dialog = t.shell.dialogs.back().get();  // the newest
    ASSERT_EQ(dialog->templateId(), IDD_USERS);
    dialog->init(dialogControls);
  }
  // Two dialogs at once: one put aside, then a second one, the current.
  void openTwo() {
    open();
    other = dialog;
    otherControls = dialogControls;
    open();
  }
  void switchDialogs() {
    std::swap(dialog, other);
    std::swap(dialogControls, otherControls);
  }
  void type(const std::string& name) { dialogControls.setText(kUserNameEditId, name); }
  void choose(const std::string& name) {
    ASSERT_TRUE(dialogControls.selectText(kUserListId, name));
    dialog->command(dialogControls, kUserListId, kSelectionChange);
  }
  void press(int id) { dialog->command(dialogControls, id, kButtonClicked); }
  void add(const std::string& name) {
    type(name);
    press(IDC_ADD_USER);
  }
  void removeTyped(const std::string& name, PromptAnswer answer) {
    t.prompts.answers.push_back(answer);
    type(name);
    press(IDC_REMOVE_USER);
  }
  std::string dir(const std::string& name) const { return t.dir + name; }
  std::vector<std::string> list() const { return dialogControls.items(kUserListId); }

  TestApp t;
  MemoryControls dialogControls;
  DialogHandler* dialog = nullptr;
  MemoryControls otherControls;  // of the dialog put aside
  DialogHandler* other = nullptr;
};

// ---- the name rules ----

struct NameCase {
  std::string name;
  // One message for each refusal, in the order shown. A name with two forbidden signs has the same
  // message twice.
  std::vector<std::string> messages;  // none: accepted
};

// The test framework prints the parameter of a failing case with this operator, and finds it
// because it stands in the namespace of NameCase.
std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << '"' << c.name << '"'; }

std::vector<std::string> times(int n, const char* message) { return std::vector<std::string>(n, message); }

class NameRulesTest : public UsersDialogTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameRulesTest, AddShowsEachRefusalAndCreatesNothingForARefusedName) {
  const NameCase& c = GetParam();
  EXPECT_EQ(nameRuleMessages(c.name, t.app.dataFiles), c.messages);

  open();
  add(c.name);
  EXPECT_EQ(t.prompts.texts(), c.messages);
  for (const PromptRecord& shown : t.prompts.shown) {
    EXPECT_EQ(shown.caption, "ERROR!");
    EXPECT_EQ(shown.buttons, PromptButtons::Ok);
    EXPECT_EQ(shown.icon, PromptIcon::None);
    EXPECT_EQ(shown.owner, PromptOwner::None);
  }
  if (c.messages.empty()) {
    EXPECT_EQ(list(), std::vector<std::string>{c.name});
    EXPECT_EQ(entries(dir(c.name)), kEight);
    EXPECT_EQ(dialogControls.text(kUserNameEditId, 200), "");
  } else {
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(entries(t.dir).empty());
    EXPECT_EQ(dialogControls.text(kUserNameEditId, 200), c.name);  // left for the user to mend
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameRulesTest,
    ::testing::Values(NameCase{"anna", {}}, NameCase{"Ann_Smith2", {}}, NameCase{std::string(99, 'x'), {}},
                      NameCase{"\xA3ukasz", {}},  // Polish capital L with stroke
                      NameCase{"COM10", {}}, NameCase{"console", {}},
                      NameCase{"", {kEmptyNameMessage}},
                      NameCase{"Ann Smith", times(1, kForbiddenSignsMessage)},
                      NameCase{"a.b-c", times(2, kForbiddenSignsMessage)},
                      NameCase{"../x", times(3, kForbiddenSignsMessage)},
                      NameCase{"C:\\Windows", times(2, kForbiddenSignsMessage)},
                      NameCase{"who?", times(1, kForbiddenSignsMessage)},
                      NameCase{"tab\there", times(1, kForbiddenSignsMessage)},
                      NameCase{"line\r\nend", times(2, kForbiddenSignsMessage)},
                      NameCase{std::string("nul\0l", 5), times(1, kForbiddenSignsMessage)},
                      NameCase{std::string(100, 'x'), {kNameTooLongMessage}},
                      NameCase{"CON", {kDeviceNameMessage}}, NameCase{"prn", {kDeviceNameMessage}},
                      NameCase{"Aux", {kDeviceNameMessage}}, NameCase{"nUl", {kDeviceNameMessage}},
                      NameCase{"com1", {kDeviceNameMessage}}, NameCase{"COM9", {kDeviceNameMessage}},
                      NameCase{"lpt1", {kDeviceNameMessage}}, NameCase{"LPT9", {kDeviceNameMessage}},
                      NameCase{"COM0", {kDeviceNameMessage}}, NameCase{"lpt0", {kDeviceNameMessage}},
                      // The program's own folders in the working directory.
                      NameCase{"backups", {kDeviceNameMessage}}, NameCase{"BACKUPS", {kDeviceNameMessage}},
                      NameCase{"Export", {kDeviceNameMessage}}, NameCase{"eXpOrT", {kDeviceNameMessage}},
                      NameCase{"users.ASC", times(1, kForbiddenSignsMessage)},
                      NameCase{"backup", {}}, NameCase{"exports", {}}));

// Whatever the program makes in the working directory beside the users'
// directories is a name no user can get.
TEST_F(UsersDialogTest, NoUserCanBeNamedAsAnythingTheProgramMakesInTheWorkingDirectory) {
  open();
  add("anna");
  press(IDC_OK);
  ASSERT_TRUE(t.app.userSession.login("anna"));  // the daily backup
  t.prompts.answers = {PromptAnswer::No};
  t.app.menuCommand(IDM_EXPORT_CSV);
  const std::vector<std::string> made = entries(t.dir);
  ASSERT_EQ(made, (std::vector<std::string>{"anna", "backups", "export", "users.ASC"}));
  for (const std::string& entry : made) {
    if (entry == "anna") continue;
    EXPECT_FALSE(nameRuleMessages(entry, t.app.dataFiles).empty()) << entry;
  }
}

// ---- users.ASC ----

TEST_F(UsersDialogTest, AFinalLineEndGivesAnExtraEmptyEntry) {
  // Splitting at the line ends leaves an empty piece after the last one, and that piece is listed
  // like a name.
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "bob\r\nanna\r\n"));
  open();
  EXPECT_EQ(list(), (std::vector<std::string>{"", "anna", "bob"}));  // the sorted list puts it first
}

// The lines that end within the first 1000 bytes are listed; the one the
// limit cuts is no name.
TEST_F(UsersDialogTest, OnlyTheLinesEndingWithinTheFirstThousandBytesAreListed) {
  struct Case {
    std::string file;
    std::vector<std::string> listed;
  };
  // A name counts if its last byte is within the first 1000 and the line ends there. In the second
  // case 995 + 2 + 3 makes bob end exactly at byte 1000, so he is listed although his line end is
  // not read. 1000 letters followed by a line end pass too, while the 1001 letters are cut and
  // give nothing.
  const Case cases[] = {
      {std::string(998, 'a') + "\r\nbob", {std::string(998, 'a')}},
      {std::string(995, 'a') + "\r\nbob\r\ncarl", {std::string(995, 'a'), "bob"}},
      {std::string(999, 'a') + "\r\nbob", {std::string(999, 'a')}},
      {std::string(1000, 'a') + "\r\nbob", {std::string(1000, 'a')}},
      {std::string(1001, 'a'), {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), c.file));
    MemoryControls listed;
    listed.makeSorted(kUserListId);
    t.app.menuCommand(IDM_USERS);
    // The dialogs of the earlier rounds are still open, so the newest is taken from the end and
    // given controls of its own.
    t.shell.dialogs.back()->init(listed);
    EXPECT_EQ(listed.items(kUserListId), c.listed) << c.file.size() << " bytes";
  }
}

TEST_F(UsersDialogTest, MissingOrEmptyRegistryGivesAnEmptyList) {
  open();
  EXPECT_TRUE(list().empty());
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), ""));
  MemoryControls again;
  // init reads the file again, so the same dialog can be given fresh controls for the second half
  // of the test.
  dialog->init(again);
  EXPECT_TRUE(again.items(kUserListId).empty());
}

TEST_F(UsersDialogTest, OkWritesTheNamesWithCrLfBetweenAndNoneAfterTheLast) {
  open();
  for (const char* name : {"carl", "anna", "bob"}) add(name);
  press(IDC_OK);
  // The names come out in the order of the sorted list, not in that of their adding.
  EXPECT_EQ(contents(t.path("users.ASC")), "anna\r\nbob\r\ncarl");
  EXPECT_EQ(t.shell.openDialog(IDD_USERS), nullptr);
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  // The list is written under this name first, and nothing of it may remain after a successful
  // save.
  EXPECT_FALSE(pathExists(t.path("users.ASC.new")));
}

TEST_F(UsersDialogTest, AddThenCancelKeepsTheDirectoryButNotTheName) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "bob"));
  open();
  // ADD creates the directory and its files at once, whereas the name waits for OK. Cancel drops
  // the name and does not undo the directory.
  add("anna");
  press(IDC_CANCEL);
  EXPECT_EQ(entries(dir("anna")), kEight);
  for (const std::string& file : kEight) EXPECT_EQ(contents(dir("anna") + kPathSeparator + file), "") << file;
  EXPECT_EQ(contents(t.path("users.ASC")), "bob");
  EXPECT_EQ(t.shell.openDialog(IDD_USERS), nullptr);
}

// ---- OK writes only what changed, to users.ASC as it is then ----

// A new name goes where the list box puts it. The list box sorts as Windows
// compares texts in the user's language (_x, abc, Lukasz with a Polish L, Ola, zofia),
// which no order of bytes gives: an unsorted list stands in for it here.
TEST_F(UsersDialogTest, OkPutsEachNewNameWhereTheListShowsIt) {
  struct Case {
    const char* what;
    bool sorted;
    std::string before;  // users.ASC
    std::vector<std::string> added;
    std::string after;
  };
  const Case cases[] = {
      {"a sorted list", true, "", {"zofia", "\xA3ukasz", "_x", "abc", "Ola"}, "_x\r\nabc\r\nOla\r\nzofia\r\n\xA3ukasz"},
      {"a list in another order", false, "", {"zofia", "\xA3ukasz", "_x", "abc", "Ola"},
       "zofia\r\n\xA3ukasz\r\n_x\r\nabc\r\nOla"},
      {"beside the names there", false, "anna\r\ncarl", {"\xA3ukasz", "_x", "bob"},
       "anna\r\ncarl\r\n\xA3ukasz\r\n_x\r\nbob"},
      // Lines out of order keep their places; the empty entry a final line end
      // gives is listed first and places nothing.
      {"among lines out of order", true, "bob\r\nanna\r\n", {"_x", "ben"}, "bob\r\n_x\r\nanna\r\nben\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), c.before));
    open();
    if (!c.sorted) dialogControls.at(kUserListId).sorted = false;
    for (const std::string& name : c.added) add(name);
    press(IDC_OK);
    ASSERT_EQ(t.shell.openDialog(IDD_USERS), nullptr);
    EXPECT_EQ(contents(t.path("users.ASC")), c.after);
  }
}

// The lines another dialog wrote meanwhile stay where they are; a new name
// goes beside the names this dialog lists.
TEST_F(UsersDialogTest, OkPlacesANewNameByTheListBesideLinesItNeverShowed) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "anna\r\ncarl"));
  openTwo();
  add("zed");
  add("_y");
  press(IDC_OK);
  ASSERT_EQ(contents(t.path("users.ASC")), "_y\r\nanna\r\ncarl\r\nzed");
  switchDialogs();
  dialogControls.at(kUserListId).sorted = false;
  add("bob");  // listed last, after carl
  press(IDC_OK);
  EXPECT_EQ(contents(t.path("users.ASC")), "_y\r\nanna\r\ncarl\r\nbob\r\nzed");
}

// Far longer than the 1000 bytes read, a name cut by the limit, a line with a
// zero byte (listed up to it, as a list box takes it).
const std::string kUnreadTail = [] {
  std::string tail;
  // About 49000 bytes of names, so the end of the read limit falls within them. The last name has
  // no line end, which a rewrite has to leave so.
  for (int i = 0; i < 5000; ++i) tail += "user" + std::to_string(i) + "\r\n";
  return tail + "zoe";
}();
// The length is given because the bare literal would end at the zero byte and leave just "b".
const std::string kZeroByteLine("b\0inary", 8);

TEST_F(UsersDialogTest, OkKeepsEveryLineItDidNotReadAsItStands) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "anna\r\n" + kZeroByteLine + "\r\nbob\r\n" + kUnreadTail));
  open();
  EXPECT_EQ(list()[1], "b");
  removeTyped("bob", PromptAnswer::Yes);
  press(IDC_OK);
  EXPECT_EQ(t.shell.openDialog(IDD_USERS), nullptr);
  // Only the line of bob is gone. The names past the limit and the bytes after the zero byte were
  // not in the list, so a save made from the list would have lost them.
  EXPECT_EQ(contents(t.path("users.ASC")), "anna\r\n" + kZeroByteLine + "\r\n" + kUnreadTail);
}

TEST_F(UsersDialogTest, OkAddsAndRemovesBesideALineWithAZeroByte) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "anna\r\n" + kZeroByteLine + "\r\ncarl"));
  open();
  add("bert");
  press(IDC_OK);
  // The new name goes in at its sorted place between the existing lines, and the line with the
  // zero byte keeps its full text although the list shows only "b".
  EXPECT_EQ(contents(t.path("users.ASC")), "anna\r\n" + kZeroByteLine + "\r\nbert\r\ncarl");
  // The entry it shows removes the line.
  open();
  // The line is matched by what the list shows of it, so typing "b" takes out the whole line with
  // its hidden part.
  removeTyped("b", PromptAnswer::Yes);
  press(IDC_OK);
  EXPECT_EQ(contents(t.path("users.ASC")), "anna\r\nbert\r\ncarl");
}

TEST_F(UsersDialogTest, OkWithoutAChangeWritesNothing) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "bob\r\nanna\r\n"));  // by hand: unsorted, a final line end
  open();
  add("carl");
  removeTyped("carl", PromptAnswer::Yes);  // added and removed again
  // No failure is set, so this one serves only to count calls. It is in place for the press alone,
  // which keeps the writes of the setup out of the count.
  FaultyFileSystem faulty;
  {
    ScopedFileSystem use(faulty);
    press(IDC_OK);
  }
  EXPECT_EQ(faulty.calls(FileCall::Write), 0);
  EXPECT_EQ(faulty.calls(FileCall::Replace), 0);
  // The order and the final line end show that the file was not put into the form a save would
  // give it.
  EXPECT_EQ(contents(t.path("users.ASC")), "bob\r\nanna\r\n");
  EXPECT_EQ(t.shell.openDialog(IDD_USERS), nullptr);
}

// Two dialogs of User > Add/Remove... at once: each OK brings its own additions and
// removals to the list as the other left it.
TEST_F(UsersDialogTest, TwoDialogsAtOnceKeepEachOthersChanges) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "carl\r\ndora"));
  openTwo();
  ASSERT_NE(dialog, other);
  add("bob");
  add("eve");
  removeTyped("dora", PromptAnswer::Yes);
  switchDialogs();
  add("anna");
  add("Eve");
  removeTyped("carl", PromptAnswer::Yes);
  press(IDC_OK);
  EXPECT_EQ(contents(t.path("users.ASC")), "anna\r\ndora\r\nEve");
  switchDialogs();
  press(IDC_OK);  // its list still shows carl and no anna; Eve is there already
  EXPECT_EQ(contents(t.path("users.ASC")), "anna\r\nbob\r\nEve");
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>(2, "Delete user??"));
}

TEST_F(UsersDialogTest, AnOkThatWouldPutANamePastTheThousandthByteIsRefused) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), std::string(990, 'a')));
  openTwo();
  add("carl");  // 990 + 2 + 4 bytes: fits beside what this dialog was shown
  switchDialogs();
  add("bobby");
  press(IDC_OK);
  const std::string saved = std::string(990, 'a') + "\r\nbobby";
  ASSERT_EQ(contents(t.path("users.ASC")), saved);
  switchDialogs();
  press(IDC_OK);  // beside bobby, carl would end past the 1000th byte
  ASSERT_EQ(t.prompts.texts(), std::vector<std::string>{std::string(kListNotSavedMessage) +
                                                         "\nusers.ASC would be too long to be read back whole"});
  EXPECT_EQ(t.prompts.shown[0].caption, "ERROR!");
  EXPECT_EQ(contents(t.path("users.ASC")), saved);
  EXPECT_EQ(t.shell.openDialog(IDD_USERS), dialog) << "the refused dialog closed";
}

// ---- adding ----

TEST_F(UsersDialogTest, ANameAlreadyListedIsRefusedWhateverItsCase) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), "Anna\r\n\xA3ukasz"));
  open();
  add("aNNA");
  // The two bytes are the capital and the small form of one letter in the Windows-1250 code page,
  // so the comparison has to fold more than A to Z.
  add("\xB3UKASZ");  // small l with stroke
  EXPECT_EQ(t.prompts.texts(), times(2, kUserExistsMessage));
  EXPECT_EQ(list(), (std::vector<std::string>{"Anna", "\xA3ukasz"}));
  // The refusal comes before any directory is made.
  EXPECT_EQ(entries(t.dir), std::vector<std::string>{"users.ASC"});
}

TEST_F(UsersDialogTest, AddingKeepsTheFilesOfAnExistingDirectory) {
  putDirectory(dir("anna"));
  EXPECT_TRUE(writeFileAtomic(dir("anna") + kPathSeparator + "waga.ASC", "5.2.2009;70;"));
  open();
  add("anna");
  EXPECT_EQ(list(), std::vector<std::string>{"anna"});
  EXPECT_EQ(contents(dir("anna") + kPathSeparator + "waga.ASC"), "5.2.2009;70;");
  EXPECT_EQ(entries(dir("anna")), kEight);
}

// A users.ASC that is there but cannot be read: both dialogs that list the
// users say so when they open, and show an empty list.
TEST_F(UsersDialogTest, AUserListThatCannotBeReadIsToldByTheDialogsThatShowIt) {
  // A directory under this name exists but cannot be read as a file, which differs from a registry
  // that is missing and simply gives an empty list.
  ASSERT_TRUE(makeDirectory(t.path("users.ASC")));
  for (int command : {202, 200}) {
    // Adds the command to a failure message, since both commands run through the same checks.
    SCOPED_TRACE(command);
    t.prompts.shown.clear();
    MemoryControls controls;
    t.app.menuCommand(command);
    t.shell.dialogs.back()->init(controls);
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{std::string(kListNotReadMessage) + "\nusers.ASC could not be read"});
    EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
    EXPECT_TRUE(controls.items(kUserListId).empty());
  }
}

TEST_F(UsersDialogTest, ADirectoryThatCannotBeCreatedIsReportedAndTheNameNotAdded) {
  // The file takes the name the directory would need, so the directory cannot be made.
  EXPECT_TRUE(writeFileAtomic(dir("anna"), "a file where the directory would go"));
  open();
  add("anna");
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{std::string(kNoDirectoryMessage) + "\nanna could not be created"});
  EXPECT_EQ(t.prompts.shown[0].caption, "ERROR!");
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(dialogControls.text(kUserNameEditId, 200), "anna");
}

TEST_F(UsersDialogTest, ANameThatWouldNotBeReadBackFromUsersAscIsRefused) {
  EXPECT_TRUE(writeFileAtomic(t.path("users.ASC"), std::string(990, 'a')));
  open();
  // With bobby the list takes 990 + 2 + 5 = 997 bytes. Charlie would end at 997 + 2 + 7 = 1006,
  // past what is read back, so he is refused at once and gets no directory.
  add("bobby");    // 990 + 2 + 5 bytes: still read back whole
  add("charlie");  // would pass the thousandth byte
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kUserListFullMessage});
  EXPECT_EQ(list(), (std::vector<std::string>{std::string(990, 'a'), "bobby"}));
  EXPECT_FALSE(pathExists(dir("charlie")));
}

// A kill during an add leaves the folder of a name users.ASC does not list,
// which the start leaves alone: adding the name again settles it first.
TEST_F(UsersDialogTest, AddingANameAgainSettlesWhatAnEarlierAddLeft) {
  const std::string bob = dir("bob");
  ASSERT_TRUE(makeDirectory(bob));
  const auto in = [&](const char* name) { return joinPath(bob, name); };
  EXPECT_TRUE(writeFileAtomic(in("waga.ASC"), ""));
  EXPECT_TRUE(writeFileAtomic(in("waga.ASC.staged"), "staged before a kill"));  // the add stages no waga.ASC
  EXPECT_TRUE(writeFileAtomic(in("info.ASC.staged"), ""));
  EXPECT_TRUE(writeFileAtomic(in("zestaw.ASC.staged"), "left by hand"));
  EXPECT_TRUE(writeFileAtomic(in(kCommitIntentFile), "commit\r\nreplace info.ASC\r\nend\r\n"));
  open();
  add("bob");
  EXPECT_EQ(entries(bob), kEight);
}

// ---- removing ----

// The registry itself shows nothing: it hands its refusals, what it left
// alone and a change completed later to the dialog, and touches no file when
// it refuses.
TEST_F(UsersDialogTest, TheRegistryReturnsWhatItRefusesForTheDialogToTell) {
  const DataFileNames& files = t.app.dataFiles;
  const UserListChange forbidden = addUser(t.app.session, files, {}, "a b+c");
  EXPECT_FALSE(forbidden.made);
  EXPECT_EQ(forbidden.errors, times(2, kForbiddenSignsMessage));
  const UserListChange listed = addUser(t.app.session, files, {"ANNA"}, "anna");
  EXPECT_FALSE(listed.made);
  EXPECT_EQ(listed.errors, std::vector<std::string>{kUserExistsMessage});
  EXPECT_TRUE(entries(t.dir).empty());
  EXPECT_TRUE(t.prompts.shown.empty());

  const UserListChange added = addUser(t.app.session, files, {"bob"}, "anna");
  EXPECT_TRUE(added.made);
  EXPECT_TRUE(added.errors.empty());
  EXPECT_TRUE(added.completedLater.empty());
  EXPECT_EQ(entries(dir("anna")).size(), files.newUserFiles.size());
  const UserListChange removed = removeUser(t.app.session, files, "anna");
  EXPECT_TRUE(removed.made);
  EXPECT_TRUE(removed.errors.empty());
  EXPECT_FALSE(pathExists(dir("anna")));
  EXPECT_TRUE(t.prompts.shown.empty());
}

struct RemovalTest : UsersDialogTest {
  // Leaves anna with all thirteen files, each holding "data", and bob with the eight empty ones.
  // OK is not pressed, so users.ASC does not exist and the two names stand only in the list of
  // this dialog.
  void SetUp() override {
    open();
    add("anna");
    add("bob");
    for (const std::string& file : kThirteen) EXPECT_TRUE(writeFileAtomic(annaFile(file), "data"));
  }
  std::string annaFile(const std::string& file) const { return dir("anna") + kPathSeparator + file; }
};

TEST_F(RemovalTest, YesDeletesTheThirteenFilesAndTheDirectory) {
  choose("anna");
  EXPECT_EQ(dialogControls.text(kUserNameEditId, 200), "anna");
  t.prompts.answers.push_back(PromptAnswer::Yes);
  press(IDC_REMOVE_USER);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, "Delete user??");
  EXPECT_EQ(t.prompts.shown[0].caption, "CAUTION");
  EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(t.prompts.shown[0].icon, PromptIcon::Question);
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::None);
  // The directory can go only because all thirteen files went before it.
  EXPECT_FALSE(pathExists(dir("anna")));
  EXPECT_EQ(list(), std::vector<std::string>{"bob"});
  EXPECT_EQ(dialogControls.text(kUserNameEditId, 200), "");
  EXPECT_EQ(entries(dir("bob")), kEight);
}

TEST_F(RemovalTest, ADirectoryHoldingOtherFilesStaysAndTheNameLeavesTheList) {
  // A file the program does not know is left alone, and it keeps the directory in place. The user
  // counts as removed all the same.
  EXPECT_TRUE(writeFileAtomic(annaFile("notes.txt"), "mine"));
  choose("anna");
  t.prompts.answers.push_back(PromptAnswer::Yes);
  press(IDC_REMOVE_USER);
  EXPECT_EQ(entries(dir("anna")), std::vector<std::string>{"notes.txt"});
  EXPECT_EQ(list(), std::vector<std::string>{"bob"});
}

// A kill during a change leaves its temporary files, which are the user's too.
TEST_F(RemovalTest, TheFilesOfAChangeThatNeverFinishedGoWithTheUser) {
  // A leftover of each kind: a new text not yet in place, a staged file, and the intent file
  // listing what to replace. If removal missed one of them, the directory would not be empty and
  // would stay.
  EXPECT_TRUE(writeFileAtomic(annaFile("bilans.ASC.new"), "half"));
  EXPECT_TRUE(writeFileAtomic(annaFile("z1.ASC.staged"), "1."));
  EXPECT_TRUE(writeFileAtomic(annaFile(kCommitIntentFile), "commit\r\nreplace z1.ASC\r\nend\r\n"));
  choose("anna");
  t.prompts.answers.push_back(PromptAnswer::Yes);
  press(IDC_REMOVE_USER);
  EXPECT_FALSE(pathExists(dir("anna")));
  EXPECT_EQ(list(), std::vector<std::string>{"bob"});
}

// Entries the program never made, though they end like its temporary files
// (a file of the user's own, a directory, a name that does not convert):
// they stay, so the folder stays, and the name leaves the list all the same.
TEST_F(RemovalTest, EntriesOfSomebodyElsesStayWithTheFolderAndTheUserIsRemoved) {
  EXPECT_TRUE(writeFileAtomic(annaFile("notes.new"), "mine"));
  EXPECT_TRUE(writeFileAtomic(annaFile("\xD0\xB6.new"), "zhe"));
  ASSERT_TRUE(makeDirectory(annaFile("old.new")));
  ASSERT_TRUE(makeDirectory(annaFile("waga.ASC.new")));
  choose("anna");
  t.prompts.answers.push_back(PromptAnswer::Yes);
  press(IDC_REMOVE_USER);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{"Delete user??"});
  std::vector<std::string> left = entries(dir("anna"));
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"notes.new", "old.new", "waga.ASC.new", "\xD0\xB6.new"}));
  EXPECT_EQ(list(), std::vector<std::string>{"bob"});
}

// A record of a change that stands on a directory: the removal names what is
// in the way and what to do, and keeps every file.
TEST_F(RemovalTest, AStagedDirectoryUnderARecordIsNamedAndKeepsTheUser) {
  EXPECT_TRUE(writeFileAtomic(annaFile(kCommitIntentFile), "commit\r\nreplace waga.ASC\r\nend\r\n"));
  ASSERT_TRUE(makeDirectory(annaFile("waga.ASC.staged")));
  choose("anna");
  t.prompts.answers.push_back(PromptAnswer::Yes);
  press(IDC_REMOVE_USER);
  EXPECT_EQ(t.prompts.texts(), (std::vector<std::string>{"Delete user??", std::string(kFilesNotRemovedMessage) +
                                                                            "\nwaga.ASC.staged " + kNotMadeByProgram}));
  EXPECT_EQ(readFileStart(annaFile("waga.ASC"), 100), "data");
  EXPECT_EQ(list(), (std::vector<std::string>{"anna", "bob"}));
}

TEST_F(RemovalTest, AUserWhoseFilesCannotBeDeletedKeepsThemAllStaysListedAndIsTold) {
  choose("anna");
  t.prompts.answers.push_back(PromptAnswer::Yes);
  FaultyFileSystem faulty;
  // The third remove call fails, in the middle of the deletion. The removal must then leave the
  // user whole, with every file still under its name, rather than half deleted.
  faulty.failCall(FileCall::Remove, 3);
  {
    // The failing file system is in force only for this press. The second attempt below runs on
    // the real one and can finish.
    ScopedFileSystem use(faulty);
    press(IDC_REMOVE_USER);
  }
  EXPECT_EQ(t.prompts.texts(), (std::vector<std::string>{"Delete user??", std::string(kFilesNotRemovedMessage) +
                                                                               "\nzjadlik.ASC could not be removed"}));
  std::vector<std::string> all = kThirteen;
  std::sort(all.begin(), all.end());
  EXPECT_EQ(entries(dir("anna")), all);
  EXPECT_EQ(list(), (std::vector<std::string>{"anna", "bob"}));
  // Tried again, the removal ends.
  t.prompts.answers.push_back(PromptAnswer::Yes);
  // Works from the state the failed attempt left, so that state must be one from which a removal
  // can start again.
  press(IDC_REMOVE_USER);
  EXPECT_FALSE(pathExists(dir("anna")));
  EXPECT_EQ(list(), std::vector<std::string>{"bob"});
}

TEST_F(RemovalTest, NoTouchesNothing) {
  choose("anna");
  press(IDC_REMOVE_USER);  // the script answers No
  EXPECT_EQ(entries(dir("anna")).size(), 13u);
  EXPECT_EQ(list(), (std::vector<std::string>{"anna", "bob"}));
  EXPECT_EQ(dialogControls.text(kUserNameEditId, 200), "anna");
}

TEST_F(RemovalTest, TheEntryOfTheTypedNameLeavesTheListNotTheSelectedOne) {
  // Selecting bob puts his name into the edit field, and removeTyped then writes anna over it
  // while the selection stays on bob. Both the entry and the files must follow the typed name.
  choose("bob");
  removeTyped("anna", PromptAnswer::Yes);
  EXPECT_EQ(list(), std::vector<std::string>{"bob"});
  EXPECT_FALSE(pathExists(dir("anna")));
  EXPECT_EQ(entries(dir("bob")), kEight);
}

TEST_F(RemovalTest, RemovalIsDoneAtOnceWhateverButtonClosesTheDialog) {
  removeTyped("anna", PromptAnswer::Yes);
  press(IDC_CANCEL);
  EXPECT_FALSE(pathExists(dir("anna")));
  // The names were not saved before, and Cancel does not save either. The directory is gone
  // regardless, since its removal does not wait for OK.
  EXPECT_FALSE(pathExists(t.path("users.ASC")));
}

TEST_F(RemovalTest, ANameBreakingTheRulesLeavesTheListButTouchesNoFile) {
  // A name that climbs out of the working directory and back into it, to a
  // directory standing in for somebody else's files.
  const std::string base = fromNativePath(toNativePath(t.dir).parent_path().filename());
  const std::string climbing = "../" + base + "/anna";
  EXPECT_TRUE(writeFileAtomic(t.path("waga.ASC"), "the working directory's own"));
  ASSERT_TRUE(fs::create_directory(dir("Ann Smith")));
  EXPECT_TRUE(writeFileAtomic(dir("Ann Smith") + kPathSeparator + "waga.ASC", "kept"));
  ASSERT_TRUE(makeDirectory(dir("backups")));
  EXPECT_TRUE(writeFileAtomic(dir("backups") + kPathSeparator + "waga.ASC", "kept"));
  // Entries a hand-edited users.ASC can hold: an empty one from a final line
  // end, a name with a space, a folder of the program's.
  for (const std::string& entry : {climbing, std::string(), std::string("Ann Smith"), std::string("backups")})
    dialogControls.addItem(kUserListId, entry);
  for (const std::string& name :
       {climbing, std::string("../x"), std::string(), std::string("Ann Smith"), std::string("backups")}) {
    t.prompts.shown.clear();
    removeTyped(name, PromptAnswer::Yes);
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{"Delete user??"}) << name;
  }
  EXPECT_EQ(entries(dir("anna")).size(), 13u);
  EXPECT_EQ(contents(t.path("waga.ASC")), "the working directory's own");
  EXPECT_EQ(contents(dir("Ann Smith") + kPathSeparator + "waga.ASC"), "kept");
  EXPECT_EQ(contents(dir("backups") + kPathSeparator + "waga.ASC"), "kept");
  EXPECT_EQ(list(), (std::vector<std::string>{"anna", "bob"}));
}

TEST_F(RemovalTest, NoKeepsTheEntryOfANameBreakingTheRules) {
  // Put into the list directly, because ADD refuses an empty name.
  dialogControls.addItem(kUserListId, "");
  removeTyped("", PromptAnswer::No);
  EXPECT_EQ(list(), (std::vector<std::string>{"", "anna", "bob"}));
}

TEST_F(RemovalTest, RemovingTheLoggedInUserLogsOutAndClosesTheProfileDialog) {
  ASSERT_TRUE(t.app.userSession.login("anna"));
  t.app.menuCommand(204);
  ASSERT_NE(t.shell.openDialog(10003), nullptr);
  MemoryControls listed = dialogControls;
  open();  // a second users dialog, now the current one, holding the unsaved list
  dialogControls = listed;
  t.app.switchScreen(ScreenId::SCREEN_BMI);
  t.prompts.shown.clear();
  t.shell.log.clear();

  removeTyped("anna", PromptAnswer::Yes);

  EXPECT_FALSE(pathExists(dir("anna")));
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{"Delete user??"});  // no goodbye
  EXPECT_FALSE(t.app.loggedIn());
  EXPECT_TRUE(t.shell.menu[200]);
  EXPECT_FALSE(t.shell.menu[201]);
  EXPECT_FALSE(t.shell.menu[231]);
  EXPECT_EQ(t.app.session.userName, "");
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
  EXPECT_EQ(t.shell.log, (std::vector<std::string>{"close 10003", "repaintNow", "invalidate"}));
  EXPECT_NE(t.lastPaint.findText("user: NONE"), nullptr);
  EXPECT_EQ(t.shell.dialogs.size(), 2u);  // the users dialogs write no user file: they stay
  EXPECT_EQ(t.app.session.currentDialog, dialog);
}

TEST_F(RemovalTest, RemovingAnotherUserKeepsTheSession) {
  ASSERT_TRUE(t.app.userSession.login("bob"));
  t.shell.log.clear();
  removeTyped("anna", PromptAnswer::Yes);
  EXPECT_TRUE(t.app.loggedIn());
  EXPECT_EQ(t.app.session.userName, "bob");
  // Nobody was logged out, so no dialog may close and nothing is repainted.
  EXPECT_TRUE(t.shell.log.empty());
}

}  // namespace
}  // namespace qiv

// Daily backups at login, keeping the newest 14, and restoring one through
// its dialog, whole or not at all.
#include "users/backups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/faulty_file_system.h"
#include "support/symbolic_link.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "users/restore_dialog.h"
#include "users/user_registry.h"
#include "users/users_dialog.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;

// A relative path written with "/", with the platform's separator, as the messages name it.
std::string native(std::string path) {
  for (char& c : path)
    if (c == '/') c = kPathSeparator;
  return path;
}

// Every file under a directory: path relative to it, with "/" -> bytes. Read
// past the file seam, so a test's faults never reach it.
using Tree = std::map<std::string, std::string>;

Tree tree(const std::string& dir) {
  Tree files;
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(dir, ignored); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    files[fs::relative(it->path(), dir).generic_string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

void put(const std::string& dir, const Tree& files) {
  for (const auto& [name, bytes] : files) {
    const fs::path path = fs::path(dir) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
}

// The files of anna on 4 February.
const Tree kAnna = {
    {"info.ASC", "30\r\n170\r\nwomen\r\nlow\r\nnone"},
    {"bilans.ASC", "4.2.2009\n1540.5\n45.\n60.\n200."},
    {"wykoda.txt", "4.2.2009;1540.5;45.;60.;200.;\r\n"},
    {"waga.ASC", "date: 4.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n"},
    {"zapot.ASC", ""},
    {"zestaw.ASC", ""},
};
const Tree kShared = {{"users.ASC", "anna\r\nbob"}, {"data.txt", "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n"}};

struct BackupTest : ::testing::Test {
  void SetUp() override {
    put(t.dir, kShared);
    put(t.dir + "anna", kAnna);
  }
  std::string backups() const { return t.dir + "backups/anna/"; }
  // The backup folders of anna, sorted.
  std::vector<std::string> days() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(backups(), ignored))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void logIn() { ASSERT_TRUE(t.app.userSession.login("anna")); }
  void setDay(int day, int month) {
    t.clock.date = {day, month, 2009};
    t.app.rebuildToday();
  }
  // What a backup of anna holds for `files` and the shared files.
  static Tree backupOf(const Tree& files) {
    Tree expected = kShared;
    for (const auto& [name, bytes] : files) expected["anna/" + name] = bytes;
    return expected;
  }

  TestApp t;
};

TEST_F(BackupTest, LoginBacksUpTheUserAndTheSharedFilesBeforeTheDayCheck) {
  logIn();
  EXPECT_EQ(days(), std::vector<std::string>{"2009-02-05"});
  // bilans.ASC as it was, of 4 February: the day check came after.
  EXPECT_EQ(tree(backups() + "2009-02-05"), backupOf(kAnna));
  EXPECT_EQ(tree(t.dir + "anna").at("bilans.ASC"), "5.2.2009");
  EXPECT_TRUE(t.prompts.texts().empty() || t.prompts.texts()[0].find("backup") == std::string::npos);
}

TEST_F(BackupTest, ASecondLoginTheSameDayMakesNoSecondCopy) {
  logIn();
  t.app.userSession.end();
  put(t.dir + "anna", {{"waga.ASC", "changed"}});
  t.prompts.shown.clear();
  logIn();
  for (const std::string& text : t.prompts.texts()) EXPECT_EQ(text.find(kBackupFailedMessage), std::string::npos);
  EXPECT_EQ(days(), std::vector<std::string>{"2009-02-05"});
  EXPECT_EQ(tree(backups() + "2009-02-05"), backupOf(kAnna));
}

TEST_F(BackupTest, TheFifteenthDayDropsTheOldest) {
  for (int day = 1; day <= 15; ++day) {
    setDay(day, 1);
    logIn();
    t.app.userSession.end();
  }
  const std::vector<std::string> kept = days();
  ASSERT_EQ(kept.size(), kBackupsKept);
  EXPECT_EQ(kept.front(), "2009-01-02");
  EXPECT_EQ(kept.back(), "2009-01-15");
}

// A day of restores left seven safety copies beside fourteen days: the next
// day's backup keeps the fourteen newest days and the five newest copies.
TEST_F(BackupTest, SafetyCopiesAreKeptApartFromTheFourteenDays) {
  std::vector<std::string> made;
  for (int day = 1; day <= 14; ++day) made.push_back("2009-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day));
  made.push_back("2009-01-14-before-restore");
  for (int n = 2; n <= 7; ++n) made.push_back("2009-01-14-before-restore-" + std::to_string(n));
  for (const std::string& name : made) put(backups() + name, backupOf(kAnna));
  logIn();  // 5 February
  std::vector<std::string> kept(made.begin() + 1, made.begin() + 14);  // 2 to 14 January
  for (int n = 3; n <= 7; ++n) kept.push_back("2009-01-14-before-restore-" + std::to_string(n));
  kept.push_back("2009-02-05");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(days(), kept);
}

// The users dialog's "add" of anna.
void addAnna(TestApp& t, MemoryControls& dialog) {
  dialog.setText(kUserNameEditId, "anna");
  UsersDialog(t.app.ports(), t.app.session, t.app.userSession).command(dialog, IDC_ADD_USER, kButtonClicked);
}

// The users dialog's "remove" of anna, answered Yes.
void removeAnna(TestApp& t) {
  MemoryControls dialog;
  dialog.addItem(kUserListId, "anna");
  dialog.setText(kUserNameEditId, "anna");
  t.prompts.answers = {PromptAnswer::Yes};
  UsersDialog(t.app.ports(), t.app.session, t.app.userSession).command(dialog, IDC_REMOVE_USER, kButtonClicked);
}

// A removed user's backups go apart; a later anna starts without them and
// writes her own day's backup afresh.
TEST_F(BackupTest, RemovingTheUserPutsTheBackupsApartFromTheNextUserOfTheName) {
  logIn();
  removeAnna(t);
  EXPECT_FALSE(t.app.userSession.loggedIn());
  EXPECT_FALSE(fs::exists(backups()));
  EXPECT_EQ(tree(t.dir + "backups/anna.removed-2009-02-05/2009-02-05"), backupOf(kAnna));

  MemoryControls dialog;
  addAnna(t, dialog);
  EXPECT_TRUE(listBackups(t.app.session).empty());
  put(t.dir + "anna", {{"info.ASC", "25\r\n160\r\nwomen\r\nhigh\r\nnone"}});
  logIn();
  EXPECT_EQ(listBackups(t.app.session), std::vector<std::string>{"2009-02-05"});
  EXPECT_EQ(tree(backups() + "2009-02-05").at("anna/info.ASC"), "25\r\n160\r\nwomen\r\nhigh\r\nnone");
  EXPECT_EQ(tree(backups() + "2009-02-05").count("anna/waga.ASC"), 1u);
  EXPECT_EQ(tree(backups() + "2009-02-05").at("anna/waga.ASC"), "");
  // Removed again the same day: apart from the first one's.
  removeAnna(t);
  EXPECT_EQ(tree(t.dir + "backups/anna.removed-2009-02-05-2/2009-02-05").at("anna/info.ASC"),
            "25\r\n160\r\nwomen\r\nhigh\r\nnone");
  EXPECT_EQ(tree(t.dir + "backups/anna.removed-2009-02-05/2009-02-05"), backupOf(kAnna));
}

// Backups that an earlier program left under the name of a removed user are
// that user's: a new user of the name starts without them.
TEST_F(BackupTest, ANewUserOfANameStartsWithoutTheBackupsLeftUnderIt) {
  logIn();
  t.app.userSession.end();
  const Tree left = tree(backups());
  fs::remove_all(t.dir + "anna");
  MemoryControls dialog;
  addAnna(t, dialog);
  EXPECT_TRUE(listBackups(t.app.session).empty());
  EXPECT_EQ(tree(t.dir + "backups/anna.removed-2009-02-05"), left);
  EXPECT_EQ(dialog.itemCount(kUserListId), 1);
}

// Two calls failing in a row (a share gone for a moment) from each call of
// the removal on: a look at the backups that failed is no proof that there
// are none, so a user removed never leaves her backups to the next user of
// the name.
TEST_F(BackupTest, ARemovalNeverTakesBackupsItCouldNotLookAtForNone) {
  logIn();
  t.app.userSession.end();
  const Tree backupsBefore = tree(backups()), annaBefore = tree(t.dir + "anna");
  for (int n = 1; n < 60; ++n) {
    fs::remove_all(t.dir + "backups");
    put(backups(), backupsBefore);
    fs::remove_all(t.dir + "anna");
    put(t.dir + "anna", annaBefore);
    FaultyFileSystem faulty;
    faulty.failFrom(n, 2);
    {
      ScopedFileSystem use(faulty);
      removeAnna(t);
    }
    // Told removed, or to be removed once the folder can be written.
    const std::vector<std::string> told = t.prompts.texts();
    Tree anna = tree(t.dir + "anna");
    for (auto it = anna.begin(); it != anna.end();) it = isCommitFile(it->first) ? anna.erase(it) : std::next(it);
    const bool removed = anna != annaBefore ||
                         std::any_of(told.begin(), told.end(), [](const std::string& text) {
                           return text.find(kCompletedLaterText) != std::string::npos;
                         });
    if (removed)
      EXPECT_FALSE(fs::exists(backups())) << "call " << n << "\n" << ::testing::PrintToString(told);
    else
      EXPECT_EQ(tree(backups()), backupsBefore) << "call " << n << "\n" << ::testing::PrintToString(told);
    t.prompts.shown.clear();
  }
}

// The move is a part of the removal: when it fails the user stays with her
// files and her backups; when the files cannot be deleted, the backups come
// back; when that fails too, the message says where they are.
TEST_F(BackupTest, ARemovalThatFailsKeepsTheBackupsWithTheUser) {
  logIn();
  t.app.userSession.end();
  const Tree backupsBefore = tree(backups()), annaBefore = tree(t.dir + "anna");
  const auto reset = [&] {
    fs::remove_all(t.dir + "backups");
    put(backups(), backupsBefore);
    fs::remove_all(t.dir + "anna");
    put(t.dir + "anna", annaBefore);
    t.prompts.shown.clear();
  };
  struct Case {
    const char* name;
    void (*arm)(FaultyFileSystem& faulty);
    std::string told;
    const char* backupsAt;
  };
  const Case cases[] = {
      {"the move fails", [](FaultyFileSystem& f) { f.failCall(FileCall::Replace, 1); },
       std::string(kFilesNotRemovedMessage) + "\n" + native("backups/anna") + " could not be moved apart", "backups/anna/"},
      {"a file cannot be deleted", [](FaultyFileSystem& f) { f.failCall(FileCall::Remove, 1); },
       std::string(kFilesNotRemovedMessage) + "\nwaga.ASC could not be removed", "backups/anna/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    FaultyFileSystem faulty;
    c.arm(faulty);
    {
      ScopedFileSystem use(faulty);
      removeAnna(t);
    }
    EXPECT_EQ(t.prompts.texts(), (std::vector<std::string>{"Delete user??", c.told}));
    EXPECT_EQ(tree(t.dir + "anna"), annaBefore);
    EXPECT_EQ(tree(t.dir + c.backupsAt), backupsBefore);
  }
  // anna's waga.ASC read-only, and a failure at each rename after the move in
  // turn, until one is the move back.
  bool stayApart = false;
  for (int n = 2; n < 20 && !stayApart; ++n) {
    reset();
    FaultyFileSystem second;
    second.failCall(FileCall::Replace, n);
    FileSystem& below = second;
    FaultyFileSystem first(below);
    first.makeReadOnly(t.dir + "anna" + kPathSeparator + "waga.ASC");
    {
      ScopedFileSystem use(first);
      removeAnna(t);
    }
    const std::string told = t.prompts.texts().back();
    stayApart = told.find(kBackupsStayApartMessage) != std::string::npos;
    if (!stayApart) continue;
    EXPECT_EQ(told.substr(told.rfind('\n') + 1),
              kBackupsStayApartMessage + native("backups/anna.removed-2009-02-05"));
    EXPECT_EQ(tree(t.dir + "backups/anna.removed-2009-02-05"), backupsBefore);
  }
  EXPECT_TRUE(stayApart) << "no failure met the move back";
}

TEST_F(BackupTest, AFailedBackupIsToldOnceAndTheLoginGoesOn) {
  put(t.dir, {{"backups", "a file where the folder goes"}});
  logIn();
  EXPECT_TRUE(t.app.userSession.loggedIn());
  int told = 0;
  for (const std::string& text : t.prompts.texts()) told += text.rfind(kBackupFailedMessage, 0) == 0;
  ASSERT_EQ(told, 1);
  EXPECT_EQ(t.prompts.texts().back(), std::string(kBackupFailedMessage) + native("backups/anna") + " could not be created");
}

// Under every single fault the login goes on, the backup is told of at most
// once, and today's backup is either missing or whole.
TEST_F(BackupTest, AHalfMadeBackupNeverLooksComplete) {
  const int faulted = sweepFaults([](FaultyFileSystem& f, int n) { f.failCall(n); },
                                  [&](FaultyFileSystem& faulty, int n) {
                                    fs::remove_all(t.dir + "backups");
                                    fs::remove_all(t.dir + "anna");
                                    put(t.dir + "anna", kAnna);
                                    t.app.userSession.end();
                                    t.prompts.shown.clear();
                                    {
                                      ScopedFileSystem use(faulty);
                                      t.app.userSession.login("anna");
                                    }
                                    SCOPED_TRACE("call " + std::to_string(n));
                                    EXPECT_TRUE(t.app.userSession.loggedIn());
                                    int told = 0;
                                    for (const std::string& text : t.prompts.texts())
                                      told += text.rfind(kBackupFailedMessage, 0) == 0;
                                    EXPECT_LE(told, 1);
                                    const std::vector<std::string> made = days();
                                    if (!made.empty() && made[0] == "2009-02-05")
                                      EXPECT_EQ(tree(backups() + "2009-02-05"), backupOf(kAnna));
                                    else
                                      EXPECT_EQ(told, 1) << "a backup failed without a word";
                                  });
  EXPECT_GT(faulted, 20);
}

// anna's files of today, after the backup of the morning.
const Tree kLater = {
    {"info.ASC", "31\r\n171\r\nwomen\r\nhigh\r\nnone"},
    {"bilans.ASC", "5.2.2009\n99.\n1.\n2.\n3."},
    {"wykoda.txt", "4.2.2009;1540.5;45.;60.;200.;\r\n5.2.2009;99.;1.;2.;3.;\r\n"},
    {"waga.ASC", "date: 5.2.2009\tbody weight[kg]: 71\tBMI: 23.1\tother: \t\r\n"},
    {"zapot.ASC", ""},
    {"erg.txt", "5.2.2009;300;"},
};

// The user's files after restoring `backup` over `before`: those the backup
// holds come back, the others stay as they were.
Tree restoredOver(const Tree& backup, Tree before) {
  for (const auto& [name, bytes] : backup) before[name] = bytes;
  return before;
}

struct RestoreTest : BackupTest {
  void SetUp() override {
    BackupTest::SetUp();
    logIn();  // the backup of 2009-02-05 holds kAnna
    fs::remove_all(t.dir + "anna");
    put(t.dir + "anna", kLater);
    t.prompts.shown.clear();
  }
  void reset();
  void restart();
};

TEST_F(RestoreTest, ARestoreBringsTheFilesBackByteForByteAndKeepsThoseBefore) {
  const RestoreResult result = restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05");
  EXPECT_EQ(result.outcome, RestoreOutcome::Restored);
  // erg.txt, which the backup lacks, stays as it was.
  EXPECT_EQ(tree(t.dir + "anna"), restoredOver(kAnna, kLater));
  EXPECT_EQ(tree(t.dir + "anna").at("erg.txt"), kLater.at("erg.txt"));
  EXPECT_EQ(result.notInBackup, std::vector<std::string>{"erg.txt"});
  EXPECT_EQ(result.safetyBackup, "2009-02-05-before-restore");
  EXPECT_EQ(tree(backups() + "2009-02-05-before-restore"), backupOf(kLater));
  EXPECT_EQ(tree(t.dir).count("users.ASC"), 1u);
  EXPECT_EQ(tree(t.dir).at("users.ASC"), kShared.at("users.ASC"));  // shared: left as it is
}

TEST_F(RestoreTest, RestoringTheSafetyBackupMakesANewOneAndLosesNothing) {
  ASSERT_EQ(restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05").outcome, RestoreOutcome::Restored);
  const RestoreResult back = restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05-before-restore");
  EXPECT_EQ(back.outcome, RestoreOutcome::Restored);
  EXPECT_EQ(back.safetyBackup, "2009-02-05-before-restore-2");
  // kLater again, and zestaw.ASC of the first backup, which kLater lacks.
  EXPECT_EQ(tree(t.dir + "anna"), restoredOver(kLater, kAnna));
  EXPECT_EQ(back.notInBackup, std::vector<std::string>{"zestaw.ASC"});
  EXPECT_EQ(tree(backups() + "2009-02-05-before-restore-2"), backupOf(restoredOver(kAnna, kLater)));
  EXPECT_EQ(listBackups(t.app.session),
            (std::vector<std::string>{"2009-02-05-before-restore-2", "2009-02-05-before-restore", "2009-02-05"}));
}

// Each restore prunes too; the copy it made is the newest, also once the
// day's first copies are gone.
TEST_F(RestoreTest, RestoresKeepTheFiveNewestSafetyCopiesAndTheDays) {
  for (int i = 1; i <= 7; ++i) {
    const RestoreResult result = restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05");
    ASSERT_EQ(result.outcome, RestoreOutcome::Restored);
    EXPECT_EQ(result.safetyBackup, i == 1 ? "2009-02-05-before-restore" : "2009-02-05-before-restore-" + std::to_string(i));
  }
  EXPECT_EQ(listBackups(t.app.session),
            (std::vector<std::string>{"2009-02-05-before-restore-7", "2009-02-05-before-restore-6",
                                      "2009-02-05-before-restore-5", "2009-02-05-before-restore-4",
                                      "2009-02-05-before-restore-3", "2009-02-05"}));
  // The newest copy holds the files from before the last restore.
  EXPECT_EQ(tree(backups() + "2009-02-05-before-restore-7"), backupOf(restoredOver(kAnna, kLater)));
}

TEST_F(RestoreTest, OnlyListedBackupsAreRestored) {
  // Folders that look like backups but are none: half-made, or put there by hand.
  put(backups(), {{"2009-02-05.new/anna/info.ASC", "half"}, {"notes/anna/info.ASC", "by hand"}});
  for (const char* name : {"../anna", "2009-02-05.new", "notes", ""})
    EXPECT_EQ(restoreBackup(t.app.session, t.app.dataFiles, name).outcome, RestoreOutcome::NotStarted) << name;
  EXPECT_EQ(tree(t.dir + "anna"), kLater);
}

// The user's files without the intent and the temporary files of a commit.
Tree withoutCommitFiles(Tree files) {
  for (auto it = files.begin(); it != files.end();) it = isCommitFile(it->first) ? files.erase(it) : std::next(it);
  return files;
}

// The state a restore starts from: anna's later files and the morning's backup alone.
void RestoreTest::reset() {
  fs::remove_all(t.dir + "anna");
  put(t.dir + "anna", kLater);
  for (const std::string& day : days())
    if (day != "2009-02-05") fs::remove_all(backups() + day);
}

// The program started again in the same directory.
void RestoreTest::restart() { t.app.create(t.dir.substr(0, t.dir.size() - 1)); }

// One fault at each call of a restore: the user's files are all the
// backup's or all as before, as the outcome tells; one left unsettled is
// settled by the next start, all one way or the other.
TEST_F(RestoreTest, AFaultAtAnyCallLeavesTheFilesAllBeforeOrAllAfter) {
  struct Fault {
    const char* name;
    void (*arm)(FaultyFileSystem& faulty, int n);
    // A restore removes no file of the user: a removal that fails only leaves
    // a spare file of the commit, which the next start removes.
    bool failsTheRestore = true;
  };
  const Fault faults[] = {
      {"call n fails", [](FaultyFileSystem& f, int n) { f.failCall(n); }},
      {"write n is short", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Write, n); }},
      {"flush n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Flush, n); }},
      {"rename n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Replace, n); }},
      {"remove n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Remove, n); }, false},
      // Every 61st byte: the files are small, a full sweep of bytes would only repeat itself.
      {"disk full after 61 (n - 1) bytes",
       [](FaultyFileSystem& f, int n) { f.diskFullAfter(static_cast<std::size_t>(61 * (n - 1))); }},
  };
  const Tree after = restoredOver(kAnna, kLater);
  int failedAfterTheCommitStarted = 0;
  for (const Fault& fault : faults) {
    int failed = 0;
    sweepFaults(fault.arm, [&](FaultyFileSystem& faulty, int n) {
      reset();
      RestoreResult result;
      {
        ScopedFileSystem use(faulty);
        result = restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05");
      }
      SCOPED_TRACE(std::string(fault.name) + ", n = " + std::to_string(n) + ": " + result.status.text());
      const Tree now = withoutCommitFiles(tree(t.dir + "anna"));
      if (result.outcome != RestoreOutcome::Unsettled) {
        EXPECT_EQ(now, result.outcome == RestoreOutcome::Restored ? after : kLater);
      }
      restart();
      const Tree settled = tree(t.dir + "anna");
      EXPECT_TRUE(settled == kLater || settled == after);
      if (result.outcome == RestoreOutcome::Restored) {
        EXPECT_EQ(settled, after);
      }
      if (result.outcome == RestoreOutcome::NotStarted) {
        EXPECT_EQ(settled, kLater);
      }
      failed += result.outcome != RestoreOutcome::Restored;
      failedAfterTheCommitStarted += result.outcome != RestoreOutcome::Restored && !result.safetyBackup.empty();
    });
    if (fault.failsTheRestore)
      EXPECT_GT(failed, 0) << fault.name << " never made the restore fail";
    else
      EXPECT_EQ(failed, 0) << fault.name << " made the restore fail";
  }
  EXPECT_GT(failedAfterTheCommitStarted, 0) << "no fault came after the backup of the files from before";
}

// The program killed, or the power lost, after each call of a restore: the
// next start finishes the restore or undoes it, and leaves no file of it.
TEST_F(RestoreTest, ACrashAtAnyCallIsSettledByTheNextStart) {
  const Tree after = restoredOver(kAnna, kLater);
  int endedBefore = 0, endedAfter = 0;
  for (const FileFault& crash : kCrashFaults) {
    sweepFaults(crash.arm, [&](FaultyFileSystem& faulty, int n) {
      reset();
      {
        ScopedFileSystem use(faulty);
        const RestoreResult stopped = restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05");
        ignoreFailure(stopped.status, "the program stopped");
      }
      restart();
      const Tree settled = tree(t.dir + "anna");
      EXPECT_TRUE(settled == kLater || settled == after) << crash.name << ", n = " << n;
      endedBefore += settled == kLater;
      endedAfter += settled == after;
    });
  }
  // The sweep went past the commit's point of no return.
  EXPECT_GT(endedBefore, 0);
  EXPECT_GT(endedAfter, 0);
}

// The dialog opened by its menu command over recording controls.
struct RestoreDialogTest : RestoreTest {
  void SetUp() override {
    RestoreTest::SetUp();
    put(backups() + "2009-01-31", backupOf({{"info.ASC", "40\r\n180\r\nmen\r\nlow\r\nnone"}}));
    put(backups(), {{"2009-01-30.new/anna/info.ASC", "half"}, {"readme.txt", ""}});
    t.app.switchScreen(ScreenId::SCREEN_BMI);
    t.app.menuCommand(IDM_RESTORE_BACKUP);
    ASSERT_FALSE(t.shell.dialogs.empty());
    dialog = t.shell.dialogs.back().get();
    ASSERT_EQ(dialog->templateId(), IDD_RESTORE_BACKUP);
    dialog->init(controls);
  }
  void press(int id) { dialog->command(controls, id, kButtonClicked); }

  MemoryControls controls;
  DialogHandler* dialog = nullptr;
};

TEST_F(RestoreDialogTest, ListsTheBackupsNewestFirst) {
  EXPECT_EQ(controls.items(IDC_BACKUP_LIST), (std::vector<std::string>{"2009-02-05", "2009-01-31"}));
}

TEST_F(RestoreDialogTest, YesRestoresReloadsTheProfileAndShowsTheStartScreen) {
  ASSERT_TRUE(controls.selectText(IDC_BACKUP_LIST, "2009-01-31"));
  t.prompts.answers = {PromptAnswer::Yes};
  press(IDC_RESTORE_BACKUP);
  ASSERT_EQ(t.prompts.shown.size(), 2u);
  EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::YesNo);
  EXPECT_NE(t.prompts.shown[0].text.find("2009-01-31"), std::string::npos);
  // The backup holds info.ASC alone: the message names the files it lacks,
  // and they are kept.
  EXPECT_EQ(t.prompts.shown[1].text, std::string(kRestoredMessage) + "2009-02-05-before-restore" +
                                         kNotInBackupMessage +
                                         "bilans.ASC, erg.txt, waga.ASC, wykoda.txt, zapot.ASC");
  EXPECT_EQ(tree(t.dir + "anna"), restoredOver({{"info.ASC", "40\r\n180\r\nmen\r\nlow\r\nnone"}}, kLater));
  EXPECT_EQ(t.app.profile.age, "40");
  EXPECT_EQ(t.app.profile.sex, "men");
  EXPECT_EQ(t.app.session.currentScreen, ScreenId::SCREEN_START);
  EXPECT_EQ(t.shell.openDialog(IDD_RESTORE_BACKUP), nullptr);
  EXPECT_NE(std::find(t.shell.log.begin(), t.shell.log.end(), "repaintNow"), t.shell.log.end());
}

// What the restore left alone follows its message, in the same box.
TEST_F(RestoreDialogTest, TheMessageNamesALinkTheRestoreLeftAlone) {
  fs::remove(t.dir + native("anna/waga.ASC"));
  if (!makeSymbolicLink(t.dir + "users.ASC", t.dir + native("anna/waga.ASC")))
    GTEST_SKIP() << "no symbolic links can be made here";
  ASSERT_TRUE(controls.selectText(IDC_BACKUP_LIST, "2009-02-05"));
  t.prompts.answers = {PromptAnswer::Yes};
  press(IDC_RESTORE_BACKUP);
  ASSERT_EQ(t.prompts.shown.size(), 2u);
  const std::string& told = t.prompts.shown[1].text;
  EXPECT_EQ(told.rfind(kRestoredMessage, 0), 0u) << told;
  EXPECT_EQ(told.substr(told.find("\n\n") + 2), kLeftAloneMessage + native("anna/waga.ASC"));
  EXPECT_EQ(tree(t.dir).at("users.ASC"), kShared.at("users.ASC"));
}

TEST_F(RestoreDialogTest, NoOrNothingChosenChangesNothing) {
  press(IDC_RESTORE_BACKUP);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kNoBackupChosenMessage});
  ASSERT_TRUE(controls.selectText(IDC_BACKUP_LIST, "2009-01-31"));
  press(IDC_RESTORE_BACKUP);  // answered No
  EXPECT_EQ(tree(t.dir + "anna"), kLater);
  EXPECT_EQ(days().size(), 4u);  // no safety backup either
  EXPECT_NE(t.shell.openDialog(IDD_RESTORE_BACKUP), nullptr);
}

TEST_F(RestoreDialogTest, AFailedRestoreSaysSoAndKeepsTheDialog) {
  fs::remove_all(backups() + "2009-01-31/anna");
  ASSERT_TRUE(controls.selectText(IDC_BACKUP_LIST, "2009-01-31"));
  t.prompts.answers = {PromptAnswer::Yes};
  press(IDC_RESTORE_BACKUP);
  EXPECT_EQ(t.prompts.texts().back(), std::string(kRestoreNotStartedMessage) +
                                          native("backups/anna/2009-01-31/anna") + " could not be read\nNothing was changed.");
  EXPECT_EQ(tree(t.dir + "anna"), kLater);
  EXPECT_NE(t.shell.openDialog(IDD_RESTORE_BACKUP), nullptr);
}

// A file that cannot be replaced (read-only) stops the restore half-way, and
// a second failure, at each call in turn, meets the putting back: the files
// it leaves unsettled are told so, and the next start settles them all one way.
TEST_F(RestoreDialogTest, ARestoreLeftHalfWayIsToldAndTheNextStartSettlesIt) {
  const Tree after = restoredOver(kAnna, kLater);
  int unsettled = 0;
  for (int m = 1;; ++m) {
    reset();
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
    t.app.menuCommand(IDM_RESTORE_BACKUP);
    DialogHandler* restore = t.shell.dialogs.back().get();
    MemoryControls list;
    restore->init(list);
    ASSERT_TRUE(list.selectText(IDC_BACKUP_LIST, "2009-02-05"));
    t.prompts.shown.clear();
    t.prompts.answers = {PromptAnswer::Yes};
    FaultyFileSystem second;
    second.failCall(m);
    FileSystem& below = second;
    FaultyFileSystem readOnly(below);
    readOnly.makeReadOnly(t.dir + "anna" + kPathSeparator + "waga.ASC");
    {
      ScopedFileSystem use(readOnly);
      restore->command(list, IDC_RESTORE_BACKUP, kButtonClicked);
    }
    SCOPED_TRACE("call " + std::to_string(m) + " failing as well");
    const std::string told = t.prompts.texts().back();
    EXPECT_NE(told.rfind(kRestoredMessage, 0), 0u) << "a restore over a read-only file told as done";
    const bool pending = told.rfind(kRestorePendingStart, 0) == 0;
    if (told.rfind(kRestoreUnsettledMessage, 0) == 0) {
      ++unsettled;
      EXPECT_NE(told.find(kUnsettledNextLoginMessage), std::string::npos);
    } else if (pending) {
      EXPECT_NE(told.find(kCompletedLaterText), std::string::npos) << told;
    } else {
      EXPECT_EQ(told.rfind(kRestoreNotStartedMessage, 0), 0u) << told;
      EXPECT_EQ(withoutCommitFiles(tree(t.dir + "anna")), kLater);
    }
    restart();
    const Tree settled = tree(t.dir + "anna");
    if (pending)
      EXPECT_EQ(settled, after) << "a restore told as saved, undone";
    else
      EXPECT_TRUE(settled == kLater || settled == after);
    if (!second.faulted()) break;
  }
  EXPECT_GT(unsettled, 0) << "no second failure left the restore unsettled";
}

// Files outside the data folder, which no backup, restore, pruning or
// removal may read, write or delete, and names and links that lead to them.
struct LeadingOutTest : RestoreTest {
  void SetUp() override {
    RestoreTest::SetUp();  // logged in, a backup of 2009-02-05, anna's files of later
    put(outside, kOutside);
  }
  void TearDown() override { removeTempDirectory(outside.substr(0, outside.size() - 1)); }
  bool link(const std::string& target, const std::string& at) {
    fs::remove(t.dir + native(at));
    return makeSymbolicLink(outside + target, t.dir + native(at));
  }
  // The messages holding `text`.
  int told(const std::string& text) const {
    int count = 0;
    for (const std::string& shown : t.prompts.texts()) count += shown.find(text) != std::string::npos;
    return count;
  }
  // A login of a new day, 6 February, after the days of January 1 to `last` in
  // backups, each holding kAnna, for the pruning to weigh.
  void logInAfterDays(int first, int last) {
    for (int day = first; day <= last; ++day)
      put(backups() + "2009-01-" + (day < 10 ? "0" : "") + std::to_string(day), backupOf(kAnna));
    t.app.userSession.end();
    setDay(6, 2);
    t.prompts.shown.clear();
    logIn();
  }
  bool isLink(const std::string& at) const { return entryKind(t.dir + native(at)) == EntryKind::Link; }

  const std::string outside = makeTempDirectory() + kPathSeparator;
  const Tree kOutside = {{"notes.txt", "my notes"}, {"docs/a.txt", "a"}, {"docs/b.txt", "b"}, {"linked/c.txt", "c"}};
};

#ifdef _WIN32
#define SKIP_WITHOUT_BACKSLASH_NAMES() GTEST_SKIP() << "a Windows program cannot make such a name; the Wine tests of qiv.exe do"
#else
#define SKIP_WITHOUT_BACKSLASH_NAMES()
#endif
#define SKIP_WITHOUT_LINKS(made) \
  if (!(made)) GTEST_SKIP() << "no symbolic links can be made here"

TEST_F(LeadingOutTest, TheDailyBackupCopiesNoNameThatLeadsOutAndNoLink) {
  SKIP_WITHOUT_BACKSLASH_NAMES();
  SKIP_WITHOUT_LINKS(link("notes.txt", "anna/linked.txt"));
  const std::string climbing = "..\\..\\..\\..\\..\\outside\\notes.txt";
  put(t.dir + "anna", {{climbing, ""}, {"..\\..\\..\\secret.txt", "x"}});
  logInAfterDays(1, 1);
  const Tree made = tree(backups() + "2009-02-06");
  EXPECT_EQ(made, backupOf(kLater));
  EXPECT_EQ(tree(outside), kOutside);
  EXPECT_TRUE(isLink("anna/linked.txt"));
  EXPECT_EQ(tree(t.dir + "anna").at(climbing), "");
  // One message for the login, naming each.
  ASSERT_EQ(told(kLeftAloneMessage), 1);
  for (const std::string& name : {native("anna/linked.txt"), native("anna/") + climbing})
    EXPECT_EQ(told(name), 1) << name;
}

TEST_F(LeadingOutTest, PruningFollowsNoNameThatLeadsOutAndNoLinkedFolder) {
  SKIP_WITHOUT_BACKSLASH_NAMES();
  // The oldest two days go: one holds a name of outside/docs, the other is a link to outside/linked.
  SKIP_WITHOUT_LINKS(link("linked", "backups/anna/2009-01-01"));
  put(backups() + "2009-01-02", {{"..\\..\\..\\..\\outside\\docs", "?"}});
  logInAfterDays(3, 15);
  EXPECT_EQ(days().size(), 16u) << "the 14 newest days, and the two left alone";
  EXPECT_EQ(days().front(), "2009-01-01");
  EXPECT_EQ(days()[1], "2009-01-02");
  EXPECT_EQ(days()[2], "2009-01-04");
  EXPECT_EQ(tree(outside), kOutside);
  EXPECT_TRUE(isLink("backups/anna/2009-01-01"));
  EXPECT_EQ(tree(backups() + "2009-01-02"), (Tree{{"..\\..\\..\\..\\outside\\docs", "?"}}));
  ASSERT_EQ(told(kLeftAloneMessage), 1);
  EXPECT_EQ(told(native("backups/anna/2009-01-01")), 1);
  EXPECT_EQ(told(native("backups/anna/2009-01-02/") + "..\\..\\..\\..\\outside\\docs"), 1);
}

TEST_F(LeadingOutTest, ARestoreWritesNeitherThroughALinkNorOverIt) {
  // anna's waga.ASC leads outside; the backup's info.ASC does too.
  SKIP_WITHOUT_LINKS(link("notes.txt", "anna/waga.ASC"));
  fs::remove(backups() + "2009-02-05/anna/info.ASC");
  ASSERT_TRUE(link("docs/a.txt", "backups/anna/2009-02-05/anna/info.ASC"));
  const RestoreResult result = restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05");
  EXPECT_EQ(result.outcome, RestoreOutcome::Restored);
  EXPECT_EQ(tree(outside), kOutside);
  EXPECT_TRUE(isLink("anna/waga.ASC"));
  EXPECT_EQ(tree(t.dir + "anna").at("info.ASC"), kLater.at("info.ASC"));
  EXPECT_EQ(tree(t.dir + "anna").at("bilans.ASC"), kAnna.at("bilans.ASC"));
  EXPECT_EQ(result.notes.leftAlone,
            (std::vector<std::string>{native("anna/waga.ASC"), native("backups/anna/2009-02-05/anna/info.ASC")}));
  EXPECT_EQ(tree(backups() + "2009-02-05-before-restore").count("anna/waga.ASC"), 0u);
}

TEST_F(LeadingOutTest, ALinkedBackupFolderIsNoBackup) {
  SKIP_WITHOUT_LINKS(link("linked", "backups/anna/2009-01-31"));
  EXPECT_EQ(listBackups(t.app.session), std::vector<std::string>{"2009-02-05"});
  EXPECT_EQ(restoreBackup(t.app.session, t.app.dataFiles, "2009-01-31").outcome, RestoreOutcome::NotStarted);
  EXPECT_EQ(tree(outside), kOutside);
}

// Removing anna: a link among her files stays and so does what it leads to;
// so does a linked backups folder of hers, which is not moved.
TEST_F(LeadingOutTest, ARemovalDeletesNoLinkNorThroughOne) {
  SKIP_WITHOUT_LINKS(link("notes.txt", "anna/waga.ASC"));
  fs::remove_all(backups());
  ASSERT_TRUE(link("linked", "backups/anna"));
  t.prompts.shown.clear();
  removeAnna(t);
  EXPECT_EQ(tree(outside), kOutside);
  EXPECT_TRUE(isLink("anna/waga.ASC"));
  EXPECT_TRUE(isLink("backups/anna"));
  EXPECT_EQ(t.prompts.texts(),
            (std::vector<std::string>{"Delete user??", std::string(kLeftAloneMessage) + native("backups/anna") + "\n" +
                                                           native("anna/waga.ASC")}));
  EXPECT_FALSE(t.app.userSession.loggedIn());
}

// Backups dated after today are kept, told, and push out no day.
TEST_F(BackupTest, BackupsDatedInTheFutureAreKeptAndCountForNoDay) {
  std::vector<std::string> future;
  for (int day = 1; day <= 14; ++day) future.push_back("2030-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day));
  for (const std::string& name : future) put(backups() + name, backupOf(kAnna));
  put(backups() + "2009-02-04", backupOf(kAnna));
  logIn();
  std::vector<std::string> kept = future;
  kept.insert(kept.begin(), {"2009-02-04", "2009-02-05"});
  EXPECT_EQ(days(), kept);
  EXPECT_EQ(tree(backups() + "2009-02-05"), backupOf(kAnna));
  std::string named;
  for (int i = 13; i >= 4; --i) named += "\n" + future[i];
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kFutureBackupsMessage + named.substr(1) + "\nand 4 more"});
}

TEST_F(RestoreTest, FutureSafetyCopiesPushOutNoRestoresOwn) {
  std::vector<std::string> future = {"2030-01-01-before-restore"};
  for (int n = 2; n <= 5; ++n) future.push_back("2030-01-01-before-restore-" + std::to_string(n));
  for (const std::string& name : future) put(backups() + name, backupOf(kAnna));
  const RestoreResult result = restoreBackup(t.app.session, t.app.dataFiles, "2009-02-05");
  EXPECT_EQ(result.outcome, RestoreOutcome::Restored);
  EXPECT_EQ(result.safetyBackup, "2009-02-05-before-restore");
  EXPECT_EQ(tree(backups() + "2009-02-05-before-restore"), backupOf(kLater));
  EXPECT_EQ(result.notes.futureKept.size(), 5u);
  EXPECT_EQ(days().size(), 7u);
}

// A folder named like no real day is no backup: not listed, not counted, not pruned.
TEST_F(BackupTest, AFolderOfNoRealDateIsNoBackup) {
  put(backups() + "9999-99-99", backupOf(kAnna));
  for (int day = 1; day <= 14; ++day) put(backups() + "2009-01-" + (day < 10 ? "0" : "") + std::to_string(day), backupOf(kAnna));
  logIn();
  const std::vector<std::string> listed = listBackups(t.app.session);
  ASSERT_EQ(listed.size(), kBackupsKept);
  EXPECT_EQ(listed.front(), "2009-02-05");
  EXPECT_EQ(listed.back(), "2009-01-02");
  EXPECT_EQ(days().back(), "9999-99-99");
  EXPECT_TRUE(t.prompts.texts().empty());
}

TEST(BackupMenu, TheTwoItemsNeedALogin) {
  TestApp t;
  EXPECT_FALSE(t.shell.menu.at(IDM_RESTORE_BACKUP));
  EXPECT_FALSE(t.shell.menu.at(IDM_EXPORT_CSV));
  t.app.menuCommand(IDM_RESTORE_BACKUP);
  EXPECT_TRUE(t.shell.dialogs.empty());
  t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
  EXPECT_TRUE(t.shell.menu.at(IDM_RESTORE_BACKUP));
  EXPECT_TRUE(t.shell.menu.at(IDM_EXPORT_CSV));
}

TEST(BackupNames, OnlyDaysAndTheirSafetyBackupsCount) {
  for (const char* good :
       {"2009-02-05", "2009-02-05-before-restore", "2009-02-05-before-restore-2", "2009-02-05-before-restore-12"})
    EXPECT_TRUE(isBackupName(good)) << good;
  EXPECT_TRUE(isBackupName("2008-02-29"));
  for (const char* bad : {"", "2009-2-5", "2009-02-05.new", "2009-02-05-before-restore-1",
                          "2009-02-05-before-restore-02", "2009-02-05x", "../anna", "abcd-ef-gh", "9999-99-99",
                          "2009-02-29", "2009-13-01", "2009-00-10", "2009-01-00", "0000-01-01",
                          "9999-99-99-before-restore", "2009-02-05.removed-2009-02-06"})
    EXPECT_FALSE(isBackupName(bad)) << bad;
}

}  // namespace
}  // namespace qiv

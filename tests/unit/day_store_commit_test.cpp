// Every action that changes the day store (the composer's Add, Remove and
// Clear list, the daily balance screen's Clear, the day change at login, at
// an Add and at the daily balance screen's paint) under every single file
// fault at every call, and killed or cut off by a power loss after every
// call. After each run the user's files are, as a set, all as they were
// before the action or all as it left them (for a crash, once the next start
// has settled the commit); the user is told exactly when the action's commit
// failed; and the composer shows what the files hold.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "food/day_store.h"
#include "platform/control_codes.h"
#include "support/faulty_file_system.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "support/test_names.h"
#include "support/user_folder.h"
#include "ui/resource_ids.h"
#include "users/folder_recovery.h"
#include "users/login.h"

namespace qiv {
namespace {

const std::string kProfile = "30\r\n175\r\nmen\r\nlow\r\nnone";
const std::string kToday = "5.2.2009\r\n1500.\r\n50.\r\n40.\r\n200.";
const std::string kYesterday = "4.2.2009\r\n1500.\r\n50.\r\n40.\r\n200.";
const std::string kHistory = "4.2.2009;1800.;60.;50.;220.;\r\n5.2.2009;1500.;50.;40.;200.;\r\n";

Files day(const std::string& bilans, Files more = {}) {
  Files files = {{"info.ASC", kProfile}, {"zapot.ASC", "0\r\n"}, {"bilans.ASC", bilans},
                 {"z1.ASC", "2."},          {"z2.ASC", "1.5"},        {"wykoda.txt", kHistory},
                 {"wykoda_all.txt", kHistory}, {"wykwag_all.txt", ""},   {"erg_all.txt", ""}};
  for (auto& [name, bytes] : more) files[name] = bytes;
  return files;
}

// A user who has kept no lifetime history yet.
Files withoutLifetime(Files files) {
  for (const char* name : {"wykoda_all.txt", "wykwag_all.txt", "erg_all.txt"}) files.erase(name);
  return files;
}

// The application of one run, in a fresh working directory: the user ann
// with `files` and today's backup made, not yet logged in.
struct Program : UserProgram {
  using UserProgram::UserProgram;
  // The user's day ends while the program runs: the day's files are of yesterday.
  void yesterday() { put("bilans.ASC", kYesterday); }

  void logIn() { t.app.userSession.login("ann"); }
  void openComposer(const char* weight) {
    logIn();
    menu(IDM_NUTRITIONS);
    choose(IDC_MAIN_CATEGORY, "fruits");
    choose(IDC_SUBCATEGORY, "frozen");
    choose(IDC_PRODUCTS, "frozen plums");
    t.controls.setText(IDC_PORTION_WEIGHT, weight);
    t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
  }
  void addPlums() {
    openComposer("150");
    press(IDC_ADD_TO_LIST);
  }

  // Whether the user was told that the day's files could not be saved (at
  // login: that today's balance could not be started).
  bool toldNotSaved() const {
    for (const PromptRecord& shown : t.prompts.shown)
      for (const char* told : {kDayNotSavedMessage, kDayNotStartedMessage})
        if (shown.text.rfind(told, 0) == 0) return true;
    return false;
  }
  std::vector<std::string> composer() const { return composerShown(t); }
};

Files userFiles(Files files) { return withoutCommitFiles(std::move(files)); }

struct DayAction {
  const char* name;
  Files files;
  void (*prepare)(Program& program);  // through the real file system
  void (*act)(Program& program);      // through the faulty one
  bool composerShowsFiles = true;     // the composer's list and totals follow the files
};

void PrintTo(const DayAction& a, std::ostream* os) { *os << a.name; }

void nothing(Program&) {}
void openComposer(Program& p) { p.openComposer("150"); }
void addPlums(Program& p) { p.addPlums(); }
void pressAdd(Program& p) { p.press(IDC_ADD_TO_LIST); }

const DayAction kAddActions[] = {
    {"Add", day(kToday), openComposer, pressAdd},
    {"Add on a new day", day(kToday), [](Program& p) {
       p.openComposer("150");
       p.yesterday();
     },
     pressAdd},
    {"Add that creates the missing files", day(kToday), [](Program& p) {
       p.openComposer("150");
       for (const char* name : {"bilans.ASC", "z1.ASC", "z2.ASC", "wykoda.txt"})
         EXPECT_TRUE(removeFile(p.userPath(name)));
     },
     pressAdd},
    {"Add below one gram", day(kToday), [](Program& p) { p.openComposer(".5"); }, pressAdd},
};

const DayAction kListActions[] = {
    {"Remove", day(kToday), [](Program& p) {
       p.addPlums();
       p.t.controls.select(IDC_YOUR_LIST, 0);
     },
     [](Program& p) { p.press(IDC_REMOVE_FROM_LIST); }},
    {"Clear list", day(kToday), addPlums, [](Program& p) { p.press(IDC_CLEAR_LIST); }},
};

const DayAction kDayChangeActions[] = {
    {"daily balance Clear", day(kToday), [](Program& p) {
       p.addPlums();
       p.menu(IDM_DAILY_BALANCE);
     },
     [](Program& p) { p.press(IDC_CLEAR_BALANCE); }},
    {"day change at the daily balance paint", day(kToday), [](Program& p) {
       p.logIn();
       p.yesterday();
       p.t.app.menuCommand(IDM_DAILY_BALANCE);
     },
     [](Program& p) { p.t.paint(); }, false},
    {"day change at login", day(kYesterday), nothing, [](Program& p) { p.logIn(); }, false},
    {"day change at a login that seeds the lifetime histories", withoutLifetime(day(kYesterday)), nothing,
     [](Program& p) { p.logIn(); }, false},
};

// One run: the action through `through`; then, as the next start does, what
// the commit left is settled.
struct Outcome {
  Files files;      // the user's files once the action returned
  Files recovered;  // and after the next start's recovery
  bool told = false;
  std::vector<std::string> composer;
};

Outcome run(const DayAction& action, FileSystem& through) {
  Program program(action.files);
  action.prepare(program);
  {
    ScopedFileSystem use(through);
    action.act(program);
  }
  Outcome outcome;
  outcome.files = program.files();
  outcome.told = program.toldNotSaved();
  outcome.composer = program.composer();
  ignoreFailure(recoverWorkingFolder(program.t.app.session, program.t.app.dataFiles),
                "a directory left unsettled shows in the comparison");
  outcome.recovered = program.files();
  return outcome;
}

void sweepAction(const DayAction& action) {
  FaultyFileSystem counting;
  Outcome before;
  {
    Program program(action.files);
    action.prepare(program);
    before.files = before.recovered = program.files();
    before.composer = program.composer();
  }
  const Outcome after = run(action, counting);
  ASSERT_NE(userFiles(after.files), before.files) << "the action changes nothing";
  ASSERT_FALSE(after.told) << "the action fails without a fault";
  ASSERT_EQ(after.recovered, userFiles(after.files)) << "a commit left behind without a fault";
  const std::vector<std::size_t> writeSizes = counting.writeSizes();

  int faultedRuns = 0;
  const auto sweep = [&](const char* fault, auto arm, bool crash) {
    faultedRuns += sweepFaults(arm, [&](FaultyFileSystem& faulty, int n) {
      const std::string what = std::string(fault) + ", n = " + std::to_string(n);
      faulty.skipDiskFlushes();
      const Outcome now = run(action, faulty);
      const bool old = now.recovered == before.files;
      EXPECT_TRUE(old || now.recovered == after.recovered) << "the files are neither all old nor all new: " << what;
      if (crash) return;  // the program is gone: nothing is shown any more
      EXPECT_EQ(userFiles(now.files), now.recovered) << "the next start changes the files: " << what;
      EXPECT_EQ(now.told, old) << (old ? "a failure not told: " : "a success told as a failure: ") << what;
      if (action.composerShowsFiles) {
        EXPECT_EQ(now.composer, old ? before.composer : after.composer) << "the composer shows otherwise: " << what;
      }
    });
  };
  for (const FileFault& fault : kCallFaults) sweep(fault.name, fault.arm, false);
  for (const FileFault& fault : kCrashFaults) sweep(fault.name, fault.arm, true);
  sweep(
      "disk full at write n",
      [&](FaultyFileSystem& faulty, int n) { faulty.diskFullAfter(roomCuttingWrite(writeSizes, n)); }, false);
  EXPECT_GT(faultedRuns, 0);
}

std::string nameOf(const ::testing::TestParamInfo<DayAction>& info) { return testNameOf(info.param.name); }

// One suite for each group of actions, so that they run side by side.
class AddCommits : public ::testing::TestWithParam<DayAction> {};
TEST_P(AddCommits, LeaveTheDaysFilesAllOldOrAllNewAndTellEveryFailure) { sweepAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, AddCommits, ::testing::ValuesIn(kAddActions), nameOf);

class ListCommits : public ::testing::TestWithParam<DayAction> {};
TEST_P(ListCommits, LeaveTheDaysFilesAllOldOrAllNewAndTellEveryFailure) { sweepAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, ListCommits, ::testing::ValuesIn(kListActions), nameOf);

class DayChangeCommits : public ::testing::TestWithParam<DayAction> {};
TEST_P(DayChangeCommits, LeaveTheDaysFilesAllOldOrAllNewAndTellEveryFailure) { sweepAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, DayChangeCommits, ::testing::ValuesIn(kDayChangeActions), nameOf);

}  // namespace
}  // namespace qiv

// Every writer of every screen and dialog, driven as the user drives it (the
// button, the dialog's OK with typed values), under every single file fault:
// each file of the working directory holds its old bytes or its new ones, no
// temporary file is left, and a run that did not end in the new state told
// the user so, as the feature tells its failures. An action that is one
// commit of several files is swept harder: under every kind of fault at every
// call its files are all as before or all as after, as one set, the message
// is shown exactly when they are as before, and after a crash at any call the
// next start settles them all one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "body/body_reports.h"
#include "diary/burned_calories.h"
#include "diary/burned_calories_screen.h"
#include "diary/burned_report_dialog.h"
#include "diary/calorie_report_dialog.h"
#include "diary/recipe_dialog.h"
#include "food/add_product_dialog.h"
#include "food/daily_balance.h"
#include "food/remove_product_dialog.h"
#include "platform/control_codes.h"
#include "reports/csv_export.h"
#include "support/faulty_file_system.h"
#include "support/temp_directory.h"
#include "support/native_path.h"
#include "support/test_app.h"
#include "support/test_names.h"
#include "ui/resource_ids.h"
#include "users/daily_requirement_screen.h"
#include "users/profile_dialog.h"
#include "users/restore_dialog.h"
#include "users/user_registry.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;

// The working directory's content: a path under it ("ann/waga.ASC") and the
// file's bytes; a directory stands as kDirectory.
using Files = std::map<std::string, std::string>;
const std::string kDirectory = "<directory>";

// The program in one run: a fresh application in a fresh directory holding
// `files`, and the dialog the user has open.
struct Program {
  explicit Program(const Files& files) {
    for (const auto& [name, bytes] : files) {
      const fs::path path = toNativePath(t.dir) / name;
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << bytes;
    }
  }

  void logIn() { t.app.userSession.login("ann"); }
  void menu(int id) {
    t.app.menuCommand(id);
    t.paint();
  }
  void press(int id) { t.app.controlNotification(id, kButtonClicked); }
  // The dialog that `open()` opened, initialised as its window would be.
  template <typename Open>
  void openDialog(int templateId, Open open) {
    open();
    dialog = t.shell.openDialog(templateId);
    if (dialog) dialog->init(dialogControls);
  }
  void pressInDialog(int id) {
    if (dialog) dialog->command(dialogControls, id, kButtonClicked);
  }
  bool told(const std::string& start) const {
    for (const PromptRecord& shown : t.prompts.shown)
      if (shown.text.rfind(start, 0) == 0) return true;
    return false;
  }

  Files files() const {
    Files found;
    const fs::path root = toNativePath(t.dir);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
      std::string name = fromNativePath(entry.path().lexically_relative(root));
      for (char& c : name)
        if (c == '\\') c = '/';
      found[name] = entry.is_directory() ? kDirectory : readFileStart(fromNativePath(entry.path()), 1 << 20);
    }
    return found;
  }

  TestApp t;
  MemoryControls dialogControls;
  DialogHandler* dialog = nullptr;
};

// How the feature tells how it went: the start of its message when it fails,
// or when it succeeds; neither when the action's own message is not what is
// swept (the login's, whose day change is swept in day_store_commit_test).
struct Told {
  const char* failure = nullptr;
  const char* success = nullptr;
};
constexpr Told kTellsNobody{};
constexpr Told kTellsDay{kDayNotSavedMessage};

// Where the action's button is: on the main window, in the open dialog, or
// in the menu.
enum class On { Window, Dialog, Menu };

struct WriterAction {
  const char* name;
  Files files;                      // the working directory at the start
  std::set<std::string> writes;     // what the action changes; "dir/": all in it
  void (*prepare)(Program& program);  // what the user does first: logs in, opens, types
  On on;
  int button;  // pressed (or the menu command given) through the faulty file system
  Told told;
  // Whether a failure may leave some of the files new (each file still whole).
  bool partialFailure = false;
  // Whether the action is one commit: its files change as one set.
  bool oneCommit = false;
  // A user whose folder the action makes and users.ASC lists only at OK:
  // the start settles only the folders of users listed, so the next start
  // of these runs is given the name listed (users.ASC is put back after it).
  const char* listedAtRestart = nullptr;
};

void PrintTo(const WriterAction& a, std::ostream* os) { *os << a.name; }

const char* const kUserProduct = "fruits;fresh;red plums;100;46;0.7;0.3;11.4;\r\n";

// A user with a complete profile whose day is today, 5.2.2009, and no backup.
Files userFiles(Files more = {}) {
  Files files = {{"users.ASC", "ann"},
                 {"ann/info.ASC", "30\r\n175\r\nmen\r\nlow\r\nnone"},
                 {"ann/bilans.ASC", "5.2.2009\r\n1500.\r\n50.\r\n40.\r\n200."},
                 {"ann/z1.ASC", "2."},
                 {"ann/z2.ASC", "1.5"},
                 {"ann/zapot.ASC", "0\r\n"},
                 {"ann/waga.ASC", "date: 1.2.2009\tbody weight[kg]: 71\tBMI: 23.18\tother: \t\r\n"},
                 {"ann/wykwag.txt", "1.2.2009;71;23.18;\r\n"},
                 {"ann/whr.ASC", "date: 1.2.2009\twaist[cm]: 80.00\thip[cm]: 90.00\tWHR: 0.88\tother: \r\n"},
                 {"ann/cwiczenia.ASC", "1.2.2009  activity: running\r\nother: \r\n---\r\n"},
                 {"ann/erg.txt", "5.2.2009;100.;"},
                 {"ann/wykoda_all.txt", "4.2.2009;1800.;60.;50.;220.;\r\n5.2.2009;1500.;50.;40.;200.;\r\n"},
                 {"ann/wykwag_all.txt", "1.2.2009;71;23.18;\r\n"},
                 {"ann/erg_all.txt", "4.2.2009;300.;\r\n5.2.2009;100.;\r\n"}};
  for (auto& [name, bytes] : more) files[name] = bytes;
  return files;
}

// The same with today's backup made, as the first login of the day makes it.
Files withUser(Files more = {}) {
  Files files = userFiles(std::move(more));
  Files backup;
  for (const auto& [name, bytes] : files) backup["backups/ann/2009-02-05/" + name] = bytes;
  files.insert(backup.begin(), backup.end());
  return files;
}

// Today's backup, and a report changed since.
Files changedSinceBackup() {
  Files files = withUser();
  files["ann/waga.ASC"] = "changed since\r\n";
  return files;
}

Files without(Files files, const std::vector<std::string>& names) {
  for (const std::string& name : names) files.erase(name);
  return files;
}

const std::set<std::string> kBobsFiles = {"bob",         "bob/waga.ASC",      "bob/zjadlik.ASC",
                                              "bob/info.ASC", "bob/zestaw.ASC",    "bob/whr.ASC",
                                              "bob/cwiczenia.ASC", "bob/wykwag.txt", "bob/wykoda.txt"};

// The login dialog open, ann chosen.
void chooseInLogin(Program& r) {
  r.openDialog(IDD_LOGIN, [&] { r.menu(IDM_LOGIN); });
  r.dialogControls.select(IDC_USER_LIST, 0);
  r.dialog->command(r.dialogControls, IDC_USER_LIST, kSelectionChange);
}
void openUsers(Program& r) {
  r.openDialog(IDD_USERS, [&] { r.menu(IDM_USERS); });
}
void countBurned(Program& r) {
  r.logIn();
  r.menu(IDM_BURN_CALORIES);
  r.t.controls.selectText(IDC_ACTIVITIES, "tennis");
  r.t.controls.setText(IDC_MINUTES, "30");
  r.press(IDC_COUNT_BURNED);
}
void openWeightReport(Program& r) {
  r.logIn();
  r.menu(IDM_BMI);
  r.t.controls.setText(IDC_BODY_WEIGHT, "70");
  r.press(IDC_COUNT_BMI);
  r.openDialog(IDD_SAVE_WEIGHT_REPORT, [&] { r.press(IDC_SAVE_BMI_REPORT); });
}
const std::set<std::string> kDayFiles = {"ann/bilans.ASC", "ann/z1.ASC", "ann/z2.ASC", "ann/wykoda.txt",
                                         "ann/wykoda_all.txt"};
const std::set<std::string> kWeightFiles = {"ann/waga.ASC", "ann/wykwag.txt", "ann/wykwag_all.txt"};
const std::set<std::string> kBurnedTotalFiles = {"ann/erg.txt", "ann/erg_all.txt"};
const std::vector<std::string> kLifetimeFiles = {"ann/wykoda_all.txt", "ann/wykwag_all.txt", "ann/erg_all.txt"};
// A commit's intent whose removal failed once every file was new: the next
// start removes it.

void openComposer(Program& r) {
  r.logIn();
  r.menu(IDM_NUTRITIONS);
  const std::pair<int, const char*> choices[] = {
      {IDC_MAIN_CATEGORY, "fruits"}, {IDC_SUBCATEGORY, "frozen"}, {IDC_PRODUCTS, "frozen plums"}};
  for (const auto& [id, text] : choices) {
    r.t.controls.selectText(id, text);
    r.t.app.controlNotification(id, kSelectionChange);
  }
  r.t.controls.setText(IDC_PORTION_WEIGHT, "150");
  r.t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
}
void addPlums(Program& r) {
  openComposer(r);
  r.press(IDC_ADD_TO_LIST);
}

void openViewer(Program& r) {
  r.logIn();
  r.menu(IDM_WEIGHT_REPORTS);
  r.t.controls.setText(IDC_REPORT_TEXT, "edited\r\n");
  r.t.prompts.answers = {PromptAnswer::Yes};
}

// The users, their profiles, limits and backups.
const WriterAction kUserActions[] = {
    {"users: add", {{"users.ASC", "ann"}}, kBobsFiles,
     [](Program& r) {
       openUsers(r);
       r.dialogControls.setText(IDC_USER_NAME, "bob");
     },
     On::Dialog, IDC_ADD_USER, {kNoDirectoryMessage}, false, true, "ann\r\nbob"},
    {"users: OK saves the list", {{"users.ASC", "ann"}}, {"users.ASC"},
     [](Program& r) {
       openUsers(r);
       r.dialogControls.setText(IDC_USER_NAME, "bob");
       r.pressInDialog(IDC_ADD_USER);
     },
     On::Dialog, IDC_OK, {kListNotSavedMessage}},
    {"users: remove",
     withUser({{"users.ASC", "ann\r\nbob"},
               {"bob/waga.ASC", "w"},
               {"bob/info.ASC", "i"},
               {"bob/erg.txt", "e"},
               {"bob/wykwag_all.txt", "1.2.2009;80;26.12;\r\n"}}),
     {"bob", "bob/waga.ASC", "bob/info.ASC", "bob/erg.txt", "bob/wykwag_all.txt"},
     [](Program& r) {
       openUsers(r);
       r.dialogControls.setText(IDC_USER_NAME, "bob");
       r.t.prompts.answers = {PromptAnswer::Yes};
     },
     On::Dialog, IDC_REMOVE_USER, {kFilesNotRemovedMessage}, false, true},
    {"login starts the new day and the day's backup", userFiles({{"ann/bilans.ASC", "4.2.2009\r\n1500."}}),
     {"ann/bilans.ASC", "ann/z1.ASC", "ann/z2.ASC", "backups/"},
     chooseInLogin, On::Dialog, IDC_OK, kTellsNobody, true},
    {"login seeds the lifetime histories from the recent ones", without(userFiles(), kLifetimeFiles),
     {"ann/wykoda_all.txt", "ann/wykwag_all.txt", "ann/erg_all.txt", "backups/"},
     chooseInLogin, On::Dialog, IDC_OK, kTellsNobody, true},
    {"restore a backup", changedSinceBackup(), {"ann/waga.ASC", "backups/"},
     [](Program& r) {
       r.logIn();
       r.openDialog(IDD_RESTORE_BACKUP, [&] { r.menu(IDM_RESTORE_BACKUP); });
       r.dialogControls.select(IDC_BACKUP_LIST, 0);
       r.t.prompts.answers = {PromptAnswer::Yes};
     },
     On::Dialog, IDC_RESTORE_BACKUP, {kRestoreNotStartedMessage, kRestoredMessage}, true, true},
    {"profile: OK", withUser(), {"ann/info.ASC"},
     [](Program& r) {
       r.logIn();
       r.openDialog(IDD_PROFILE, [&] { r.menu(IDM_PROFILE); });
       r.dialogControls.setText(kAgeEditId, "31");
     },
     On::Dialog, IDC_OK, {kProfileNotSavedMessage}},
    {"daily requirement: Activate", withUser(), {"ann/zapot.ASC"},
     [](Program& r) {
       r.logIn();
       r.menu(IDM_DAILY_REQUIREMENT);
       const char* limits[] = {"2000", "2500", "60", "80", "50", "70", "250", "300"};
       const int edits[] = {IDC_KCAL_LOW_LIMIT, IDC_KCAL_HIGH_LIMIT, IDC_PROTEIN_LOW_LIMIT, IDC_PROTEIN_HIGH_LIMIT,
                            IDC_FAT_LOW_LIMIT,  IDC_FAT_HIGH_LIMIT,  IDC_CARB_LOW_LIMIT,    IDC_CARB_HIGH_LIMIT};
       for (int i = 0; i < 8; ++i) r.t.controls.setText(edits[i], limits[i]);
     },
     On::Window, IDC_ACTIVATE_LIMITS, {kLimitsNotSavedMessage}},
    {"daily requirement: Clear",
     withUser({{"ann/zapot.ASC", "1\r\n2000\r\n2500\r\n60\r\n80\r\n50\r\n70\r\n250\r\n300\r\n"}}), {"ann/zapot.ASC"},
     [](Program& r) {
       r.logIn();
       r.menu(IDM_DAILY_REQUIREMENT);
     },
     On::Window, IDC_CLEAR_LIMITS, {kLimitsNotSavedMessage}},
};

// The body reports and the burned calories.
const WriterAction kBodyAndDiaryActions[] = {
    {"BMI: report of a new day", withUser(), kWeightFiles, openWeightReport, On::Dialog, IDC_OK,
     {kReportNotSavedMessage}, false, true},
    {"BMI: report of a day reported before",
     withUser({{"ann/wykwag.txt", "1.2.2009;71;23.18;\r\n5.2.2009;72;23.51;\r\n"},
               {"ann/wykwag_all.txt", "1.2.2009;71;23.18;\r\n5.2.2009;72;23.51;\r\n"}}),
     kWeightFiles, openWeightReport, On::Dialog, IDC_OK, {kReportNotSavedMessage}, false, true},
    {"BMI: first report", without(withUser(), {"ann/wykwag.txt", "ann/waga.ASC", "ann/wykwag_all.txt"}),
     kWeightFiles, openWeightReport, On::Dialog, IDC_OK, {kReportNotSavedMessage}, false, true},
    {"WHR: report", withUser(), {"ann/whr.ASC"},
     [](Program& r) {
       r.logIn();
       r.menu(IDM_WHR);
       r.t.controls.setText(IDC_WAIST, "80");
       r.t.controls.setText(IDC_HIP, "95");
       r.press(IDC_COUNT_WHR);
       r.openDialog(IDD_SAVE_WHR_REPORT, [&] { r.press(IDC_SAVE_WHR_REPORT); });
     },
     On::Dialog, IDC_OK, {kReportNotSavedMessage}, false, true},
    {"burned calories: ADD", withUser(), kBurnedTotalFiles, countBurned, On::Window, IDC_ADD_BURNED,
     {kBurnedTotalNotSavedMessage}, false, true},
    {"burned calories: ADD on a new day",
     withUser({{"ann/erg.txt", "4.2.2009;100.;"}, {"ann/erg_all.txt", "4.2.2009;100.;\r\n"}}), kBurnedTotalFiles,
     countBurned, On::Window, IDC_ADD_BURNED, {kBurnedTotalNotSavedMessage}, false, true},
    {"burned calories: CLEAR", withUser(), kBurnedTotalFiles, countBurned, On::Window, IDC_CLEAR_BURNED,
     {kBurnedTotalNotSavedMessage}, false, true},
    {"burned calories: report", withUser(), {"ann/cwiczenia.ASC"},
     [](Program& r) {
       countBurned(r);
       r.openDialog(IDD_SAVE_BURNED_REPORT, [&] { r.press(IDC_SAVE_BURNED_REPORT); });
     },
     On::Dialog, IDC_OK, {kBurnedReportNotSavedMessage}},
};

// The composer, the day's balance and the users' products.
const WriterAction kFoodActions[] = {
    {"composer: Add to list", withUser(), kDayFiles, openComposer, On::Window, IDC_ADD_TO_LIST, kTellsDay, false,
     true},
    {"composer: Remove from list", withUser(), kDayFiles,
     [](Program& r) {
       addPlums(r);
       r.t.controls.select(IDC_YOUR_LIST, 0);
     },
     On::Window, IDC_REMOVE_FROM_LIST, kTellsDay, false, true},
    {"composer: Clear list", withUser(), kDayFiles, addPlums, On::Window, IDC_CLEAR_LIST, kTellsDay, false, true},
    {"composer: calorie report", withUser(), {"ann/zjadlik.ASC"},
     [](Program& r) {
       addPlums(r);
       r.openDialog(IDD_SAVE_CALORIE_REPORT, [&] { r.press(IDC_SAVE_CALORIE_REPORT); });
     },
     On::Dialog, IDC_OK, {kCalorieReportNotSavedMessage}},
    {"composer: recipe", withUser(), {"ann/zestaw.ASC"},
     [](Program& r) {
       addPlums(r);
       r.openDialog(IDD_SAVE_RECIPE, [&] { r.press(IDC_SAVE_RECIPE); });
       r.dialogControls.setText(IDC_RECIPE_NAME, "plums");
     },
     On::Dialog, IDC_OK, {kRecipeNotSavedMessage}},
    {"daily balance: Clear", withUser({{"ann/wykoda.txt", "5.2.2009;1500.;50.;40.;200.;\r\n"}}), kDayFiles,
     [](Program& r) {
       r.logIn();
       r.menu(IDM_DAILY_BALANCE);
     },
     On::Window, IDC_CLEAR_BALANCE, kTellsDay, false, true},
    {"user products: add", withUser({{"data.txt", kUserProduct}}), {"data.txt"},
     [](Program& r) {
       r.openDialog(IDD_ADD_PRODUCT, [&] { r.menu(IDM_ADD_PRODUCT); });
       r.dialogControls.selectText(IDC_PRODUCT_MAIN_CATEGORY, "fruits");
       r.dialog->command(r.dialogControls, IDC_PRODUCT_MAIN_CATEGORY, kSelectionChange);
       r.dialogControls.selectText(IDC_PRODUCT_SUBCATEGORY, "fresh");
       const std::pair<int, const char*> typed[] = {{IDC_PRODUCT_NAME, "green apples"}, {IDC_PRODUCT_KCAL, "50"},
                                                    {IDC_PRODUCT_PROTEIN, "0.4"},       {IDC_PRODUCT_FAT, "0.2"},
                                                    {IDC_PRODUCT_CARB, "12"}};
       for (const auto& [id, text] : typed) r.dialogControls.setText(id, text);
     },
     On::Dialog, IDC_OK, {kProductNotWrittenMessage}},
    {"user products: remove",
     withUser({{"data.txt", std::string(kUserProduct) + "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n"}}),
     {"data.txt"},
     [](Program& r) {
       r.openDialog(IDD_REMOVE_PRODUCT, [&] { r.menu(IDM_REMOVE_PRODUCT); });
       r.dialogControls.select(IDC_PRODUCT_LIST, 0);
       r.t.prompts.answers = {PromptAnswer::Yes};
     },
     On::Dialog, IDC_OK, {kProductsNotRewrittenMessage}},
};

// The export and the report viewers.
const WriterAction kReportActions[] = {
    {"CSV export", withUser(), {"export/"}, [](Program& r) { r.logIn(); }, On::Menu, IDM_EXPORT_CSV,
     {kExportFailedMessage}, true},
    {"report viewer: Save", withUser(), {"ann/waga.ASC"}, openViewer, On::Window, IDC_SAVE_REPORT_CHANGES,
     {"The changes could not be saved.\nThe report was left as it was."}},
    {"report viewer: Clear", withUser(), {"ann/waga.ASC"}, openViewer, On::Window, IDC_CLEAR_REPORT,
     {"The report could not be erased.\nIt was left as it was."}},
};

// Presses the action's button: whether the program told it succeeded, or
// nothing when it tells nobody.
std::optional<bool> act(const WriterAction& action, Program& program, FileSystem& through) {
  {
    ScopedFileSystem use(through);
    if (action.on == On::Dialog)
      program.pressInDialog(action.button);
    else if (action.on == On::Menu)
      program.t.app.menuCommand(action.button);
    else
      program.press(action.button);
  }
  if (action.told.failure) {
    const bool failed = program.told(action.told.failure);
    if (action.told.success) {
      EXPECT_NE(program.told(action.told.success), failed) << "told both or neither";
    }
    return !failed;
  }
  if (action.told.success) return program.told(action.told.success);
  return std::nullopt;
}

std::optional<std::string> state(const Files& files, const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

// The files and directories that differ; those under a directory the action
// writes whole ("backups/") stand as it.
std::set<std::string> changed(const Files& before, const Files& after, const std::set<std::string>& wholes = {}) {
  Files all = before;
  all.insert(after.begin(), after.end());
  std::set<std::string> names;
  for (const auto& entry : all) {
    if (state(before, entry.first) == state(after, entry.first)) continue;
    std::string name = entry.first;
    for (const std::string& whole : wholes)
      if (whole.back() == '/' && (name + "/").rfind(whole, 0) == 0) name = whole;
    names.insert(name);
  }
  return names;
}

// The entries that are no file of a commit (an intent left, a spare staged
// file): those the next start removes.
Files withoutCommitFiles(Files files) {
  for (auto it = files.begin(); it != files.end();) {
    const std::string name = it->first.substr(it->first.rfind('/') + 1);
    it = isCommitFile(name) ? files.erase(it) : std::next(it);
  }
  return files;
}

// The entries but those under a directory the action writes whole
// ("backups/", whose half-made backups are its own to remove).
Files outsideWholes(const Files& files, const std::set<std::string>& writes) {
  Files outside;
  for (const auto& entry : files)
    if (std::none_of(writes.begin(), writes.end(),
                     [&](const std::string& w) { return w.back() == '/' && entry.first.rfind(w, 0) == 0; }))
      outside.insert(entry);
  return outside;
}

// The files an action of one commit changes as one set: every file outside
// the directories written whole.
Files commitSet(const Files& files, const std::set<std::string>& writes) {
  Files set = outsideWholes(files, writes);
  for (auto it = set.begin(); it != set.end();) it = it->second == kDirectory ? set.erase(it) : std::next(it);
  return set;
}

// The program started again in the same directory, as after a crash.
void restart(Program& program, const WriterAction& action) {
  const std::string list = program.t.path("users.ASC");
  const std::string listed = readFileStart(list, 1 << 20);
  if (action.listedAtRestart) putFile(list, action.listedAtRestart);
  program.t.app.create(program.t.dir.substr(0, program.t.dir.size() - 1));
  if (action.listedAtRestart) putFile(list, listed);  // the list as the run left it, for the comparisons
}

// Sweeps the action under every single fault.
void sweepAction(const WriterAction& action) {
  // Unfaulted: what the action writes.
  Files before, after;
  std::vector<std::size_t> writeSizes;
  {
    Program program(action.files);
    action.prepare(program);
    before = program.files();
    FaultyFileSystem counting;
    ASSERT_NE(act(action, program, counting), false) << "the action fails without a fault";
    writeSizes = counting.writeSizes();
    after = program.files();
  }
  const std::set<std::string>& writes = action.writes;
  ASSERT_EQ(changed(before, after, writes), writes) << "the files the action writes";

  Files all = before;
  all.insert(after.begin(), after.end());
  int faultedRuns = 0;
  const auto sweep = [&](const char* fault, auto arm) {
    faultedRuns += sweepFaults(arm, [&](FaultyFileSystem& faulty, int n) {
      const std::string what = std::string(fault) + ", n = " + std::to_string(n);
      Program program(action.files);
      action.prepare(program);
      ASSERT_EQ(program.files(), before) << what;
      const std::optional<bool> ok = act(action, program, faulty);
      Files now = program.files();
      // A commit may leave a file of its own, which the next start removes.
      now = withoutCommitFiles(now);
      for (const auto& entry : now)
        EXPECT_TRUE(all.count(entry.first)) << entry.first << " is left behind: " << what;
      for (const auto& entry : all) {
        const std::optional<std::string> is = state(now, entry.first);
        EXPECT_TRUE(is == state(before, entry.first) || is == state(after, entry.first))
            << entry.first << " is neither old nor new: " << what;
      }
      if (action.oneCommit) {
        ASSERT_TRUE(ok) << "an action of one commit tells how it went";
        EXPECT_EQ(commitSet(now, writes), commitSet(*ok ? after : before, writes))
            << (*ok ? "told it was saved, but " : "told it failed, but ") << "the files are not all as "
            << (*ok ? "after: " : "before: ") << what;
        restart(program, action);
        EXPECT_EQ(commitSet(program.files(), writes), commitSet(*ok ? after : before, writes))
            << "the next start changed them: " << what;
      }
      if (!ok) return;  // each file whole is all there is to see
      if (*ok && !action.oneCommit) {
        EXPECT_EQ(changed(before, now, writes), writes) << "a failure not told: " << what;
      } else if (!*ok) {
        EXPECT_TRUE(faulty.faulted()) << "a failure told without a fault: " << what;
        if (!action.partialFailure) {
          EXPECT_TRUE(changed(before, now).empty()) << "a told failure that wrote: " << what;
        }
      }
    });
  };
  if (action.oneCommit) {
    // Every kind of failing call, at every call.
    for (const FileFault& fault : kCallFaults) sweep(fault.name, fault.arm);
  } else {
    sweep(kAnyCallFault.name, kAnyCallFault.arm);
  }
  sweep("disk full at write n", [&](FaultyFileSystem& faulty, int n) { faulty.diskFullAfter(roomCuttingWrite(writeSizes, n)); });
  EXPECT_GT(faultedRuns, 0);
}

// An action of one commit stopped by a crash, or a power loss, after each of
// its calls: the next start leaves its files all as before or all as after,
// and no file of the commit behind.
void crashAction(const WriterAction& action) {
  Files before, after;
  {
    Program program(action.files);
    action.prepare(program);
    before = commitSet(program.files(), action.writes);
    FaultyFileSystem plain;
    ASSERT_NE(act(action, program, plain), false) << "the action fails without a fault";
    after = commitSet(program.files(), action.writes);
  }
  int endedBefore = 0, endedAfter = 0;
  for (const FileFault& crash : kCrashFaults) {
    sweepFaults(crash.arm, [&](FaultyFileSystem& faulty, int n) {
      const std::string what = std::string(crash.name) + ", n = " + std::to_string(n);
      Program program(action.files);
      action.prepare(program);
      act(action, program, faulty);
      restart(program, action);
      const Files all = outsideWholes(program.files(), action.writes);
      EXPECT_EQ(withoutCommitFiles(all), all) << "a file of the commit is left: " << what;
      const Files now = commitSet(all, action.writes);
      EXPECT_TRUE(now == before || now == after) << "the files are mixed: " << what;
      endedBefore += now == before;
      endedAfter += now == after;
    });
  }
  // The sweep went past the commit's point of no return.
  EXPECT_GT(endedBefore, 0);
  EXPECT_GT(endedAfter, 0);
}

std::string nameOf(const ::testing::TestParamInfo<WriterAction>& info) { return testNameOf(info.param.name); }

// One suite for each part of the program, so that they run side by side.
class UserWriters : public ::testing::TestWithParam<WriterAction> {};
TEST_P(UserWriters, LeaveEveryFileOldOrNewAndTellEveryFailure) { sweepAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, UserWriters, ::testing::ValuesIn(kUserActions), nameOf);

class BodyAndDiaryWriters : public ::testing::TestWithParam<WriterAction> {};
TEST_P(BodyAndDiaryWriters, LeaveEveryFileOldOrNewAndTellEveryFailure) { sweepAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, BodyAndDiaryWriters, ::testing::ValuesIn(kBodyAndDiaryActions), nameOf);

class FoodWriters : public ::testing::TestWithParam<WriterAction> {};
TEST_P(FoodWriters, LeaveEveryFileOldOrNewAndTellEveryFailure) { sweepAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, FoodWriters, ::testing::ValuesIn(kFoodActions), nameOf);

class ReportWriters : public ::testing::TestWithParam<WriterAction> {};
TEST_P(ReportWriters, LeaveEveryFileOldOrNewAndTellEveryFailure) { sweepAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, ReportWriters, ::testing::ValuesIn(kReportActions), nameOf);

// The actions of one commit.
std::vector<WriterAction> oneCommitActions() {
  std::vector<WriterAction> actions;
  const auto take = [&](const auto& table) {
    for (const WriterAction& action : table)
      if (action.oneCommit) actions.push_back(action);
  };
  take(kUserActions);
  take(kBodyAndDiaryActions);
  return actions;
}

class OneCommitActions : public ::testing::TestWithParam<WriterAction> {};
TEST_P(OneCommitActions, ACrashAtAnyCallIsSettledAllBeforeOrAllAfterByTheNextStart) { crashAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Crashes, OneCommitActions, ::testing::ValuesIn(oneCommitActions()), nameOf);

}  // namespace
}  // namespace qiv

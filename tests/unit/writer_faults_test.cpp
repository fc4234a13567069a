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
#include <limits>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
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
#include "food/day_store.h"
#include "food/remove_product_dialog.h"
#include "history/csv_export.h"
#include "platform/control_codes.h"
#include "support/faulty_file_system.h"
#include "support/native_path.h"
#include "support/temp_directory.h"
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
  bool toldSomewhere(const std::string& text) const {
    for (const PromptRecord& shown : t.prompts.shown)
      if (shown.text.find(text) != std::string::npos) return true;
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
  // A success whose commit is completed later (a crash once it is recorded).
  const char* pending = nullptr;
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
               {"bob/wykwag_all.txt", "1.2.2009;80;26.12;\r\n"},
               {"backups/bob/2009-02-04/bob/waga.ASC", "w"}}),
     {"bob", "bob/waga.ASC", "bob/info.ASC", "bob/erg.txt", "bob/wykwag_all.txt", "backups/"},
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
     On::Dialog, IDC_RESTORE_BACKUP, {kRestoreNotStartedMessage, kRestoredMessage, kRestorePendingStart}, true, true},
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
      const bool succeeded =
          program.told(action.told.success) || (action.told.pending && program.told(action.told.pending));
      EXPECT_NE(succeeded, failed) << "told both or neither";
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

// The files of the action's commit before and after it, unfaulted.
void commitSetsOf(const WriterAction& action, Files& before, Files& after) {
  Program program(action.files);
  action.prepare(program);
  before = commitSet(program.files(), action.writes);
  FaultyFileSystem plain;
  ASSERT_NE(act(action, program, plain), false) << "the action fails without a fault";
  after = commitSet(program.files(), action.writes);
}

// An action of one commit stopped by a crash, or a power loss, after each of
// its calls: the next start leaves its files all as before or all as after,
// and no file of the commit behind.
void crashAction(const WriterAction& action) {
  Files before, after;
  commitSetsOf(action, before, after);
  if (::testing::Test::HasFatalFailure()) return;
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

// An action of one commit under a fault that persists from its nth call on,
// for each n (the folder turns read-only, its share drops): once the folder
// can be written again and the next start has settled the files, what the
// user was told holds. Told it failed: they are as before; told nothing, or
// that it is saved and completed later: as after. Some runs are completed
// later: the fault came once the commit was recorded.
void persistingFaultAction(const WriterAction& action) {
  Files before, after;
  commitSetsOf(action, before, after);
  if (::testing::Test::HasFatalFailure()) return;
  int completedLater = 0;
  sweepFaults([](FaultyFileSystem& faulty, int n) { faulty.failFrom(n); },
              [&](FaultyFileSystem& faulty, int n) {
                const std::string what = "every call failing from call " + std::to_string(n) + " on";
                Program program(action.files);
                action.prepare(program);
                const std::optional<bool> ok = act(action, program, faulty);
                ASSERT_TRUE(ok) << "an action of one commit tells how it went";
                const bool later = program.toldSomewhere(kCompletedLaterText);
                if (later) {
                  ++completedLater;
                  EXPECT_TRUE(*ok) << "told both that it failed and that it is completed later: " << what;
                }
                restart(program, action);
                EXPECT_EQ(commitSet(program.files(), action.writes), *ok ? after : before)
                    << (*ok ? "told it was saved, but " : "told it failed, but ") << "the next start left them "
                    << (*ok ? "as before: " : "changed: ") << what;
              });
  EXPECT_GT(completedLater, 0) << "no fault came once the commit was recorded";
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

// Every action of one commit, the composer's and the daily balance's too.
std::vector<WriterAction> everyCommitAction() {
  std::vector<WriterAction> actions = oneCommitActions();
  for (const WriterAction& action : kFoodActions)
    if (action.oneCommit) actions.push_back(action);
  return actions;
}

class PersistingFaults : public ::testing::TestWithParam<WriterAction> {};
TEST_P(PersistingFaults, AFaultFromAnyCallOnIsToldAsTheNextStartSettlesIt) { persistingFaultAction(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Faults, PersistingFaults, ::testing::ValuesIn(everyCommitAction()), nameOf);

// The user's next action once the folder can be written again, after an
// action whose commit met a fault that lasted: it finds the files settled as
// it was told, and doubles nothing (the portion added again is in the files
// twice only when the first one was told as made).
struct FollowedAction {
  const char* name;  // of the action in the tables above
  // What the screen shows of the action's outcome.
  std::string (*screen)(Program& program);
  // The next action, without a fault.
  void (*next)(Program& program);
  // Whether a burst of three or four calls failing in a row can leave the
  // commit to be completed later.
  bool laterInABurst = true;
};

std::string yourList(Program& r) { return joinLines(r.t.controls.items(IDC_YOUR_LIST)); }
std::string burnedToday(Program& r) { return r.t.controls.text(IDC_BURNED_TODAY, 100); }
std::string nothingShown(Program&) { return {}; }
std::string userList(Program& r) { return joinLines(r.dialogControls.items(IDC_USER_LIST)); }
template <int kTemplate>
std::string dialogOpen(Program& r) {
  return r.t.shell.openDialog(kTemplate) ? "open" : "closed";
}
template <int kButton>
void pressAgain(Program& r) {
  r.press(kButton);
}
void reportWeightAgain(Program& r) {
  r.menu(IDM_BMI);
  r.t.controls.setText(IDC_BODY_WEIGHT, "69");
  r.press(IDC_COUNT_BMI);
  r.openDialog(IDD_SAVE_WEIGHT_REPORT, [&] { r.press(IDC_SAVE_BMI_REPORT); });
  r.pressInDialog(IDC_OK);
}
// After a restore, whose reading of the profile met the fault too: logged in again first.
void logInAndReportWeight(Program& r) {
  r.logIn();
  reportWeightAgain(r);
}
void addBobAgain(Program& r) {
  r.dialogControls.setText(IDC_USER_NAME, "bob");
  r.pressInDialog(IDC_ADD_USER);
}

const FollowedAction kFollowedActions[] = {
    {"composer: Add to list", yourList, pressAgain<IDC_ADD_TO_LIST>},
    {"BMI: report of a new day", dialogOpen<IDD_SAVE_WEIGHT_REPORT>, reportWeightAgain},
    {"burned calories: ADD", burnedToday, pressAgain<IDC_ADD_BURNED>},
    {"burned calories: CLEAR", burnedToday, pressAgain<IDC_ADD_BURNED>},
    {"daily balance: Clear", nothingShown, pressAgain<IDC_CLEAR_BALANCE>},
    {"restore a backup", dialogOpen<IDD_RESTORE_BACKUP>, logInAndReportWeight},
    {"users: remove", userList, addBobAgain, false},
};

void PrintTo(const FollowedAction& a, std::ostream* os) { *os << a.name; }

const WriterAction& writerAction(const char* name) {
  const auto named = [&](const auto& table) {
    return std::find_if(std::begin(table), std::end(table),
                        [&](const WriterAction& action) { return std::string(action.name) == name; });
  };
  if (const auto found = named(kUserActions); found != std::end(kUserActions)) return *found;
  if (const auto found = named(kBodyAndDiaryActions); found != std::end(kBodyAndDiaryActions)) return *found;
  if (const auto found = named(kFoodActions); found != std::end(kFoodActions)) return *found;
  throw std::logic_error(std::string("no action ") + name);
}

// The working directory but the backups, which a restore adds to.
Files withoutBackups(Files files) {
  for (auto it = files.begin(); it != files.end();) it = it->first.rfind("backups", 0) == 0 ? files.erase(it) : std::next(it);
  return files;
}

// How a run of the action ended, unfaulted or under `faulty`, and then the
// next action.
struct Followed {
  bool told = false;     // the action told it was made (or said nothing)
  bool later = false;    // ... and that it is completed later
  std::string screen;    // after the action
  std::string nextScreen;  // after the next action
  Files files;           // after the next action, the commits' own files aside
  std::string nextTold;  // what the next action said, if anything
};

Followed follow(const FollowedAction& followed, bool act_, FileSystem& through) {
  const WriterAction& action = writerAction(followed.name);
  Program program(action.files);
  action.prepare(program);
  Followed run;
  if (act_) {
    run.told = act(action, program, through).value_or(true);
    run.later = program.toldSomewhere(kCompletedLaterText);
    for (const PromptRecord& shown : program.t.prompts.shown) {
      if (shown.text.find(kCompletedLaterText) != std::string::npos) {
        EXPECT_EQ(shown.text.find("Nothing was"), std::string::npos) << shown.text;
      }
    }
  }
  run.screen = followed.screen(program);
  program.t.prompts.shown.clear();
  followed.next(program);
  for (const PromptRecord& shown : program.t.prompts.shown) run.nextTold += shown.text + "\n";
  run.nextScreen = followed.screen(program);
  // A failed commit's staged files without an intent are inert; the next start removes them.
  run.files = withoutCommitFiles(withoutBackups(program.files()));
  return run;
}

class FollowedActions : public ::testing::TestWithParam<FollowedAction> {};

// Every call failing from the nth on, all of them or a burst of three or of
// four (a folder gone for a moment): the action tells the outcome that its
// screen shows and that the next action, once the folder can be written,
// builds on. A burst of either length may end anywhere between a failed look
// and the write it decides, so both lengths are swept.
TEST_P(FollowedActions, TheNextActionFindsWhatTheActionToldAfterAFaultThatLasted) {
  const FollowedAction& followed = GetParam();
  FaultyFileSystem plain;
  const Followed shownBefore = follow(followed, false, plain);
  const Followed made = follow(followed, true, plain);
  ASSERT_TRUE(made.told && !made.later);
  constexpr int kLasting = std::numeric_limits<int>::max();
  int laterInBursts = 0;
  for (const int calls : {kLasting, 3, 4}) {
    int later = 0, failed = 0;
    sweepFaults([&](FaultyFileSystem& faulty, int n) { faulty.failFrom(n, calls); },
                [&](FaultyFileSystem& faulty, int n) {
                  const Followed run = follow(followed, true, faulty);
                  const std::string what = "call " + std::to_string(n) + " on failing" +
                                           (calls == kLasting ? "" : ", " + std::to_string(calls) + " calls") +
                                           (run.later ? ", told later" : "");
                  later += run.later;
                  failed += !run.told;
                  // A fault that came once the commit was done meets the screen's own
                  // reading (a total that cannot be read shows none).
                  if (run.later || !run.told) {
                    EXPECT_EQ(run.screen, run.told ? made.screen : shownBefore.screen) << what;
                  }
                  EXPECT_EQ(run.files, run.told ? made.files : shownBefore.files) << what;
                  EXPECT_EQ(run.nextTold, run.told ? made.nextTold : shownBefore.nextTold) << what;
                  EXPECT_EQ(run.nextScreen, run.told ? made.nextScreen : shownBefore.nextScreen) << what;
                });
    EXPECT_GT(failed, 0) << calls;
    if (calls == kLasting)
      EXPECT_GT(later, 0) << "no run completed later under a lasting fault";
    else
      laterInBursts += later;
  }
  // Which burst reaches from the failed replace to the put back depends on
  // how many looks the recovery takes; one of them must.
  if (followed.laterInABurst) {
    EXPECT_GT(laterInBursts, 0) << "no run completed later after a burst of 3 or 4 calls";
  }
}
std::string followedName(const ::testing::TestParamInfo<FollowedAction>& info) { return testNameOf(info.param.name); }
INSTANTIATE_TEST_SUITE_P(Faults, FollowedActions, ::testing::ValuesIn(kFollowedActions), followedName);

// The composer's Add of the frozen plums with every call failing from the
// nth on: whether it was told completed later with bilans.ASC still to be
// replaced.
bool addPlumsCompletedLater(Program& program, int n) {
  writerAction("composer: Add to list").prepare(program);
  FaultyFileSystem faulty;
  faulty.failFrom(n);
  {
    ScopedFileSystem use(faulty);
    program.press(IDC_ADD_TO_LIST);
  }
  return program.toldSomewhere(kCompletedLaterText) && program.files().count("ann/bilans.ASC.staged");
}
// The first n for which it is; 0 for none.
int firstAddCompletedLater() {
  for (int n = 1; n < 1000; ++n) {
    Program program(writerAction("composer: Add to list").files);
    if (addPlumsCompletedLater(program, n)) return n;
  }
  return 0;
}

// A portion added while the folder turned read-only, completed later, and
// then a restore once it can be written: the backup of the files from before
// the restore holds the day with the portion, settled first, not the mixed
// files.
TEST(UnsettledCommit, ARestoreBacksUpTheFilesSettled) {
  const WriterAction& add = writerAction("composer: Add to list");
  std::string added;
  {
    Program program(add.files);
    add.prepare(program);
    program.press(IDC_ADD_TO_LIST);
    added = program.files().at("ann/bilans.ASC");
  }
  const int n = firstAddCompletedLater();
  ASSERT_GT(n, 0) << "no fault left bilans.ASC to be replaced later";
  Program program(add.files);
  ASSERT_TRUE(addPlumsCompletedLater(program, n));
  {
    program.openDialog(IDD_RESTORE_BACKUP, [&] { program.menu(IDM_RESTORE_BACKUP); });
    ASSERT_TRUE(program.dialogControls.selectText(IDC_BACKUP_LIST, "2009-02-05"));
    program.t.prompts.answers = {PromptAnswer::Yes};
    program.pressInDialog(IDC_RESTORE_BACKUP);
    const Files files = program.files();
    EXPECT_EQ(files.at("backups/ann/2009-02-05-before-restore/ann/bilans.ASC"), added) << "call " << n;
    EXPECT_EQ(files.count("backups/ann/2009-02-05-before-restore/ann/bilans.ASC.staged"), 0u);
  }
}

// The login's day check under a fault that lasts: told that the day could
// not be started, or that it is started and completed later, as the next
// start then settles it.
TEST(UnsettledCommit, TheLoginTellsADayStartedToBeCompletedLater) {
  WriterAction login = writerAction("login starts the new day and the day's backup");
  login.told = {kDayNotStartedMessage};
  persistingFaultAction(login);
}

// The frozen plums added while the folder turns read-only once the commit is
// recorded: told saved and completed later, listed once. While bilans.ASC
// still cannot be written, the next Add is refused, says so and writes
// nothing; once it can, the first Add is completed and the second made: two
// portions in the files and two in the list, as two Adds without a fault.
TEST(UnsettledCommit, NoActionStartsOnFilesStillToBeSettled) {
  const WriterAction& add = writerAction("composer: Add to list");
  Files twice;
  {
    Program program(add.files);
    add.prepare(program);
    program.press(IDC_ADD_TO_LIST);
    program.press(IDC_ADD_TO_LIST);
    twice = withoutBackups(program.files());
  }
  const int n = firstAddCompletedLater();
  ASSERT_GT(n, 0) << "no fault left bilans.ASC to be replaced later";
  Program program(add.files);
  ASSERT_TRUE(addPlumsCompletedLater(program, n));
  {
    SCOPED_TRACE("every call failing from call " + std::to_string(n) + " on");
    ASSERT_EQ(program.t.prompts.texts().size(), 1u);
    EXPECT_EQ(program.t.prompts.texts()[0].rfind(std::string(kDayPendingStart) + " " + kCompletedLaterText, 0), 0u)
        << program.t.prompts.texts()[0];
    EXPECT_EQ(program.t.controls.items(IDC_YOUR_LIST).size(), 1u);

    program.t.prompts.shown.clear();
    const Files unsettled = program.files();
    FaultyFileSystem readOnly;
    readOnly.makeReadOnly(program.t.dir + "ann" + kPathSeparator + "bilans.ASC");
    {
      ScopedFileSystem use(readOnly);
      program.press(IDC_ADD_TO_LIST);
    }
    ASSERT_EQ(program.t.prompts.texts().size(), 1u);
    const std::string refused = program.t.prompts.texts()[0];
    EXPECT_EQ(refused.rfind(kDayNotSavedMessage, 0), 0u) << refused;
    EXPECT_NE(refused.find(std::string("Nothing was changed\n") + kPutInOrderLaterText), std::string::npos) << refused;
    EXPECT_EQ(program.files(), unsettled) << "a refused Add wrote";
    EXPECT_EQ(program.t.controls.items(IDC_YOUR_LIST).size(), 1u);

    program.t.prompts.shown.clear();
    program.press(IDC_ADD_TO_LIST);
    EXPECT_TRUE(program.t.prompts.texts().empty());
    EXPECT_EQ(withoutBackups(program.files()), twice);
    EXPECT_EQ(program.t.controls.items(IDC_YOUR_LIST).size(), 2u);
  }
}

}  // namespace
}  // namespace qiv

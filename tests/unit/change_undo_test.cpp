// Undo of the last change: every action that is one commit, taken back by
// the menu's Undo, leaves the user's files byte for byte as they were before
// it (a file it made gone again) and the screens showing them; an undo never
// writes over a file changed since; a logout or a new day ends what can be
// undone; and under every file fault of the undo's own commit the files are
// all as the action left them or all as before it, a failure told.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>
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
#include "ui/change_undo.h"
#include "ui/resource_ids.h"
#include "users/folder_recovery.h"

namespace qiv {
namespace {

const std::string kHistory = "4.2.2009;1800.;60.;50.;220.;\r\n5.2.2009;1500.;50.;40.;200.;\r\n";
const Files kDay = {{"info.ASC", "30\r\n175\r\nmen\r\nlow\r\nnone"},
                    {"zapot.ASC", "0\r\n"},
                    {"bilans.ASC", "5.2.2009\r\n1500.\r\n50.\r\n40.\r\n200."},
                    {"z1.ASC", "2."},
                    {"z2.ASC", "1.5"},
                    {"wykoda.txt", kHistory},
                    {"wykoda_all.txt", kHistory},
                    {"wykwag_all.txt", ""},
                    {"erg.txt", "5.2.2009;120.5;"},
                    {"erg_all.txt", "5.2.2009;120.5;\r\n"},
                    {"waga.ASC", "date: 4.2.2009\tbody weight[kg]: 71\tBMI: 23.18\tother: \t\r\n"},
                    {"zjadlik.ASC", "an old report\r\n"}};

Files without(Files files, const char* name) {
  files.erase(name);
  return files;
}

// The application over the user ann with `files`, today's backup made, logged in.
struct Program : UserProgram {
  explicit Program(const Files& files) : UserProgram(files) {
    t.app.userSession.login("ann");
    t.prompts.shown.clear();
  }
  void addPortion(const char* product, const char* weight) {
    choose(IDC_PRODUCTS, product);
    t.controls.setText(IDC_PORTION_WEIGHT, weight);
    t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
    press(IDC_ADD_TO_LIST);
  }
  // Two portions in the composer's list.
  void composeTwo() {
    menu(IDM_NUTRITIONS);
    choose(IDC_MAIN_CATEGORY, "fruits");
    choose(IDC_SUBCATEGORY, "frozen");
    addPortion("frozen plums", "150");
    addPortion("frozen strawberries", "200");
  }
  // The dialog the button opened, its OK pressed with the fields as it filled them.
  void saveThroughDialog(int button, int templateId) {
    press(button);
    DialogHandler* dialog = t.shell.openDialog(templateId);
    ASSERT_NE(dialog, nullptr);
    MemoryControls fields;
    dialog->init(fields);
    dialog->command(fields, IDC_OK, kButtonClicked);
  }
  void undo() {
    t.app.menuCommand(IDM_UNDO);
    t.paint();
  }

  // What the screens show that no file holds: the composer, the limits, the burned total.
  std::vector<std::string> shown() const {
    std::vector<std::string> shown = composerShown(t);
    shown.push_back(t.app.limits.limitsActive ? "limits active" : "no limits");
    return shown;
  }
  bool toldNothingUndone() const {
    for (const PromptRecord& told : t.prompts.shown)
      if (told.text.rfind(kNothingUndoneMessage, 0) == 0) return true;
    return false;
  }
  std::string undoItem() const {
    const auto text = t.shell.menuTexts.find(IDM_UNDO);
    return text == t.shell.menuTexts.end() ? std::string() : text->second;
  }
  bool undoEnabled() const {
    const auto enabled = t.shell.menu.find(IDM_UNDO);
    return enabled != t.shell.menu.end() && enabled->second;
  }
};

struct UndoCase {
  const char* name;
  const char* action;  // as the menu item names it
  Files files;
  void (*prepare)(Program& p);
  void (*act)(Program& p);
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

void composeTwo(Program& p) { p.composeTwo(); }
void typeLimits(Program& p) {
  p.menu(IDM_DAILY_REQUIREMENT);
  const char* limits[] = {"1800", "2200", "50", "90", "40", "80", "200", "300"};
  const int edits[] = {IDC_KCAL_LOW_LIMIT, IDC_KCAL_HIGH_LIMIT, IDC_PROTEIN_LOW_LIMIT, IDC_PROTEIN_HIGH_LIMIT,
                       IDC_FAT_LOW_LIMIT,  IDC_FAT_HIGH_LIMIT,  IDC_CARB_LOW_LIMIT,    IDC_CARB_HIGH_LIMIT};
  for (int i = 0; i < 8; ++i) p.t.controls.setText(edits[i], limits[i]);
}
void countJogging(Program& p) {
  p.menu(IDM_BURN_CALORIES);
  p.choose(IDC_ACTIVITIES, "jogging");
  p.t.controls.setText(IDC_MINUTES, "30");
  p.press(IDC_COUNT_BURNED);
}
void countBmi(Program& p) {
  p.menu(IDM_BMI);
  p.t.controls.setText(IDC_BODY_WEIGHT, "70");
  p.press(IDC_COUNT_BMI);
}
void countWhr(Program& p) {
  p.menu(IDM_WHR);
  p.t.controls.setText(IDC_WAIST, "80");
  p.t.controls.setText(IDC_HIP, "100");
  p.press(IDC_COUNT_WHR);
}
void openCalorieReports(Program& p) { p.menu(IDM_CALORIE_REPORTS); }
void answerYes(Program& p) { p.t.prompts.answers = {PromptAnswer::Yes}; }

const UndoCase kCases[] = {
    {"Add", "Add", kDay, [](Program& p) {
       p.menu(IDM_NUTRITIONS);
       p.choose(IDC_MAIN_CATEGORY, "fruits");
       p.choose(IDC_SUBCATEGORY, "frozen");
     },
     [](Program& p) { p.addPortion("frozen plums", "150"); }},
    {"Add that makes the day's files", "Add", without(without(kDay, "z1.ASC"), "wykoda.txt"), [](Program& p) {
       p.menu(IDM_NUTRITIONS);
       p.choose(IDC_MAIN_CATEGORY, "fruits");
       p.choose(IDC_SUBCATEGORY, "frozen");
       ignoreFailure(removeFile(p.userPath("z1.ASC")), "the start may not have made it");
       ignoreFailure(removeFile(p.userPath("wykoda.txt")), "the start may not have made it");
     },
     [](Program& p) { p.addPortion("frozen plums", "150"); }},
    {"Remove", "Remove", kDay, [](Program& p) {
       p.composeTwo();
       p.t.controls.select(IDC_YOUR_LIST, 0);
     },
     [](Program& p) { p.press(IDC_REMOVE_FROM_LIST); }},
    {"Clear list", "Clear list", kDay, composeTwo, [](Program& p) { p.press(IDC_CLEAR_LIST); }},
    {"Clear balance", "Clear balance", kDay, [](Program& p) {
       p.composeTwo();
       p.menu(IDM_DAILY_BALANCE);
     },
     [](Program& p) { p.press(IDC_CLEAR_BALANCE); }},
    {"Activate limits", "Activate limits", kDay, typeLimits, [](Program& p) { p.press(IDC_ACTIVATE_LIMITS); }},
    {"Clear limits", "Clear limits", kDay, [](Program& p) {
       typeLimits(p);
       p.press(IDC_ACTIVATE_LIMITS);
     },
     [](Program& p) { p.press(IDC_CLEAR_LIMITS); }},
    {"ADD burned", "ADD burned", kDay, countJogging, [](Program& p) { p.press(IDC_ADD_BURNED); }},
    {"CLEAR burned", "CLEAR burned", kDay, countJogging, [](Program& p) { p.press(IDC_CLEAR_BURNED); }},
    {"Save weight report", "Save weight report", kDay, countBmi,
     [](Program& p) { p.saveThroughDialog(IDC_SAVE_BMI_REPORT, IDD_SAVE_WEIGHT_REPORT); }},
    {"Save WHR report", "Save WHR report", kDay, countWhr,
     [](Program& p) { p.saveThroughDialog(IDC_SAVE_WHR_REPORT, IDD_SAVE_WHR_REPORT); }},
    {"Save calorie report", "Save calorie report", kDay, composeTwo,
     [](Program& p) { p.saveThroughDialog(IDC_SAVE_CALORIE_REPORT, IDD_SAVE_CALORIE_REPORT); }},
    {"Save calorie report that makes the file", "Save calorie report", without(kDay, "zjadlik.ASC"), composeTwo,
     [](Program& p) { p.saveThroughDialog(IDC_SAVE_CALORIE_REPORT, IDD_SAVE_CALORIE_REPORT); }},
    {"Save recipe", "Save recipe", kDay, composeTwo,
     [](Program& p) { p.saveThroughDialog(IDC_SAVE_RECIPE, IDD_SAVE_RECIPE); }},
    {"Clear raport", "Clear raport", kDay, [](Program& p) {
       openCalorieReports(p);
       answerYes(p);
     },
     [](Program& p) { p.press(IDC_CLEAR_REPORT); }},
    {"Save changes", "Save changes", kDay, [](Program& p) {
       openCalorieReports(p);
       p.t.controls.setText(IDC_REPORT_TEXT, "a report typed over\r\n");
       answerYes(p);
     },
     [](Program& p) { p.press(IDC_SAVE_REPORT_CHANGES); }},
};

std::string nameOf(const ::testing::TestParamInfo<UndoCase>& info) { return testNameOf(info.param.name); }

class EachUndo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(EachUndo, PutsBackTheFilesAndWhatTheScreensShowAsBeforeTheAction) {
  const UndoCase& c = GetParam();
  Program p(c.files);
  c.prepare(p);
  const Files before = p.files();
  const std::vector<std::string> shownBefore = p.shown();
  c.act(p);
  p.t.paint();
  ASSERT_NE(p.files(), before) << "the action changed nothing";
  EXPECT_EQ(p.undoItem(), std::string("&Undo ") + c.action);
  EXPECT_TRUE(p.undoEnabled());

  p.t.prompts.shown.clear();
  p.undo();
  EXPECT_EQ(p.files(), before);
  EXPECT_EQ(p.shown(), shownBefore);
  EXPECT_TRUE(p.t.prompts.shown.empty()) << p.t.prompts.shown.front().text;
  EXPECT_EQ(p.undoItem(), "&Undo");
  EXPECT_FALSE(p.undoEnabled());
  // One level: a second undo has nothing left.
  p.undo();
  EXPECT_EQ(p.files(), before);
}

INSTANTIATE_TEST_SUITE_P(Actions, EachUndo, ::testing::ValuesIn(kCases), nameOf);

// A screen that shows a file shows it as the undo left it.
TEST(Undo, TheScreenShownReadsTheFilesAgain) {
  Program p(kDay);
  openCalorieReports(p);
  answerYes(p);
  p.press(IDC_CLEAR_REPORT);
  p.t.paint();
  ASSERT_EQ(p.t.controls.text(IDC_REPORT_TEXT, 999), "");
  p.undo();
  EXPECT_EQ(p.t.controls.text(IDC_REPORT_TEXT, 999), "an old report\r\n");
}

// The four clears say what they took and that Ctrl+Z gives it back, on the
// screen, not in a box to answer; the undo says it is done.
TEST(Undo, AClearSaysOnTheScreenWhatItTookAndThatCtrlZGivesItBack) {
  struct Clear {
    void (*prepare)(Program& p);
    int button;
    const char* line;
  };
  const Clear clears[] = {
      {composeTwo, IDC_CLEAR_LIST, "Cleared 2 portions. Ctrl+Z gives them back."},
      {[](Program& p) { p.menu(IDM_DAILY_BALANCE); }, IDC_CLEAR_BALANCE,
       "Cleared today's balance of 1500. kcal. Ctrl+Z gives it back."},
      {[](Program& p) {
         typeLimits(p);
         p.press(IDC_ACTIVATE_LIMITS);
       },
       IDC_CLEAR_LIMITS, "Cleared your limits. Ctrl+Z gives them back."},
      {[](Program& p) { p.menu(IDM_BURN_CALORIES); }, IDC_CLEAR_BURNED,
       "Cleared today's burned 120.5 kcal. Ctrl+Z gives it back."},
  };
  for (const Clear& clear : clears) {
    SCOPED_TRACE(clear.line);
    Program p(kDay);
    clear.prepare(p);
    p.t.prompts.shown.clear();
    p.press(clear.button);
    const RecordingCanvas painted = p.t.paint();
    EXPECT_TRUE(painted.findText(clear.line));
    EXPECT_NE(p.t.app.resultsText().find(clear.line), std::string::npos);
    for (const PromptRecord& told : p.t.prompts.shown) EXPECT_EQ(told.text.find("Ctrl+Z"), std::string::npos);
    p.undo();
    EXPECT_FALSE(p.t.paint().findText(clear.line));
  }
}

// Changed since by anybody (another program, a restore, midnight): the undo
// writes nothing, says which file, and has nothing left to undo.
TEST(Undo, RefusesWhenAFileTheActionWroteChangedSinceAndNamesIt) {
  Program p(kDay);
  p.composeTwo();
  p.press(IDC_CLEAR_LIST);
  p.put("z2.ASC", "7.25");
  const Files changed = p.files();
  p.undo();
  EXPECT_EQ(p.files(), changed);
  ASSERT_EQ(p.t.prompts.shown.size(), 1u);
  EXPECT_EQ(p.t.prompts.shown[0].text,
            std::string(kNothingUndoneMessage) + p.userPath("z2.ASC") + " " + kChangedSince);
  EXPECT_FALSE(p.undoEnabled());
}

// A file the action made and that is gone since is changed too.
TEST(Undo, RefusesWhenAFileTheActionMadeIsGone) {
  Program p(without(kDay, "zjadlik.ASC"));
  p.composeTwo();
  p.saveThroughDialog(IDC_SAVE_CALORIE_REPORT, IDD_SAVE_CALORIE_REPORT);
  EXPECT_TRUE(removeFile(p.userPath("zjadlik.ASC")));
  const Files changed = p.files();
  p.undo();
  EXPECT_EQ(p.files(), changed);
  EXPECT_TRUE(p.toldNothingUndone());
}

// What ends the undo: then the menu item is grayed and Ctrl+Z writes nothing.
TEST(Undo, ALogoutALoginARestoreAndANewDayEndWhatCanBeUndone) {
  struct Ender {
    const char* name;
    void (*end)(Program& p);
  };
  const Ender enders[] = {
      {"logout", [](Program& p) { p.t.app.menuCommand(IDM_LOGOUT); }},
      {"logout and login", [](Program& p) {
         p.t.app.menuCommand(IDM_LOGOUT);
         p.t.app.userSession.login("ann");
       }},
      {"a restore", [](Program& p) { p.t.app.userSession.reloadUserFiles(); }},
      {"a new day", [](Program& p) {
         p.t.clock.date = {6, 2, 2009};
         p.t.paint();
       }},
  };
  for (const Ender& ender : enders) {
    SCOPED_TRACE(ender.name);
    Program p(kDay);
    p.composeTwo();
    p.press(IDC_CLEAR_LIST);
    ender.end(p);
    EXPECT_FALSE(p.undoEnabled());
    EXPECT_EQ(p.undoItem(), "&Undo");
    const Files now = p.files();
    p.t.prompts.shown.clear();
    p.undo();
    EXPECT_EQ(p.files(), now);
    EXPECT_TRUE(p.t.prompts.shown.empty());
  }
}

// A new day before the paint that notices it: Ctrl+Z itself looks at the date.
TEST(Undo, CtrlZAfterMidnightWritesNothing) {
  Program p(kDay);
  p.composeTwo();
  p.press(IDC_CLEAR_LIST);
  p.t.clock.date = {6, 2, 2009};
  const Files now = p.files();
  p.t.app.menuCommand(IDM_UNDO);
  EXPECT_EQ(p.files(), now);
  EXPECT_FALSE(p.undoEnabled());
}

// Every single fault at every call of the undo's commit, and a kill or a
// power loss after every call: the files are all as the action left them
// (the undo told as failed) or all as before it.
class UndoFaults : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoFaults, LeaveTheFilesAllBeforeOrAllAfterAndTellEveryFailure) {
  const UndoCase& c = GetParam();
  struct Outcome {
    Files before, after, recovered;
    bool told = false;
  };
  const auto run = [&](FileSystem* through) {
    Outcome o;
    Program p(c.files);
    c.prepare(p);
    o.before = p.files();
    c.act(p);
    o.after = p.files();
    p.t.prompts.shown.clear();
    if (through) {
      ScopedFileSystem use(*through);
      p.t.app.menuCommand(IDM_UNDO);
    } else {
      p.t.app.menuCommand(IDM_UNDO);
    }
    o.told = p.toldNothingUndone();
    ignoreFailure(recoverWorkingFolder(p.t.app.session, p.t.app.dataFiles), "what is left shows in the comparison");
    o.recovered = p.files();
    return o;
  };
  const Outcome clean = run(nullptr);
  ASSERT_EQ(clean.recovered, clean.before);
  ASSERT_FALSE(clean.told);

  int faultedRuns = 0;
  const auto sweep = [&](const FileFault& fault, bool crash) {
    faultedRuns += sweepFaults(fault.arm, [&](FaultyFileSystem& faulty, int n) {
      const std::string what = std::string(fault.name) + ", n = " + std::to_string(n);
      faulty.skipDiskFlushes();
      const Outcome o = run(&faulty);
      const bool undone = o.recovered == o.before;
      EXPECT_TRUE(undone || withoutCommitFiles(o.recovered) == o.after) << "neither all before nor all after: " << what;
      if (!crash) {
        EXPECT_EQ(o.told, !undone) << (undone ? "an undo told as failed: " : "a failure not told: ") << what;
      }
    });
  };
  for (const FileFault& fault : kCallFaults) sweep(fault, false);
  for (const FileFault& fault : kCrashFaults) sweep(fault, true);
  EXPECT_GT(faultedRuns, 0);
}

const UndoCase kFaultCases[] = {kCases[3], kCases[8], kCases[11]};  // Clear list, CLEAR burned, a calorie report
INSTANTIATE_TEST_SUITE_P(Commits, UndoFaults, ::testing::ValuesIn(kFaultCases), nameOf);

// The module alone: a change that changed no file leaves the one before;
// one completed later ends it.
TEST(ChangeUndo, AChangeOfNoFileKeepsTheOneBeforeAndOneCompletedLaterEndsIt) {
  const FileChanges add{"dir", {{"a", std::string("1"), std::string("2")}}, true};
  ChangeUndo undo;
  undo.remember({"Add", add, {}, {}}, "ann", "5.2.2009");
  undo.remember({"Clear list", {"dir", {}, true}, "a line", {}}, "ann", "5.2.2009");
  EXPECT_EQ(undo.menuText(), "&Undo Add");
  EXPECT_EQ(undo.statusLine(), "");
  undo.forgetUnlessOf("ann", "5.2.2009");
  EXPECT_TRUE(undo.canUndo());
  undo.forgetUnlessOf("bob", "5.2.2009");
  EXPECT_FALSE(undo.canUndo());

  undo.remember({"Add", add, "a line", {}}, "ann", "5.2.2009");
  undo.remember({"Remove", {"dir", {}, false}, {}, {}}, "ann", "5.2.2009");
  EXPECT_FALSE(undo.canUndo());
  EXPECT_EQ(undo.statusLine(), "");
}

// An action whose commit is completed later (the folder unwritable from some
// call of its commit on) cannot be undone, nor can the one before it.
TEST(Undo, AClearCompletedLaterEndsWhatCanBeUndone) {
  bool pending = false;
  for (int n = 1; n < 200 && !pending; ++n) {
    Program p(kDay);
    p.composeTwo();
    ASSERT_TRUE(p.undoEnabled());
    FaultyFileSystem faulty;
    faulty.failFrom(n);
    {
      ScopedFileSystem use(faulty);
      p.press(IDC_CLEAR_LIST);
    }
    for (const PromptRecord& told : p.t.prompts.shown) pending = pending || told.text.rfind(kDayPendingStart, 0) == 0;
    if (!pending) continue;
    EXPECT_FALSE(p.undoEnabled()) << "n = " << n;
    EXPECT_EQ(p.undoItem(), "&Undo");
  }
  EXPECT_TRUE(pending) << "no call of the commit left it to be completed later";
}

}  // namespace
}  // namespace qiv

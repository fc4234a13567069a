// The report viewers: the file of each screen shown in the report edit, kept while
// the window repaints, saved back and erased through their buttons.
#include "history/report_viewer_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <functional>
#include <memory>

#include "base/file_system.h"
#include "base/text_file.h"
#include "diary/burned_report_dialog.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

constexpr int kEdit = IDC_REPORT_TEXT;
constexpr int kClear = IDC_CLEAR_REPORT, kSave = IDC_SAVE_REPORT_CHANGES;
const std::string kWeightReport = "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n";
// The questions are compared character by character, with the backtick and the line breaks as they
// are shown to the user.
const std::string kSaveQuestion = "Do You want save changes?\nThere`ll be no chance to cancel!";
const std::string kClearQuestion =
    "Are You sure You want erase report?\nAll data will be LOST!\n"
    "ADVICE: You can select and copy whole text to another file.";

// A logged-in user "ann" with a directory of her own.
class ReportViewer : public ::testing::Test {
 protected:
  // Only the session's user name and the directory are set. The menu state is left alone, as menu
  // commands reach the viewers without it; the tests with a dialog set it themselves.
  ReportViewer() {
    t.app.session.userName = "ann";
    putDirectory(t.dir + "ann");
  }
  std::string file(const std::string& name) const { return t.dir + "ann" + kPathSeparator + name; }
  void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(file(name), bytes)); }
  // The limit is well above the largest report used here, about 30000 bytes, so a comparison
  // covers the whole file and not just the part that the viewer shows.
  std::string read(const std::string& name) const { return readFileStart(file(name), 100000); }
  // Chooses the screen from the menu and paints it.
  RecordingCanvas open(int menuCommand) {
    t.app.menuCommand(menuCommand);
    return t.paint();
  }
  void press(int id) { t.app.controlNotification(id, 0); }
  // Asks for up to 1048576 characters, so when a text comes back cut, it was the viewer that cut
  // it.
  std::string edit() const { return t.controls.text(kEdit, 1 << 20); }

  TestApp t;
};

struct Viewer {
  int menuCommand;
  ScreenId screen;
  const char* title;
  const char* file;
};

class EachViewer : public ReportViewer, public ::testing::WithParamInterface<Viewer> {};

TEST_P(EachViewer, ShowsItsFileUnderItsTitleWithItsControls) {
  const Viewer& v = GetParam();
  // The tab and the line breaks have to reach the edit unchanged.
  put(v.file, "first line\r\n\tsecond\r\n");
  const RecordingCanvas canvas = open(v.menuCommand);

  EXPECT_EQ(t.app.session.currentScreen, v.screen);
  EXPECT_EQ(edit(), "first line\r\n\tsecond\r\n");
  const DrawCall* title = canvas.findText(v.title);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->x, 10);
  EXPECT_EQ(title->y, 30);
  EXPECT_EQ(title->font, (FontSpec{18, kBold, true}));
  // The line under the title may be any of those drawn, so all are searched for one from (5, 55)
  // to (695, 55) in the default pen.
  bool rule = false;
  for (const DrawCall* line : canvas.lines())
    rule = rule || (line->points == std::vector<Point>{{5, 55}, {695, 55}} && line->pen == kDefaultPen);
  EXPECT_TRUE(rule) << "no line under the title";
  // The whole list of visible controls, so one left over from another screen fails the test too.
  // 153 to 158 are the scroll buttons.
  EXPECT_EQ(t.controls.visibleIds(), (std::vector<int>{119, 151, 152, 153, 154, 155, 156, 157, 158}));
  // The picture has to come first, or it would cover what is drawn before it. On the burned
  // calories' screen it starts 20 pixels lower than on the others.
  EXPECT_EQ(canvas.calls.front().kind, DrawCall::Blit);
  EXPECT_EQ(canvas.calls.front().y, v.screen == ScreenId::SCREEN_BURNED_REPORTS ? 20 : 0);
}

// Each viewer writes its own file, through the module that owns it, and no
// other report.
TEST_P(EachViewer, SaveAndClearWriteItsOwnFileOnly) {
  const Viewer& v = GetParam();
  const char* const reports[] = {"waga.ASC", "whr.ASC", "zjadlik.ASC", "zestaw.ASC", "cwiczenia.ASC"};
  // All five reports exist with the same content, so that a write to the wrong one shows.
  for (const char* report : reports) put(report, "old\r\n");
  open(v.menuCommand);
  // Has to follow open(), which fills the edit from the file.
  t.controls.setText(kEdit, "new\r\n");
  t.prompts.answers = {PromptAnswer::Yes};
  press(kSave);
  EXPECT_EQ(read(v.file), "new\r\n");
  t.prompts.answers = {PromptAnswer::Yes};
  press(kClear);
  EXPECT_EQ(read(v.file), "");
  // Erasing empties the report but does not delete it.
  EXPECT_TRUE(pathExists(file(v.file)));
  for (const char* report : reports) {
    // Made a std::string so that the characters are compared and not the two pointers.
    if (std::string(report) != v.file) {
      EXPECT_EQ(read(report), "old\r\n") << report;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    ReportViewer, EachViewer,
    ::testing::Values(Viewer{210, ScreenId::SCREEN_WEIGHT_REPORTS, "Reports overview - WEIGHT", "waga.ASC"},
                      Viewer{214, ScreenId::SCREEN_WHR_REPORTS, "Reports overview - WHR", "whr.ASC"},
                      Viewer{212, ScreenId::SCREEN_CALORIE_REPORTS, "Reports overview - CALORIE", "zjadlik.ASC"},
                      Viewer{213, ScreenId::SCREEN_RECIPE_REPORTS, "Reports overview - RECIPES", "zestaw.ASC"},
                      Viewer{215, ScreenId::SCREEN_BURNED_REPORTS, "Reports overview - BURNED CALORIES", "cwiczenia.ASC"}));

// Checks both sides of the limit: 29999 bytes are shown in full, and of 30000 the last one is left
// out.
TEST_F(ReportViewer, ShowsAtMostTheFirst29999BytesAsTheyAreOnDisk) {
  struct Case {
    std::size_t size;
    std::size_t shown;
  };
  for (const Case& c : {Case{29999, 29999}, Case{30000, 29999}}) {
    std::string bytes;
    while (bytes.size() < c.size) bytes += "line\r\n";
    // The six-byte lines add up to 30000 bytes in both cases (5000 lines). For 29999 this cuts the
    // last "\n" and leaves a lone "\r" at the end, so the limit may fall inside a line break.
    bytes.resize(c.size, 'x');
    put("waga.ASC", bytes);
    open(IDM_WEIGHT_REPORTS);
    EXPECT_EQ(edit(), bytes.substr(0, c.shown)) << c.size << " bytes";
  }
}

TEST_F(ReportViewer, AMissingFileShowsAnEmptyEdit) {
  // Text from before, which choosing the screen has to replace even though there is no file to
  // read.
  t.controls.setText(kEdit, "left over");
  open(IDM_WHR_REPORTS);
  EXPECT_EQ(edit(), "");
  EXPECT_FALSE(pathExists(file("whr.ASC"))) << "viewing creates the file";
}

TEST_F(ReportViewer, TypingSurvivesTheRepaintsOfTheWindowButNotChoosingTheScreenAgain) {
  put("waga.ASC", kWeightReport);
  open(IDM_WEIGHT_REPORTS);
  t.controls.setText(kEdit, "typed");
  // A paint must not load the file again, or it would wipe out what the user has typed since.
  t.paint();  // the window uncovered, a message box closed ...
  t.paint();
  EXPECT_EQ(edit(), "typed");

  // "Save changes" answered No, another screen, and back: the file again.
  t.prompts.answers = {PromptAnswer::No};
  // Answering No ends the save before the file is touched. The typing is lost only later, when the
  // screen is left and chosen again.
  press(kSave);
  EXPECT_EQ(read("waga.ASC"), kWeightReport);
  open(IDM_WHR_REPORTS);
  open(IDM_WEIGHT_REPORTS);
  EXPECT_EQ(edit(), kWeightReport);
}

TEST_F(ReportViewer, SaveChangesAsksThenWritesTheTextAndShowsTheFileAgain) {
  put("zjadlik.ASC", "old\r\n");
  open(IDM_CALORIE_REPORTS);
  t.controls.setText(kEdit, "new\r\ntext\r\n");
  t.prompts.answers = {PromptAnswer::Yes};
  press(kSave);

  // Exactly one box: a save that succeeds says nothing more after its question.
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  const PromptRecord& box = t.prompts.shown[0];
  EXPECT_EQ(box.text, kSaveQuestion);
  EXPECT_EQ(box.caption, "QIV calorie counter");
  EXPECT_EQ(box.buttons, PromptButtons::YesNo);
  EXPECT_EQ(box.icon, PromptIcon::Information);
  // This question has no owner, while the one for erasing belongs to the main window.
  EXPECT_EQ(box.owner, PromptOwner::None);
  EXPECT_EQ(read("zjadlik.ASC"), "new\r\ntext\r\n");
  // The new text is first staged in a file beside the report; once the save is done, that file
  // must be gone.
  EXPECT_FALSE(pathExists(file("zjadlik.ASC.staged")));
  EXPECT_EQ(t.shell.log.back(), "invalidate");
}

// A save that cannot be done says so, leaves the file as it was and keeps the
// typed text in the edit.
struct SaveRefusal {
  const char* name;
  bool fileMissing;
  std::string onDisk;      // the report, when there is one
  bool blockedTemporary;   // a directory stands where the save's commit stages the new report
  const char* message;
};

class SaveRefused : public ReportViewer, public ::testing::WithParamInterface<SaveRefusal> {};

// The refusal comes after the user has said Yes, so the texts are the question and then the
// reason. The typed text must still be in the edit, where it can be copied or saved later.
TEST_P(SaveRefused, SaysSoAndKeepsFileAndText) {
  const SaveRefusal& c = GetParam();
  if (!c.fileMissing) put("zestaw.ASC", c.onDisk);
  // With a directory under that name the staged file cannot be written, so the save fails before
  // the report itself is touched.
  if (c.blockedTemporary) putDirectory(file("zestaw.ASC.staged"));
  open(IDM_RECIPE_REPORTS);
  t.controls.setText(kEdit, "typed");
  t.prompts.answers = {PromptAnswer::Yes};
  press(kSave);

  EXPECT_EQ(t.prompts.texts(), (std::vector<std::string>{kSaveQuestion, c.message}));
  EXPECT_EQ(t.prompts.shown.back().caption, "QIV calorie counter");
  EXPECT_EQ(edit(), "typed");
  // Saving does not bring a missing report into being; only erasing does that.
  if (c.fileMissing)
    EXPECT_FALSE(pathExists(file("zestaw.ASC"))) << "the report was created";
  else
    EXPECT_EQ(read("zestaw.ASC"), c.onDisk);
}

const char* const kTooLong =
    "This report is longer than the part shown here.\nSaving would cut off the rest, so nothing was saved.";
const char* const kSaveFailed = "The changes could not be saved.\nThe report was left as it was.";

// 30000 bytes are one more than the viewer shows. The report with a zero byte is refused for the
// same reason; its length 5 is given because a string made from the bare literal would end at the
// zero. In the last case the report can be read, but its staged file cannot be written.
INSTANTIATE_TEST_SUITE_P(
    ReportViewer, SaveRefused,
    ::testing::Values(SaveRefusal{"LongerThanShown", false, std::string(30000, 'x'), false, kTooLong},
                      SaveRefusal{"ZeroByteInside", false, std::string("ab\0cd", 5), false, kTooLong},
                      SaveRefusal{"FileMissing", true, "", false, kSaveFailed},
                      SaveRefusal{"WriteFails", false, "old\r\n", true, kSaveFailed}),
    [](const ::testing::TestParamInfo<SaveRefusal>& info) { return std::string(info.param.name); });

const char* const kChangedSinceShown =
    "The report was changed since it was shown:\nnothing was saved.\n"
    "Do You want to see the report as it is now?\nWhat You typed will be LOST!\n"
    "(No: You keep editing.)";

// A report that changed on disk after it was shown is not written over: No
// keeps the typing, Yes shows the report as it is now; neither writes.
struct ChangedOnDisk {
  const char* name;
  std::string now;  // the report's bytes on disk at "Save changes"
};

class SaveChangedReport : public ReportViewer, public ::testing::WithParamInterface<ChangedOnDisk> {};

TEST_P(SaveChangedReport, AsksWhetherToShowItAndWritesNothing) {
  const std::string now = GetParam().now;
  put("zjadlik.ASC", "report one\r\n");
  open(IDM_CALORIE_REPORTS);
  t.controls.setText(kEdit, "typed");
  // Written behind the viewer's back, after it has shown the report and the user has typed.
  put("zjadlik.ASC", now);

  // The first answer goes to the save question, the second to the question that follows when the
  // change is noticed.
  t.prompts.answers = {PromptAnswer::Yes, PromptAnswer::No};
  press(kSave);
  ASSERT_EQ(t.prompts.texts(), (std::vector<std::string>{kSaveQuestion, kChangedSinceShown}));
  const PromptRecord& box = t.prompts.shown[1];
  EXPECT_EQ(box.caption, "QIV calorie counter");
  EXPECT_EQ(box.buttons, PromptButtons::YesNo);
  EXPECT_EQ(box.icon, PromptIcon::Warning);
  // After No both sides stay: the new report on disk and the typing in the edit. The next save
  // therefore asks the same two questions again.
  EXPECT_EQ(read("zjadlik.ASC"), now);
  EXPECT_EQ(edit(), "typed");

  t.prompts.shown.clear();
  t.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  press(kSave);
  EXPECT_EQ(t.prompts.texts(), (std::vector<std::string>{kSaveQuestion, kChangedSinceShown}));
  EXPECT_EQ(read("zjadlik.ASC"), now);
  // Yes replaces the typing by the report as it is now, cut to what the viewer can show.
  EXPECT_EQ(edit(), now.substr(0, kReportShownBytes));

  // Shown again, it saves (or, longer than shown, says so).
  const bool tooLong = now.size() > kReportShownBytes;
  t.prompts.shown.clear();
  t.controls.setText(kEdit, "typed again");
  t.prompts.answers = {PromptAnswer::Yes};
  press(kSave);
  // The viewer now knows the new content, so the question about a change does not return. A report
  // that fits gets only the save question and is written; the longer one is refused and stays as
  // it was.
  EXPECT_EQ(t.prompts.texts().back(), tooLong ? std::string(kTooLong) : kSaveQuestion);
  EXPECT_EQ(read("zjadlik.ASC"), tooLong ? now : "typed again");
}

// An emptied report counts as changed too. The one that has grown past the limit is first told as
// changed, and only once it has been shown again as too long to save.
INSTANTIATE_TEST_SUITE_P(
    ReportViewer, SaveChangedReport,
    ::testing::Values(ChangedOnDisk{"Appended", "report one\r\nreport two\r\n"},
                      ChangedOnDisk{"SameSizeOtherBytes", "report 1!\r\n"},
                      ChangedOnDisk{"Emptied", ""},
                      ChangedOnDisk{"GrownPastWhatIsShown", std::string(kReportShownBytes + 5, 'x')}),
    [](const ::testing::TestParamInfo<ChangedOnDisk>& info) { return std::string(info.param.name); });

// A dialog that appends to the report the viewer shows, opened before the
// viewer was chosen: "Save raport" of the composer, "Save" of the burned
// calories' report.
struct AppendingDialog {
  const char* name;
  int viewer;        // the menu command of the viewer of its file
  const char* file;
  std::function<DialogHandler*(TestApp&)> open;  // opens it from where the user would
};

// The shell keeps the dialogs and the last one is the newest. The pointer is only borrowed, and it
// is null when nothing was opened.
DialogHandler* newestDialog(TestApp& t) { return t.shell.dialogs.empty() ? nullptr : t.shell.dialogs.back().get(); }

const AppendingDialog kAppendingDialogs[] = {
    {"SaveRaportOfTheComposer", IDM_CALORIE_REPORTS, "zjadlik.ASC",
     [](TestApp& t) {
       // The button belongs to the composer's screen, so that screen is chosen and painted before
       // the button is pressed.
       t.app.menuCommand(IDM_NUTRITIONS);
       t.paint();
       t.app.controlNotification(IDC_SAVE_CALORIE_REPORT, 0);
       return newestDialog(t);
     }},
    {"BurnedCaloriesReport", IDM_BURNED_REPORTS, "cwiczenia.ASC",
     [](TestApp& t) {
       // Opened directly and modeless, so the main window stays usable and the viewer can be
       // chosen while the dialog is up.
       t.app.openModelessDialog(std::make_unique<BurnedReportDialog>(t.app.ports(), t.app.session, t.app.burned));
       return newestDialog(t);
     }},
};

class ViewerBesideADialog : public ReportViewer, public ::testing::WithParamInterface<AppendingDialog> {
 protected:
  // The dialog opened, then the viewer chosen: it shows the report of before.
  DialogHandler* openBoth() {
    // The report is on disk before the dialog opens, and the dialog is initialized before the
    // viewer is chosen. The prompts are cleared last, so the tests count only what is said
    // afterwards. A null dialog is handed on for the test to fail on.
    const AppendingDialog& d = GetParam();
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
    put(d.file, "the first report\r\n");
    DialogHandler* dialog = d.open(t);
    if (dialog) dialog->init(dialogControls);
    open(d.viewer);
    t.prompts.shown.clear();
    return dialog;
  }
  // The dialog's own controls, apart from those of the main window in t.controls, where the report
  // edit is.
  MemoryControls dialogControls;
};

TEST_P(ViewerBesideADialog, AnUntouchedViewerShowsTheAppendedReport) {
  DialogHandler* dialog = openBoth();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(edit(), "the first report\r\n");
  dialog->command(dialogControls, IDC_OK, 0);
  const std::string grown = read(GetParam().file);
  // Makes sure that the dialog did append something; otherwise the comparison below would hold
  // with nothing new to show.
  ASSERT_GT(grown.size(), std::string("the first report\r\n").size());
  // The test neither paints nor chooses the screen again in between: the dialog's command alone
  // brings the new text into the edit.
  EXPECT_EQ(edit(), grown);
  EXPECT_TRUE(t.prompts.shown.empty());

  // Saving now writes over nothing new.
  t.controls.setText(kEdit, "edited");
  t.prompts.answers = {PromptAnswer::Yes};
  press(kSave);
  // The question about a change does not come: the viewer took the appended report as the one it
  // shows, so the edited text may replace it.
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kSaveQuestion});
  EXPECT_EQ(read(GetParam().file), "edited");
}

// Once the user has typed, the edit is left alone when the dialog appends. The viewer then still
// stands for the old report, so the save notices the change and asks, and with No both texts are
// kept.
TEST_P(ViewerBesideADialog, TypingIsKeptAndSaveThenNeitherWritesOverTheNewReportNorLosesIt) {
  DialogHandler* dialog = openBoth();
  ASSERT_NE(dialog, nullptr);
  t.controls.setText(kEdit, "the first report, edited\r\n");
  dialog->command(dialogControls, IDC_OK, 0);
  const std::string grown = read(GetParam().file);
  EXPECT_EQ(edit(), "the first report, edited\r\n");

  t.prompts.answers = {PromptAnswer::Yes, PromptAnswer::No};
  press(kSave);
  EXPECT_EQ(t.prompts.texts(), (std::vector<std::string>{kSaveQuestion, kChangedSinceShown}));
  EXPECT_EQ(read(GetParam().file), grown);
  EXPECT_EQ(edit(), "the first report, edited\r\n");
}

INSTANTIATE_TEST_SUITE_P(ReportViewer, ViewerBesideADialog, ::testing::ValuesIn(kAppendingDialogs),
                         [](const ::testing::TestParamInfo<AppendingDialog>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ReportViewer, ClearRaportEmptiesOnlyTheReportAfterAsking) {
  put("waga.ASC", kWeightReport);
  // The chart's data of the same weighing, in a file of its own, which erasing the report must
  // leave alone.
  put("wykwag.txt", "5.2.2009;70;22.85;\r\n");
  open(IDM_WEIGHT_REPORTS);

  t.prompts.answers = {PromptAnswer::No};
  press(kClear);
  EXPECT_EQ(read("waga.ASC"), kWeightReport);

  t.prompts.answers = {PromptAnswer::Yes};
  press(kClear);
  // Two boxes, one for each press: the erasing that was refused with No and the one confirmed
  // here.
  ASSERT_EQ(t.prompts.shown.size(), 2u);
  const PromptRecord& box = t.prompts.shown[1];
  EXPECT_EQ(box.text, kClearQuestion);
  EXPECT_EQ(box.caption, "QIV calorie counter");
  EXPECT_EQ(box.buttons, PromptButtons::YesNo);
  EXPECT_EQ(box.icon, PromptIcon::Information);
  EXPECT_EQ(box.owner, PromptOwner::MainWindow);
  EXPECT_TRUE(pathExists(file("waga.ASC")));
  EXPECT_EQ(read("waga.ASC"), "");
  // The edit is emptied along with the file, without the screen being chosen again.
  EXPECT_EQ(edit(), "");
  EXPECT_EQ(read("wykwag.txt"), "5.2.2009;70;22.85;\r\n");
}

// Only looking at a missing report makes no file, but a confirmed erasing leaves an empty one.
TEST_F(ReportViewer, ClearRaportCreatesAMissingReportEmpty) {
  open(IDM_BURNED_REPORTS);
  t.prompts.answers = {PromptAnswer::Yes};
  press(kClear);
  EXPECT_TRUE(pathExists(file("cwiczenia.ASC")));
  EXPECT_EQ(read("cwiczenia.ASC"), "");
}

TEST_F(ReportViewer, ClearRaportThatCannotWriteSaysSoAndKeepsTheReport) {
  put("whr.ASC", "report\r\n");
  // As with a save, a directory in the place of the staged file makes the write fail, so the old
  // report stays whole.
  putDirectory(file("whr.ASC.staged"));
  open(IDM_WHR_REPORTS);
  t.prompts.answers = {PromptAnswer::Yes};
  press(kClear);
  EXPECT_EQ(t.prompts.texts(),
            (std::vector<std::string>{kClearQuestion, "The report could not be erased.\nIt was left as it was."}));
  EXPECT_EQ(read("whr.ASC"), "report\r\n");
  // The edit is not emptied before the write has succeeded, so it still matches the file.
  EXPECT_EQ(edit(), "report\r\n");
}

// The commands are grayed then, but the window procedure still takes them.
TEST_F(ReportViewer, NobodyLoggedInShowsNothingAndWritesNothing) {
  // Written while "ann" is still the user. file() has her name fixed, so the report can be checked
  // after the session's name is cleared.
  put("waga.ASC", kWeightReport);
  t.app.session.userName.clear();
  t.controls.setText(kEdit, "left over");
  open(IDM_WEIGHT_REPORTS);
  EXPECT_EQ(edit(), "");
  // Yes stands ready for both buttons, so a question that was asked by mistake would lead on to a
  // write. No box may appear at all.
  t.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  press(kClear);
  press(kSave);
  EXPECT_TRUE(t.prompts.shown.empty());
  // With an empty user name a path could lead outside the user's own directory, so that place is
  // checked as well as ann's report.
  EXPECT_FALSE(pathExists(t.path("waga.ASC")));
  EXPECT_EQ(read("waga.ASC"), kWeightReport);
}

TEST_F(ReportViewer, ScrollButtonsSendTheirRequestsToTheReport) {
  struct Case {
    int button;
    ScrollRequest request;
    std::size_t times;
  };
  // The line buttons come in two sizes, five lines and twelve, made of single requests repeated; a
  // page is one request.
  const Case cases[] = {{153, ScrollRequest::LineDown, 5}, {154, ScrollRequest::LineUp, 5},
                        {155, ScrollRequest::LineDown, 12}, {156, ScrollRequest::LineUp, 12},
                        {157, ScrollRequest::PageDown, 1}, {158, ScrollRequest::PageUp, 1}};
  open(IDM_WEIGHT_REPORTS);
  for (const Case& c : cases) {
    // The requests add up in the control, so each button has to start from an empty list.
    t.controls.at(kEdit).scrolls.clear();
    press(c.button);
    // Compares the whole list: button 153 must give five LineDown and nothing else.
    EXPECT_EQ(t.controls.at(kEdit).scrolls, std::vector<ScrollRequest>(c.times, c.request)) << c.button;
  }
}

}  // namespace
}  // namespace qiv

#include "history/report_viewer_screen.h"

#include <algorithm>
#include <string>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "body/body_reports.h"
#include "diary/burned_calories.h"
#include "diary/meal_reports.h"
#include "platform/control_codes.h"
#include "ui/resource_ids.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

// The file each viewer shows, and its owner's writer of the whole file; the
// titles are in the screens' rows of the screen table.
struct ReportView {
  ScreenId screen;
  const char* file;
  Status (*replace)(const SessionData& session, const std::string& text, FileChanges* made);
};

const ReportView kReportViews[] = {
    {ScreenId::SCREEN_WEIGHT_REPORTS, kWeightReportFile, replaceWeightReports},
    {ScreenId::SCREEN_WHR_REPORTS, kWhrReportFile, replaceWhrReports},
    {ScreenId::SCREEN_CALORIE_REPORTS, kCalorieReportFile, replaceCalorieReports},
    {ScreenId::SCREEN_RECIPE_REPORTS, kRecipeFile, replaceRecipes},
    {ScreenId::SCREEN_BURNED_REPORTS, kBurnedReportFile, replaceBurnedReports},
};

// The scroll buttons: the request each sends to the edit, and how many times.
struct ScrollButton {
  int id;
  ScrollRequest request;
  int times;
};

const ScrollButton kScrollButtons[] = {
    {IDC_SCROLL_LINE_DOWN, ScrollRequest::LineDown, 5},  // "V"
    {IDC_SCROLL_LINE_UP, ScrollRequest::LineUp, 5},      // "^"
    {IDC_SCROLL_PAGE_DOWN, ScrollRequest::LineDown, 12}, // "VV"
    {IDC_SCROLL_PAGE_UP, ScrollRequest::LineUp, 12},     // "^^"
    {IDC_SCROLL_FAR_DOWN, ScrollRequest::PageDown, 1},   // "VVV"
    {IDC_SCROLL_FAR_UP, ScrollRequest::PageUp, 1},       // "^^^"
};

constexpr const char* kClearQuestion =
    "Are You sure You want erase report?\nAll data will be LOST!\n"
    "ADVICE: You can select and copy whole text to another file.";
constexpr const char* kSaveQuestion = "Do You want save changes?\nThere`ll be no chance to cancel!";
constexpr const char* kTooLongMessage =
    "This report is longer than the part shown here.\n"
    "Saving would cut off the rest, so nothing was saved.";
constexpr const char* kSaveFailedMessage = "The changes could not be saved.\nThe report was left as it was.";
constexpr const char* kChangedSinceShownMessage =
    "The report was changed since it was shown:\nnothing was saved.\n"
    "Do You want to see the report as it is now?\nWhat You typed will be LOST!\n"
    "(No: You keep editing.)";
constexpr const char* kClearFailedMessage = "The report could not be erased.\nIt was left as it was.";

// More than the edit takes from the keyboard (32,767 characters) or from a load.
constexpr int kEditTextMax = 1 << 16;

const ReportView* reportView(ScreenId screen) {
  for (const ReportView& view : kReportViews)
    if (view.screen == screen) return &view;
  return nullptr;
}

// What the edit shows of a file's first bytes: up to the first zero byte,
// at most kReportShownBytes.
std::string shownPart(const std::string& bytes) {
  return bytes.substr(0, std::min(bytes.find('\0'), kReportShownBytes));
}

}  // namespace

void ReportViewerScreen::enter() { loadPending_ = true; }

void ReportViewerScreen::refresh() {
  if (loadPending_) load();
}

void ReportViewerScreen::paint(Canvas& canvas) { canvas.line({5, 55}, {695, 55}, kDefaultPen); }

std::string ReportViewerScreen::reportPath() const {
  const ReportView* view = reportView(session_.currentScreen);
  return view && session_.loggedIn() ? userFilePath(session_, view->file) : std::string();
}

void ReportViewerScreen::load() {
  loadPending_ = false;
  loadedPath_ = reportPath();
  loaded_ = loadedPath_.empty() ? std::string() : readFileStart(loadedPath_, kReportShownBytes + 1);
  shown_ = shownPart(loaded_);
  ports_.controls.setText(IDC_REPORT_TEXT, shown_);
}

bool ReportViewerScreen::untouched() const { return ports_.controls.text(IDC_REPORT_TEXT, kEditTextMax) == shown_; }

void ReportViewerScreen::filesWritten() {
  const std::string path = reportPath();
  if (loadPending_ || path.empty() || path != loadedPath_ || !untouched()) return;
  if (readFileStart(path, kReportShownBytes + 1) == loaded_) return;  // not this report: the place in it stays
  load();
  ports_.shell.invalidate();
}

std::vector<Route> ReportViewerScreen::routes() {
  std::vector<Route> routes = {{IDC_CLEAR_REPORT, kAnyCode, [this] { clearReport(); }},
                               {IDC_SAVE_REPORT_CHANGES, kAnyCode, [this] { saveChanges(); }}};
  for (const ScrollButton& button : kScrollButtons)
    routes.push_back({button.id, kAnyCode, [this, button] {
                        for (int i = 0; i < button.times; ++i) ports_.controls.scroll(IDC_REPORT_TEXT, button.request);
                      }});
  // Every update and scroll of any edit of the main window puts the report's
  // format rectangle back, so its text is laid out anew. Only edits send these
  // two codes.
  routes.push_back({kAnyControl, kEditUpdate, [this] { ports_.controls.resetFormatRect(IDC_REPORT_TEXT); }});
  routes.push_back({kAnyControl, kEditVScroll, [this] { ports_.controls.resetFormatRect(IDC_REPORT_TEXT); }});
  return routes;
}

void ReportViewerScreen::mouseWheel(int delta) {
  ports_.controls.scroll(IDC_REPORT_TEXT, delta < 0 ? ScrollRequest::LineDown : ScrollRequest::LineUp);
}

// Empties the report (a missing one is created empty) and shows it.
void ReportViewerScreen::clearReport() {
  const std::string path = reportPath();
  if (path.empty()) return;
  if (ports_.prompts.message(kClearQuestion, kWindowTitle, PromptButtons::YesNo, PromptIcon::Information,
                             PromptOwner::MainWindow) != PromptAnswer::Yes)
    return;
  FileChanges made;
  const Status cleared = reportView(session_.currentScreen)->replace(session_, std::string(), &made);
  if (!cleared) {
    ports_.prompts.inform(kClearFailedMessage, PromptIcon::Error,
                           PromptOwner::MainWindow);
    return;
  }
  if (cleared) ports_.host.changeMade({"Clear raport", std::move(made), {}, {}});
  load();
  ports_.shell.invalidate();
}

// Writes the edit's text back over the report, which must exist. A report
// that changed on disk since it was shown (a dialog appended to it, another
// program wrote it) is not written over: the user chooses between seeing it
// as it is now and going on typing. A report longer than what the edit was
// given is left alone: writing would drop the rest. On any failure the edit
// keeps the typed text.
void ReportViewerScreen::saveChanges() {
  const std::string path = reportPath();
  if (path.empty()) return;
  if (ports_.prompts.message(kSaveQuestion, kWindowTitle, PromptButtons::YesNo, PromptIcon::Information,
                             PromptOwner::None) != PromptAnswer::Yes)
    return;
  if (!typedTextsConvert(ports_.prompts, PromptOwner::None, ports_.controls, {IDC_REPORT_TEXT})) return;
  const std::string text = ports_.controls.text(IDC_REPORT_TEXT, kEditTextMax);
  std::string onDisk;
  if (!tryReadFileStart(path, kReportShownBytes + 1, onDisk)) {
    ports_.prompts.inform(kSaveFailedMessage, PromptIcon::Error, PromptOwner::None);
    return;
  }
  if (path != loadedPath_ || onDisk != loaded_) {
    if (ports_.prompts.message(kChangedSinceShownMessage, kWindowTitle, PromptButtons::YesNo, PromptIcon::Warning,
                               PromptOwner::None) == PromptAnswer::Yes) {
      load();
      ports_.shell.invalidate();
    }
    return;
  }
  if (shownPart(onDisk).size() != onDisk.size()) {
    ports_.prompts.inform(kTooLongMessage, PromptIcon::Warning, PromptOwner::None);
    return;
  }
  FileChanges made;
  const Status saved = pathExists(path) ? reportView(session_.currentScreen)->replace(session_, text, &made) : Status::failed(path, kNotRead);
  if (!saved) {
    ports_.prompts.inform(kSaveFailedMessage, PromptIcon::Error, PromptOwner::None);
    return;
  }
  if (saved) ports_.host.changeMade({"Save changes", std::move(made), {}, {}});
  load();
  ports_.shell.invalidate();
}

}  // namespace qiv

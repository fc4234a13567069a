// The report viewer: the first byte of the input chooses the report
// (waga.ASC, whr.ASC, zjadlik.ASC, zestaw.ASC, cwiczenia.ASC), the rest is
// the file. The viewer loads it, scrolls, saves it unchanged, which must
// leave the report as it was, exports it, erases it, and the backup made
// at login restores it.
#include "history/report_viewer_screen.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

namespace {

struct Report {
  int menu;
  const char* file;
};

constexpr Report kReports[] = {{IDM_WEIGHT_REPORTS, "waga.ASC"},
                               {IDM_WHR_REPORTS, "whr.ASC"},
                               {IDM_CALORIE_REPORTS, "zjadlik.ASC"},
                               {IDM_RECIPE_REPORTS, "zestaw.ASC"},
                               {IDM_BURNED_REPORTS, "cwiczenia.ASC"}};

constexpr int kScrollButtons[] = {IDC_SCROLL_LINE_DOWN, IDC_SCROLL_LINE_UP,  IDC_SCROLL_PAGE_DOWN,
                                  IDC_SCROLL_PAGE_UP,   IDC_SCROLL_FAR_DOWN, IDC_SCROLL_FAR_UP};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Report& report = kReports[data[0] % (sizeof kReports / sizeof kReports[0])];
  const std::string bytes = fuzzBytes(data + 1, size - 1);
  FuzzApp f;
  f.logInWith({{report.file, bytes}});
  const std::string path = f.userPath(FuzzApp::kUser, report.file);

  f.show(report.menu);
  const std::string shown = f.controls.text(IDC_REPORT_TEXT, 1 << 16);
  const bool whole = bytes.size() <= kReportShownBytes && bytes.find('\0') == std::string::npos;
  fuzzCheck(!whole || shown == bytes, "a short report is shown whole");
  for (int button : kScrollButtons) f.press(button);
  f.app.mouseWheel(-120);
  f.app.mouseWheel(120);
  f.paint();

  f.prompts.answers.push_back(PromptAnswer::Yes);
  f.press(IDC_SAVE_REPORT_CHANGES);
  fuzzCheck(f.fileBytes(path) == bytes, "saving what was shown loses nothing");
  f.paint();
  f.exportData();

  f.prompts.answers.push_back(PromptAnswer::Yes);
  f.press(IDC_CLEAR_REPORT);
  fuzzCheck(f.fileBytes(path).empty(), "an erased report is empty");
  f.paint();

  // The backup made at login gives the report back.
  f.menu(IDM_RESTORE_BACKUP);
  MemoryControls restore;
  DialogHandler* dialog = f.openDialog(IDD_RESTORE_BACKUP, restore);
  fuzzCheck(dialog && restore.selectText(IDC_BACKUP_LIST, "2009-02-05"), "the login made today's backup");
  f.prompts.answers.push_back(PromptAnswer::Yes);
  f.press(*dialog, restore, IDC_RESTORE_BACKUP);
  fuzzCheck(f.fileBytes(path) == bytes, "the backup restores the report as it was");
  f.show(report.menu);
  return 0;
}

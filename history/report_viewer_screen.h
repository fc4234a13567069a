// The report viewers (the weight, WHR, calorie, recipe and burned reports
// screens): one of the user's report files as plain text in the viewer's
// multi-line edit (IDC_REPORT_TEXT), to read, scroll, change and save, or erase;
// the changes are written by the module that owns the file.
#pragma once

#include <cstddef>
#include <string>

#include "base/file_commit.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

// At most this many bytes of a report are shown; a longer file is cut.
inline constexpr std::size_t kReportShownBytes = 29999;

class ReportViewerScreen : public Screen {
 public:
  ReportViewerScreen(Ports ports, const SessionState& session) : ports_(ports), session_(session) {}

  // Chosen from the menu: the next refresh loads the file.
  void enter() override;
  // Before a paint: the file into the edit when it is to be loaded. A repaint
  // the system asks for keeps what was typed into the edit.
  void refresh() override;
  // The rule under the title.
  void paint(Canvas& canvas) override;
  // "Clear raport", "Save changes", the six scroll buttons and the display
  // reset of the report edit.
  std::vector<Route> routes() override;
  // One wheel notch scrolls the report one line: down when turned towards the user.
  void mouseWheel(int delta) override;
  // A dialog wrote the user's files: a report that changed on disk is shown
  // anew, unless something was typed into the edit (Save then tells).
  void filesWritten() override;

 private:
  // The file of the current screen; empty when it is no viewer or nobody is logged in.
  std::string reportPath() const;
  void load();
  // Whether the edit still holds what the last load put into it.
  bool untouched() const;
  void clearReport();
  void saveChanges();

  Ports ports_;
  const SessionState& session_;
  bool loadPending_ = false;
  // What the last load read, and of which file: the report's first bytes
  // (one more than is shown, so that a longer report tells), and the part
  // the edit was given. A save checks that the file still holds these bytes.
  std::string loadedPath_, loaded_, shown_;
};

}  // namespace qiv

#include "reports/report_viewer_screen.h"

#include "platform/control_codes.h"
#include "ui/resource_ids.h"

namespace qiv {

std::vector<Route> ReportViewerScreen::routes() {
  // Every update and scroll of any edit of the main window puts the report's
  // format rectangle back, so its text is laid out anew. Only edits send these
  // two codes.
  return {{kAnyControl, kEditUpdate, [this] { ports_.controls.resetFormatRect(IDC_REPORT_TEXT); }},
          {kAnyControl, kEditVScroll, [this] { ports_.controls.resetFormatRect(IDC_REPORT_TEXT); }}};
}

void ReportViewerScreen::mouseWheel(int delta) {
  ports_.controls.scroll(IDC_REPORT_TEXT, delta < 0 ? ScrollRequest::LineDown : ScrollRequest::LineUp);
}

}  // namespace qiv

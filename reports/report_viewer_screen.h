// The report viewers, screens 4, 5, 8, 9 and 11: the report text in edit 119.
#pragma once

#include "base/session_state.h"
#include "ui/screen.h"

namespace qiv {

class ReportViewerScreen : public Screen {
 public:
  ReportViewerScreen(Ports ports, const SessionState& session) : ports_(ports), session_(session) {}

  std::vector<Route> routes() override;
  // One wheel notch scrolls the report one line: down when turned towards the user.
  void mouseWheel(int delta) override;

 private:
  Ports ports_;
  const SessionState& session_;
};

}  // namespace qiv

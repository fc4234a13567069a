// What the report dialogs of the body and diary screens share: they write the
// logged-in user's files, "Save" (1) writes, tells the screen shown, and
// closes, "Cancel" (2) closes, and a report that cannot be written is told
// with the dialog left open.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

// The date and the values are read with at most this many characters.
inline constexpr int kReportFieldMax = 49;

class ReportDialog : public DialogHandler {
 public:
  ReportDialog(Ports ports, const SessionState& session) : ports_(ports), session_(session) {}
  bool writesUserFiles() const override { return true; }
  void command(Controls& controls, int id, int code) override;

 protected:
  // Writes the report; false leaves the dialog open.
  virtual bool save(Controls& controls) = 0;
  // A message box owned by the dialog.
  void tell(const std::string& text, const char* caption);

  Ports ports_;
  const SessionState& session_;
};

}  // namespace qiv

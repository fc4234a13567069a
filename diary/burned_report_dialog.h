// "REPORT - BURNED CALORIES" (the modeless dialog IDD_SAVE_BURNED_REPORT): the last result of the
// burned-calories counter, dated and with a note, appended to cwiczenia.ASC.
#pragma once

#include <cstddef>

#include "diary/burned_calories.h"
#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kBurnedReportNotSavedMessage = "The report could not be saved";
// The report holds the time, the energy and the fat cut, not rounded, to this many characters.
inline constexpr std::size_t kReportValueChars = 5;

class BurnedReportDialog : public DialogHandler {
 public:
  BurnedReportDialog(Ports ports, const SessionState& session, const BurnedResult& result)
      : ports_(ports), session_(session), result_(result) {}
  int templateId() const override { return IDD_SAVE_BURNED_REPORT; }
  bool writesUserFiles() const override { return true; }
  // Today's date and the screen's texts, cut to what the report holds.
  void init(Controls& controls) override;
  // "Save" appends the report and closes; "Cancel" closes.
  void command(Controls& controls, int id, int code) override;

 private:
  void save(Controls& controls);

  Ports ports_;
  const SessionState& session_;
  const BurnedResult& result_;
};

}  // namespace qiv

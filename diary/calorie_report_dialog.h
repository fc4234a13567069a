// "SAVE REPORT - CALORIES" (the modeless dialog IDD_SAVE_CALORIE_REPORT): the composer's totals as
// one dated eaten-calories report appended to zjadlik.ASC.
#pragma once

#include <string>

#include "diary/meal_reports.h"
#include "ui/report_dialog.h"
#include "ui/resource_ids.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kCalorieReportNotSavedMessage = "The report could not be saved\nNothing was written";

class CalorieReportDialog : public ReportDialog {
 public:
  CalorieReportDialog(Ports ports, const SessionState& session, const CalorieReportValues& values);
  int templateId() const override { return IDD_SAVE_CALORIE_REPORT; }
  // Today's date, the totals cut at the second decimal, the exchanges.
  void init(Controls& controls) override;

 private:
  // Appends the report; one that cannot be written is said so.
  bool save(Controls& controls) override;

  CalorieReportValues values_;
};

}  // namespace qiv

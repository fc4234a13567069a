// "SAVE REPORT - CALORIES" (modeless dialog 10006): the composer's totals as
// one dated eaten-calories report appended to zjadlik.ASC.
#pragma once

#include <array>
#include <string>

#include "ui/report_dialog.h"
#include "ui/resource_ids.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kCalorieReportNotSavedMessage = "The report could not be saved\nNothing was written";

// What "Save raport" takes from the composer: the texts of its total weight,
// energy, proteins, fat and carbohydrates (at most 29 characters each) and
// the list's two exchange values.
struct CalorieReportValues {
  std::array<std::string, 5> totals;
  float carbExchanges = 0, proteinFatExchanges = 0;
};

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

// The report as zjadlik.ASC holds it: one line of the date and the values,
// then a line of 120 hyphens.
std::string calorieReportText(const std::string& date, const CalorieReportValues& values, const std::string& other);

}  // namespace qiv

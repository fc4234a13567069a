#include "diary/calorie_report_dialog.h"

#include "base/file_commit.h"
#include "base/number_text.h"
#include "ui/typed_text.h"
#include "users/user_registry.h"

namespace qiv {

namespace {

constexpr int kFieldChars = 99;  // the date and "Other: "

// Fields of the totals, in the order of CalorieReportValues, and the digits
// each is written with after the cut at the second decimal.
constexpr int kTotalEdits[] = {IDC_CALORIE_REPORT_MASS, IDC_CALORIE_REPORT_KCAL, IDC_CALORIE_REPORT_PROTEIN,
                               IDC_CALORIE_REPORT_FAT, IDC_CALORIE_REPORT_CARB};
constexpr int kTotalDigits[] = {7, 6, 6, 6, 6};

// Exchanges below their threshold show "0"; the file gets the number itself.
std::string exchangeShown(float value, double threshold) {
  return static_cast<double>(value) >= threshold ? formatNumber(value) : "0";
}

}  // namespace

CalorieReportDialog::CalorieReportDialog(Ports ports, const SessionState& session, const CalorieReportValues& values)
    : ReportDialog(ports, session), values_(values) {
  for (std::size_t i = 0; i < values_.totals.size(); ++i)
    values_.totals[i] = twoDecimalText(values_.totals[i], kTotalDigits[i]);
}

void CalorieReportDialog::init(Controls& controls) {
  controls.setText(IDC_REPORT_DATE, session_.today);
  for (std::size_t i = 0; i < values_.totals.size(); ++i) controls.setText(kTotalEdits[i], values_.totals[i]);
  controls.setText(IDC_CALORIE_REPORT_CARB_EXCHANGES, exchangeShown(values_.carbExchanges, 0.01));
  controls.setText(IDC_CALORIE_REPORT_PROTEIN_FAT_EXCHANGES, exchangeShown(values_.proteinFatExchanges, 0.1));
}

bool CalorieReportDialog::save(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls, {IDC_REPORT_DATE, IDC_CALORIE_REPORT_OTHER}))
    return false;
  FileChanges made;
  const Status saved = appendCalorieReport(session_, controls.text(IDC_REPORT_DATE, kFieldChars), values_,
                                           controls.text(IDC_CALORIE_REPORT_OTHER, kFieldChars), &made);
  if (saved) ports_.host.changeMade({"Save calorie report", std::move(made), {}, {}});
  if (saved) return true;
  tell(kCalorieReportNotSavedMessage, kErrorCaption);
  return false;
}

}  // namespace qiv

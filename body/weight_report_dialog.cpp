/*
 * Fills the weight report dialog from the last BMI count and saves what its fields hold when the
 * user confirms. The count only supplies starting values: save reads the controls again, so edits
 * are kept and the BMI is not recomputed from an edited weight. Each check that fails tells the
 * user and returns false before anything is written.
 */
#include "body/weight_report_dialog.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/file_commit.h"
#include "base/number_text.h"
#include "body/body_reports.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr int kOtherMax = 127;

}  // namespace

void WeightReportDialog::init(Controls& controls) {
  controls.setText(IDC_REPORT_DATE, session_.today);
  controls.setText(IDC_REPORT_WEIGHT, result_.weightText);
  // A BMI of an empty height is no number to report: the field stays empty.
  if (result_.bmi > 0 && std::isfinite(result_.bmi)) controls.setText(IDC_REPORT_BMI, formatNumber(result_.bmi, 6));
}

bool WeightReportDialog::save(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls,
                         {IDC_REPORT_DATE, IDC_REPORT_WEIGHT, IDC_REPORT_BMI, IDC_REPORT_OTHER}))
    return false;
  // A number beyond single precision is not reported; the dialog stays open.
  const std::string weight = controls.text(IDC_REPORT_WEIGHT, kReportFieldMax);
  // The BMI is replaced by its two-decimal text, while the weight is only checked and goes on as
  // read.
  const std::optional<std::string> bmi = reportValueText(controls.text(IDC_REPORT_BMI, kReportFieldMax));
  // With both out of range the weight is the one named.
  if (!checkedNumber(weight) || !bmi) {
    tell(fieldOutOfRangeMessage(checkedNumber(weight) ? "BMI" : "Body Weight"), kWindowTitle);
    return false;
  }
  const WeightReport report{controls.text(IDC_REPORT_DATE, kReportFieldMax), weight, *bmi,
                            controls.text(IDC_REPORT_OTHER, kOtherMax)};
  if (!fitsWeightHistory(report.weight)) {
    tell(kWeightRefusedMessage, kWeightRefusedCaption);
    return false;
  }
  FileChanges made;
  const Status saved = saveWeightReport(session_, report, &made);
  if (!saved) {
    tell(std::string(kReportNotSavedMessage) + "\n" + saved.text() + putInOrderNote(saved), kReportErrorCaption);
    return false;
  }
  // A commit to be completed later is still a success, so the change is handed to the host and the
  // dialog closes after the note.
  if (saved) ports_.host.changeMade({"Save weight report", std::move(made), {}, {}});
  if (saved.settlesLater()) tell(completedLaterMessage(kReportPendingStart, saved), kWindowTitle);
  return true;
}

}  // namespace qiv

/*
 * Fills the WHR report dialog from the last count and saves its fields as one line of the WHR
 * file. Save reads the controls, not the count, so an edited waist or hip is stored beside the WHR
 * as it stands in its field. There is no separator check as for the weight, since no history entry
 * is made.
 */
#include "body/whr_report_dialog.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/file_commit.h"
#include "base/number_text.h"
#include "body/body_reports.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr int kOtherMax = 99;

}  // namespace

void WhrReportDialog::init(Controls& controls) {
  controls.setText(IDC_REPORT_DATE, session_.today);
  controls.setText(IDC_REPORT_WAIST, result_.waistText);
  controls.setText(IDC_REPORT_HIP, result_.hipText);
  // A waist over an empty hip is no ratio to report: the field stays empty.
  if (result_.whr > 0 && std::isfinite(result_.whr)) controls.setText(IDC_REPORT_WHR, formatNumber(result_.whr, 6));
}

bool WhrReportDialog::save(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls,
                         {IDC_REPORT_DATE, IDC_REPORT_WAIST, IDC_REPORT_HIP, IDC_REPORT_WHR, IDC_REPORT_OTHER}))
    return false;
  // A number beyond single precision is not reported; the dialog stays open.
  const std::pair<int, const char*> numbers[] = {
      {IDC_REPORT_WAIST, "Waist"}, {IDC_REPORT_HIP, "Hip"}, {IDC_REPORT_WHR, "WHR"}};
  // Shares its index with the table above: 0 waist, 1 hip, 2 WHR. The loop stops at the first
  // refused field, so one message is shown and no report is built.
  std::string values[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<std::string> value = reportValueText(controls.text(numbers[i].first, kReportFieldMax));
    if (!value) {
      tell(fieldOutOfRangeMessage(numbers[i].second), kWindowTitle);
      return false;
    }
    values[i] = *value;
  }
  const WhrReport report{controls.text(IDC_REPORT_DATE, kReportFieldMax), values[0], values[1], values[2],
                         controls.text(IDC_REPORT_OTHER, kOtherMax)};
  FileChanges made;
  const Status saved = saveWhrReport(session_, report, &made);
  if (saved) ports_.host.changeMade({"Save WHR report", std::move(made), {}, {}});
  if (!saved) tell(std::string(kReportNotSavedMessage) + "\n" + saved.text() + putInOrderNote(saved), kReportErrorCaption);
  // A failed save can also settle later, when the old files are still to be put back; that case
  // was told above, hence the second condition.
  if (saved.settlesLater() && saved) tell(completedLaterMessage(kReportPendingStart, saved), kWindowTitle);
  return saved.isOk();
}

}  // namespace qiv

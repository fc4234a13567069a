#include "body/whr_report_dialog.h"

#include <cmath>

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
  const WhrReport report{controls.text(IDC_REPORT_DATE, kReportFieldMax),
                         reportValueText(controls.text(IDC_REPORT_WAIST, kReportFieldMax)),
                         reportValueText(controls.text(IDC_REPORT_HIP, kReportFieldMax)),
                         reportValueText(controls.text(IDC_REPORT_WHR, kReportFieldMax)),
                         controls.text(IDC_REPORT_OTHER, kOtherMax)};
  if (saveWhrReport(session_, report)) return true;
  tell(kReportNotSavedMessage, kReportErrorCaption);
  return false;
}

}  // namespace qiv

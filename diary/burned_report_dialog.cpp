#include "diary/burned_report_dialog.h"

#include "base/file_commit.h"
#include "base/number_text.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr int kValueChars = static_cast<int>(kReportValueChars);
constexpr int kNoteChars = 26;  // the date and "Other: "

// The numbers of the report and the labels they are told by.
struct ReportNumber {
  int id;
  const char* field;
};
const ReportNumber kReportNumbers[] = {{IDC_BURNED_REPORT_MINUTES, "time[min]"},
                                       {IDC_BURNED_REPORT_KCAL, "calories[kcal]"},
                                       {IDC_BURNED_REPORT_FAT, "fat[g]"}};

}  // namespace

void BurnedReportDialog::init(Controls& controls) {
  const Controls& screen = ports_.controls;
  controls.setText(IDC_REPORT_DATE, session_.today);
  controls.setText(IDC_BURNED_REPORT_MINUTES, typedNumberText(screen.text(IDC_MINUTES, kValueChars)));
  controls.setText(IDC_BURNED_REPORT_KCAL, screen.text(IDC_BURNED_KCAL, kValueChars));
  controls.setText(IDC_BURNED_REPORT_FAT, screen.text(IDC_BURNED_FAT, kValueChars));
  controls.setText(IDC_BURNED_REPORT_ACTIVITY, result_.activity);
}

void BurnedReportDialog::command(Controls& controls, int id, int) {
  if (closedByCancel(ports_.host, *this, id)) return;
  if (id == IDC_OK) save(controls);
}

void BurnedReportDialog::save(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls,
                         {IDC_REPORT_DATE, IDC_BURNED_REPORT_MINUTES, IDC_BURNED_REPORT_KCAL, IDC_BURNED_REPORT_FAT,
                          IDC_BURNED_REPORT_OTHER}))
    return;
  // A number beyond single precision is not reported; the dialog stays open.
  for (const ReportNumber& number : kReportNumbers)
    if (!checkedNumber(controls.text(number.id, kValueChars))) {
      ports_.prompts.inform(fieldOutOfRangeMessage(number.field), PromptIcon::None, PromptOwner::Dialog);
      return;
    }
  const BurnedReport report{controls.text(IDC_REPORT_DATE, kNoteChars),          result_.activity,
                            controls.text(IDC_BURNED_REPORT_MINUTES, kValueChars),
                            controls.text(IDC_BURNED_REPORT_KCAL, kValueChars),
                            controls.text(IDC_BURNED_REPORT_FAT, kValueChars),
                            controls.text(IDC_BURNED_REPORT_OTHER, kNoteChars)};
  // A report that could not be written keeps the dialog open with its texts.
  FileChanges made;
  const Status saved = appendBurnedReport(session_, report, &made);
  if (!saved) {
    ports_.prompts.inform(kBurnedReportNotSavedMessage, PromptIcon::None, PromptOwner::Dialog, kBurnedErrorCaption);
    return;
  }
  if (saved) ports_.host.changeMade({"Save burned report", std::move(made), {}, {}});
  ports_.host.filesWritten();  // a viewer showing the reports shows the new one
  ports_.host.closeDialog(*this);
}

}  // namespace qiv

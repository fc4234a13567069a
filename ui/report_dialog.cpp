#include "ui/report_dialog.h"

#include "ui/resource_ids.h"

namespace qiv {

void ReportDialog::command(Controls& controls, int id, int) {
  if (closedByCancel(ports_.host, *this, id)) return;
  if (id == IDC_OK && save(controls)) {
    ports_.host.filesWritten();  // a viewer showing the report shows the new one
    ports_.host.closeDialog(*this);
  }
}

void ReportDialog::tell(const std::string& text, const char* caption) {
  ports_.prompts.inform(text, PromptIcon::None, PromptOwner::Dialog, caption);
}

}  // namespace qiv

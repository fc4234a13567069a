// "About QIV cc" (the modal dialog IDD_ABOUT).
#pragma once

#include "platform/dialog.h"
#include "platform/shell.h"
#include "ui/resource_ids.h"

namespace qiv {

class AboutDialog : public DialogHandler {
 public:
  explicit AboutDialog(Shell& shell) : shell_(shell) {}
  int templateId() const override { return IDD_ABOUT; }
  void init(Controls&) override {}
  // OK (1) and Cancel (2) end the dialog.
  void command(Controls& controls, int id, int code) override;

 private:
  Shell& shell_;
};

}  // namespace qiv

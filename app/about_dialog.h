// "About QIV cc" (modal dialog 10000).
#pragma once

#include "platform/dialog.h"

namespace qiv {

class Application;

inline constexpr int kAboutDialogId = 10000;

class AboutDialog : public DialogHandler {
 public:
  explicit AboutDialog(Application& app) : app_(app) {}
  int templateId() const override { return kAboutDialogId; }
  void init(Controls&) override {}
  // OK (1) and Cancel (2) end the dialog.
  void command(Controls& controls, int id, int code) override;

 private:
  Application& app_;
};

}  // namespace qiv

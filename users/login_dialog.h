// "LOGIN" (modeless dialog 10002): the registered users; OK logs the selected one in.
#pragma once

#include <string>

#include "platform/dialog.h"

namespace qiv {

class Application;

inline constexpr int kLoginDialogId = 10002;

class LoginDialog : public DialogHandler {
 public:
  explicit LoginDialog(Application& app) : app_(app) {}
  int templateId() const override { return kLoginDialogId; }
  void init(Controls& controls) override;
  void command(Controls& controls, int id, int code) override;

 private:
  Application& app_;
  // The name chosen in the list; it becomes the session's user only at OK,
  // so nobody's name is shown while nobody is logged in.
  std::string selectedName_;
};

// Menu command 200: opens the dialog while nobody is logged in.
void openLoginDialog(Application& app);

}  // namespace qiv

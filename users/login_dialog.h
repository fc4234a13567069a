// "LOGIN" (the modeless dialog IDD_LOGIN): the registered users; OK logs the selected one in.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/login.h"
#include "users/user_list_controls.h"

namespace qiv {

class LoginDialog : public DialogHandler {
 public:
  LoginDialog(Ports ports, SessionState& session, UserSession& userSession)
      : ports_(ports), session_(session), userSession_(userSession) {}
  int templateId() const override { return IDD_LOGIN; }
  void init(Controls& controls) override;
  void command(Controls& controls, int id, int code) override;

 private:
  Ports ports_;
  SessionState& session_;
  UserSession& userSession_;
  // The name chosen in the list; it becomes the session's user only at OK,
  // so nobody's name is shown while nobody is logged in.
  std::string selectedName_;
};

}  // namespace qiv

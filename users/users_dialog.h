// "ADD/REMOVE USER" (the modeless dialog IDD_USERS): the list of users, "add" and
// "remove"; OK writes what changed in the list to users.ASC, Cancel leaves it
// as it was. Several may be open at once: each OK brings only its own
// additions and removals to the list as it is on disk then.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/login.h"
#include "users/user_list_controls.h"
#include "users/user_registry.h"

namespace qiv {

class UsersDialog : public DialogHandler {
 public:
  UsersDialog(Ports ports, const SessionState& session, UserSession& userSession)
      : ports_(ports), session_(session), userSession_(userSession) {}
  int templateId() const override { return IDD_USERS; }
  void init(Controls& controls) override;
  void command(Controls& controls, int id, int code) override;

 private:
  // `heading`, then the failure, in a message box owned by the dialog.
  void tell(const char* heading, const Status& failure);
  // "add" and "remove": the registry's change, shown in the list and told.
  void add(Controls& controls);
  void remove(Controls& controls);
  void tellAround(const UserListChange& change, const std::function<void()>& show);

  Ports ports_;
  const SessionState& session_;
  UserSession& userSession_;
  std::vector<std::string> shown_;  // the names the list was filled with
};

}  // namespace qiv

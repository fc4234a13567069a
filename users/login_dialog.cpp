#include "users/login_dialog.h"

#include <memory>

#include "app/application.h"
#include "platform/control_codes.h"
#include "users/login.h"
#include "users/user_registry.h"

namespace qiv {

void LoginDialog::init(Controls& controls) {
  app_.session.userName.clear();
  selectedName_.clear();
  loadUserList(app_.session, controls, kUserListId);
}

void LoginDialog::command(Controls& controls, int id, int code) {
  switch (id) {
    case kUserListId:
      // Kept whole: a name too long for a user is refused at OK, not cut to another one.
      if (code == kSelectionChange) selectedName_ = controls.itemText(kUserListId, controls.selection(kUserListId));
      break;
    case kIdOk:
      // A second login dialog left open after a login only closes: switching
      // users goes through logout.
      if (app_.loggedIn() || login(app_, selectedName_)) app_.closeDialog(*this);
      break;
    case kIdCancel:
      app_.closeDialog(*this);
      break;
    default:
      break;
  }
}

void openLoginDialog(Application& app) {
  if (!app.loggedIn()) app.openModelessDialog(std::make_unique<LoginDialog>(app));
}

}  // namespace qiv

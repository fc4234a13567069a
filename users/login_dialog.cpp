#include "users/login_dialog.h"

#include "platform/control_codes.h"
#include "users/user_registry.h"

namespace qiv {

void LoginDialog::init(Controls& controls) {
  session_.userName.clear();
  selectedName_.clear();
  std::vector<std::string> names;
  const Status read = readUserList(session_, names);
  for (const std::string& name : names) controls.addItem(kUserListId, name);
  if (!read)
    ports_.prompts.inform(std::string(kListNotReadMessage) + "\n" + read.text(), PromptIcon::None, PromptOwner::Dialog,
                          kErrorCaption);
}

void LoginDialog::command(Controls& controls, int id, int code) {
  if (closedByCancel(ports_.host, *this, id)) return;
  switch (id) {
    case kUserListId:
      // Kept whole: a name too long for a user is refused at OK, not cut to another one.
      if (code == kSelectionChange) selectedName_ = controls.selectedText(kUserListId);
      break;
    case IDC_OK:
      // A second login dialog left open after a login only closes: switching
      // users goes through logout.
      if (userSession_.loggedIn() || userSession_.login(selectedName_)) ports_.host.closeDialog(*this);
      break;
    default:
      break;
  }
}

}  // namespace qiv

#include "users/users_dialog.h"

#include "platform/control_codes.h"
#include "users/user_registry.h"

namespace qiv {

void UsersDialog::init(Controls& controls) {
  shown_ = readUserList(session_);
  for (const std::string& name : shown_) controls.addItem(kUserListId, name);
}

void UsersDialog::command(Controls& controls, int id, int code) {
  switch (id) {
    case kUserListId:
      if (code == kSelectionChange)
        controls.setText(kUserNameEditId, controls.selectedText(kUserListId));
      break;
    case IDC_ADD_USER:
      addUser(ports_.prompts, session_, controls, controls.text(kUserNameEditId, kUserNameEditChars));
      break;
    case IDC_REMOVE_USER:
      removeUser(ports_.prompts, session_, userSession_, controls, controls.text(kUserNameEditId, kUserNameEditChars));
      break;
    case IDC_OK:
      if (const Status saved = saveUserList(session_, shown_, controls, kUserListId); !saved) {
        ports_.prompts.message(std::string(kListNotSavedMessage) + "\n" + saved.what() + " " + saved.why(),
                               kErrorCaption, PromptButtons::Ok, PromptIcon::None, PromptOwner::Dialog);
        break;
      }
      ports_.host.closeDialog(*this);
      break;
    case IDC_CANCEL:
      ports_.host.closeDialog(*this);
      break;
    default:
      break;
  }
}

}  // namespace qiv

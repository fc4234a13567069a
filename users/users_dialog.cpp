#include "users/users_dialog.h"

#include <memory>

#include "app/application.h"
#include "platform/control_codes.h"
#include "users/user_registry.h"

namespace qiv {

void UsersDialog::init(Controls& controls) { loadUserList(app_.session, controls, kUserListId); }

void UsersDialog::command(Controls& controls, int id, int code) {
  switch (id) {
    case kUserListId:
      if (code == kSelectionChange)
        controls.setText(kUserNameEditId, controls.itemText(kUserListId, controls.selection(kUserListId)));
      break;
    case kAddUserButtonId:
      addUser(app_, controls, controls.text(kUserNameEditId, kUserNameEditChars));
      break;
    case kRemoveUserButtonId:
      removeUser(app_, controls, controls.text(kUserNameEditId, kUserNameEditChars));
      break;
    case kIdOk:
      if (!saveUserList(app_.session, controls, kUserListId)) {
        app_.prompts.message(kListNotSavedMessage, kErrorCaption, PromptButtons::Ok, PromptIcon::None,
                             PromptOwner::Dialog);
        break;
      }
      app_.closeDialog(*this);
      break;
    case kIdCancel:
      app_.closeDialog(*this);
      break;
    default:
      break;
  }
}

void openUsersDialog(Application& app) { app.openModelessDialog(std::make_unique<UsersDialog>(app)); }

}  // namespace qiv

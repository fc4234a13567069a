/*
 * Fills the list from users.ASC and keeps those names in shown_, the base from which OK works out
 * what was added and removed. Add and remove work on the user's files at once, while users.ASC
 * waits for OK. Cancel therefore drops the list changes alone.
 */
#include "users/users_dialog.h"

#include "platform/control_codes.h"
#include "users/user_registry.h"

namespace qiv {

void UsersDialog::init(Controls& controls) {
  // A list that cannot be read shows empty: OK then adds and removes only what
  // was pressed here, and tells when users.ASC still cannot be read.
  if (const Status read = readUserList(session_, shown_); !read) tell(kListNotReadMessage, read);
  for (const std::string& name : shown_) controls.addItem(kUserListId, name);
}

void UsersDialog::tell(const char* heading, const Status& failure) {
  ports_.prompts.message(std::string(heading) + "\n" + failure.text(), kErrorCaption, PromptButtons::Ok,
                         PromptIcon::None, PromptOwner::Dialog);
}

void UsersDialog::command(Controls& controls, int id, int code) {
  switch (id) {
    case kUserListId:
      // Choosing an entry copies its name into the edit, because add and remove both take the name
      // from there.
      if (code == kSelectionChange)
        controls.setText(kUserNameEditId, controls.selectedText(kUserListId));
      break;
    case IDC_ADD_USER:
      addUser(ports_.prompts, session_, userSession_.dataFiles(), controls,
              controls.text(kUserNameEditId, kUserNameEditChars));
      break;
    case IDC_REMOVE_USER:
      removeUser(ports_.prompts, session_, userSession_, userSession_.dataFiles(), controls,
                 controls.text(kUserNameEditId, kUserNameEditChars));
      break;
    case IDC_OK:
      // A failed save leaves the dialog open with its entries, so that OK can be pressed again.
      if (const Status saved = saveUserList(session_, shown_, controls, kUserListId); !saved) {
        tell(kListNotSavedMessage, saved);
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

#include "users/users_dialog.h"

#include "platform/control_codes.h"
#include "users/user_registry.h"

namespace qiv {

namespace {

std::vector<std::string> listItems(const Controls& controls) {
  std::vector<std::string> items;
  for (int i = 0; i < controls.itemCount(kUserListId); ++i) items.push_back(controls.itemText(kUserListId, i));
  return items;
}

// The index of the entry holding `name`: the selected one if it does, else
// the first that does, else -1.
int entryOf(const Controls& controls, const std::string& name) {
  const int selected = controls.selection(kUserListId);
  if (selected >= 0 && sameUserName(controls.itemText(kUserListId, selected), name)) return selected;
  for (int i = 0; i < controls.itemCount(kUserListId); ++i)
    if (sameUserName(controls.itemText(kUserListId, i), name)) return i;
  return -1;
}

}  // namespace

void UsersDialog::init(Controls& controls) {
  // A list that cannot be read shows empty: OK then adds and removes only what
  // was pressed here, and tells when users.ASC still cannot be read.
  if (const Status read = readUserList(session_, shown_); !read) tell(kListNotReadMessage, read);
  for (const std::string& name : shown_) controls.addItem(kUserListId, name);
}

void UsersDialog::tell(const char* heading, const Status& failure) {
  ports_.prompts.inform(std::string(heading) + "\n" + failure.text(), PromptIcon::None, PromptOwner::Dialog,
                        kErrorCaption);
}

// The errors first, in boxes of their own owned by no window, and a change
// completed later last, around what `show` changes in the dialog.
void UsersDialog::tellAround(const UserListChange& change, const std::function<void()>& show) {
  for (const std::string& error : change.errors)
    ports_.prompts.inform(error, PromptIcon::None, PromptOwner::None, kErrorCaption);
  if (!change.made) return;
  show();
  if (!change.completedLater.empty())
    ports_.prompts.inform(change.completedLater, PromptIcon::Warning, PromptOwner::None, kCautionCaption);
}

void UsersDialog::add(Controls& controls) {
  if (!controls.textConverts(kUserNameEditId)) {
    ports_.prompts.inform(kUnconvertibleNameMessage, PromptIcon::None, PromptOwner::None, kErrorCaption);
    return;
  }
  const std::string name = controls.text(kUserNameEditId, kUserNameEditChars);
  tellAround(addUser(session_, userSession_.dataFiles(), listItems(controls), name), [&] {
    controls.addItem(kUserListId, name);
    controls.setText(kUserNameEditId, "");
  });
}

void UsersDialog::remove(Controls& controls) {
  const std::string name = controls.text(kUserNameEditId, kUserNameEditChars);
  if (ports_.prompts.message("Delete user??", kCautionCaption, PromptButtons::YesNo, PromptIcon::Question,
                             PromptOwner::None) != PromptAnswer::Yes)
    return;
  tellAround(removeUser(session_, userSession_.dataFiles(), name), [&] {
    controls.deleteItem(kUserListId, entryOf(controls, name));
    controls.setText(kUserNameEditId, "");
    if (userSession_.loggedIn() && sameUserName(name, session_.userName)) userSession_.end();
  });
}

void UsersDialog::command(Controls& controls, int id, int code) {
  if (closedByCancel(ports_.host, *this, id)) return;
  switch (id) {
    case kUserListId:
      if (code == kSelectionChange)
        controls.setText(kUserNameEditId, controls.selectedText(kUserListId));
      break;
    case IDC_ADD_USER:
      add(controls);
      break;
    case IDC_REMOVE_USER:
      remove(controls);
      break;
    case IDC_OK:
      if (const Status saved = saveUserList(session_, shown_, listItems(controls)); !saved) {
        tell(kListNotSavedMessage, saved);
        break;
      }
      ports_.host.closeDialog(*this);
      break;
    default:
      break;
  }
}

}  // namespace qiv

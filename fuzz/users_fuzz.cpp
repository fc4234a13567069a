// users.ASC, the user list: the users dialog lists it, adds a user, removes
// the first one and saves the list; the login dialog lists the saved list and
// logs its first user in. No name the dialog listed is lost on the way, and a
// list read whole lists exactly the names kept (a longer one may bring names
// into view that were past the bytes read).
#include <algorithm>

#include "platform/control_codes.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"
#include "users/user_registry.h"

using namespace qiv;

namespace {

std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  // One empty name is an empty file, which lists no name.
  if (names.size() == 1 && names[0].empty()) names.clear();
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  const std::string bytes = fuzzBytes(data, size);
  f.files.put(f.path("users.ASC"), bytes);

  f.menu(IDM_USERS);
  MemoryControls users;
  DialogHandler* dialog = f.openDialog(IDD_USERS, users);
  fuzzCheck(dialog != nullptr, "the users dialog opens");
  users.setText(IDC_USER_NAME, "zed");
  f.press(*dialog, users, IDC_ADD_USER);
  if (users.itemCount(IDC_USER_LIST) > 0) {
    users.select(IDC_USER_LIST, 0);
    dialog->command(users, IDC_USER_LIST, kSelectionChange);
    f.prompts.answers.push_back(PromptAnswer::Yes);
    f.press(*dialog, users, IDC_REMOVE_USER);
  }
  const std::vector<std::string> kept = users.items(IDC_USER_LIST);
  f.press(*dialog, users, IDC_OK);
  const bool saved = f.shell.openDialog(IDD_USERS) == nullptr;

  f.menu(IDM_LOGIN);
  MemoryControls login;
  DialogHandler* loginDialog = f.openDialog(IDD_LOGIN, login);
  fuzzCheck(loginDialog != nullptr, "the login dialog opens");
  if (saved) {
    const std::vector<std::string> listed = sorted(login.items(IDC_USER_LIST)), names = sorted(kept);
    fuzzCheck(std::includes(listed.begin(), listed.end(), names.begin(), names.end()),
              "the saved list lists every name kept");
    fuzzCheck(bytes.size() > kUserListBytes || listed == names, "a list read whole lists just the names kept");
  }
  if (login.itemCount(IDC_USER_LIST) > 0) {
    login.select(IDC_USER_LIST, 0);
    loginDialog->command(login, IDC_USER_LIST, kSelectionChange);
  }
  f.press(*loginDialog, login, IDC_OK);
  f.paint();
  if (f.app.loggedIn()) f.show(IDM_DAILY_REQUIREMENT);
  return 0;
}

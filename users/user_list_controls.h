// The controls that show the user list: its list box in the login and users
// dialogs and the name edit of the users dialog. The list itself, users.ASC,
// is the registry's (users/user_registry.h), which knows no control.
#pragma once

#include "ui/resource_ids.h"

namespace qiv {

inline constexpr int kUserListId = IDC_USER_LIST;      // the list of the users and login dialogs
inline constexpr int kUserNameEditId = IDC_USER_NAME;  // the name edit of the users dialog
inline constexpr int kUserNameEditChars = 126;         // the user name edit is read this far

}  // namespace qiv

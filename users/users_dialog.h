// "ADD/REMOVE USER" (modeless dialog 10001): the list of users, "add" and
// "remove"; OK writes the list to users.ASC, Cancel leaves it as it was.
#pragma once

#include "platform/dialog.h"

namespace qiv {

class Application;

inline constexpr int kUsersDialogId = 10001;
inline constexpr int kAddUserButtonId = 702;
inline constexpr int kRemoveUserButtonId = 703;

class UsersDialog : public DialogHandler {
 public:
  explicit UsersDialog(Application& app) : app_(app) {}
  int templateId() const override { return kUsersDialogId; }
  void init(Controls& controls) override;
  void command(Controls& controls, int id, int code) override;

 private:
  Application& app_;
};

// Menu command 202.
void openUsersDialog(Application& app);

}  // namespace qiv

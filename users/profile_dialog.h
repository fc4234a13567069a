// "YOUR PROFILE" (modeless dialog 10003): edits the five values of info.ASC.
#pragma once

#include "platform/dialog.h"

namespace qiv {

class Application;

inline constexpr int kProfileDialogId = 10003;
inline constexpr int kAgeEditId = 704;
inline constexpr int kHeightEditId = 705;
inline constexpr int kSexComboId = 706;
inline constexpr int kLifeStyleComboId = 707;
inline constexpr int kConditionComboId = 708;

inline constexpr const char* kProfileWrongMessage = "ATTENTION!!\nIt seems something is wrong\nCheck Your profile!";
inline constexpr const char* kProfileNotSavedMessage = "The profile could not be saved";

class ProfileDialog : public DialogHandler {
 public:
  explicit ProfileDialog(Application& app) : app_(app) {}
  int templateId() const override { return kProfileDialogId; }
  bool writesUserFiles() const override { return true; }
  // Fills the combo boxes and shows info.ASC.
  void init(Controls& controls) override;
  // OK saves, Cancel closes without saving.
  void command(Controls& controls, int id, int code) override;

 private:
  void save(Controls& controls);

  Application& app_;
};

// Menu command 204: opens the dialog while a user is logged in.
void openProfileDialog(Application& app);

}  // namespace qiv

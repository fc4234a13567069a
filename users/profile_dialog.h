// "YOUR PROFILE" (the modeless dialog IDD_PROFILE): edits the five values of info.ASC.
#pragma once

#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/user_profile.h"

namespace qiv {

inline constexpr int kAgeEditId = IDC_PROFILE_AGE;
inline constexpr int kHeightEditId = IDC_PROFILE_HEIGHT;
inline constexpr int kSexComboId = IDC_PROFILE_SEX;
inline constexpr int kLifeStyleComboId = IDC_PROFILE_LIFE_STYLE;
inline constexpr int kConditionComboId = IDC_PROFILE_CONDITION;

inline constexpr const char* kProfileWrongMessage = "ATTENTION!!\nIt seems something is wrong\nCheck Your profile!";
inline constexpr const char* kProfileNotSavedMessage = "The profile could not be saved";

class ProfileDialog : public DialogHandler {
 public:
  ProfileDialog(Ports ports, SessionState& session, UserProfile& profile)
      : ports_(ports), session_(session), profile_(profile) {}
  int templateId() const override { return IDD_PROFILE; }
  bool writesUserFiles() const override { return true; }
  // Fills the combo boxes and shows info.ASC.
  void init(Controls& controls) override;
  // OK saves, Cancel closes without saving.
  void command(Controls& controls, int id, int code) override;

 private:
  void save(Controls& controls);

  Ports ports_;
  SessionState& session_;
  UserProfile& profile_;
};

}  // namespace qiv

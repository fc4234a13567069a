// Screen 2, "WHR coefficient": the waist-hip ratio of two typed
// circumferences and its verdict; "Count WHR" (106) and "Save raport" (107),
// which opens the WHR report dialog.
#pragma once

#include "body/whr.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/user_profile.h"

namespace qiv {

class WhrScreen : public Screen {
 public:
  WhrScreen(Ports ports, const SessionState& session, const UserProfile& profile, WhrResult& result)
      : ports_(ports), session_(session), profile_(profile), result_(result) {}

  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // Button 106: the WHR of edits 104 and 105 and its verdict.
  void countWhr();
  // Button 107: dialog 10005 with the last count.
  void openReport();

 private:
  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  WhrResult& result_;
};

}  // namespace qiv

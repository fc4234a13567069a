// Screen 2, "WHR coefficient": the waist-hip ratio of two typed
// circumferences and its verdict; "Count WHR" and "Save raport",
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

  // "Count WHR": the WHR of the typed waist and hip and its verdict.
  void countWhr();
  // "Save raport": the WHR report dialog with the last count.
  void openReport();

 private:
  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  WhrResult& result_;
};

}  // namespace qiv

// Screen 1, "BMI": the body mass index of a typed weight and the profile's
// height, with its verdict, scale and notes; "Count BMI" and "Save raport",
// which opens the weight report dialog.
#pragma once

#include "body/bmi.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/user_profile.h"

namespace qiv {

class BmiScreen : public Screen {
 public:
  BmiScreen(Ports ports, const SessionState& session, const UserProfile& profile, BmiResult& result)
      : ports_(ports), session_(session), profile_(profile), result_(result) {}

  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // "Count BMI": the BMI of the typed weight and its band.
  void countBmi();
  // "Save raport": the weight report dialog with the last count.
  void openReport();

 private:
  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  BmiResult& result_;
};

}  // namespace qiv

// Screen 18, "BMR index": the basal metabolic rate of a typed weight (the
// weight edit of the BMI screen) and the profile; "Count BMR".
#pragma once

#include "body/bmi.h"
#include "ui/screen.h"
#include "users/user_profile.h"

namespace qiv {

class BmrScreen : public Screen {
 public:
  // `bmr` is the last count, one for the run; the weight text read goes into
  // `bmiResult`, as "Count BMI" keeps it.
  BmrScreen(Ports ports, const UserProfile& profile, BmiResult& bmiResult, float& bmr)
      : ports_(ports), profile_(profile), bmiResult_(bmiResult), bmr_(bmr) {}

  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // "Count BMR": the BMR of the typed weight and the profile, shown at once.
  void countBmr();

 private:
  Ports ports_;
  const UserProfile& profile_;
  BmiResult& bmiResult_;
  float& bmr_;
};

}  // namespace qiv

// Screen 6, "Daily request": the daily requirement for the user's profile and
// the user's own limits with "Activate" and "Clear".
#pragma once

#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

inline constexpr const char* kLimitsNotSavedMessage = "The limits could not be saved\nNothing was changed";
inline constexpr const char* kLimitsErrorCaption = "ERROR!";

class DailyRequirementScreen : public Screen {
 public:
  DailyRequirementScreen(Ports ports, const SessionState& session, const UserProfile& profile, UserLimits& limits,
                         RequirementRanges& ranges)
      : ports_(ports), session_(session), profile_(profile), limits_(limits), ranges_(ranges) {}

  // Entered from Calories > Daily requirement: the requirement for the profile.
  void enter() override;
  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // "Activate": checks the eight typed limits, stores them and makes them active.
  void activateLimits();
  // "Clear": drops the personal limits.
  void clearLimits();

 private:
  void reloadLimits();

  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  UserLimits& limits_;
  RequirementRanges& ranges_;
  // A save that failed keeps what was typed through the next paint.
  bool keepTypedLimits_ = false;
};

}  // namespace qiv

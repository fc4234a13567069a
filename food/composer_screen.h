// Screen 7, "build, count or check food": the meal composer.
#pragma once

#include "base/session_state.h"
#include "food/composer.h"
#include "ui/screen.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

class ComposerScreen : public Screen {
 public:
  ComposerScreen(Ports ports, const SessionState& session, const UserProfile& profile, RequirementRanges& ranges,
                 ComposerTotals& totals)
      : ports_(ports), session_(session), profile_(profile), ranges_(ranges), totals_(totals) {}

  // Menu command 231: the requirement for the profile, kept for the screens that draw it.
  void enter() override;

 private:
  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  RequirementRanges& ranges_;
  ComposerTotals& totals_;
};

}  // namespace qiv

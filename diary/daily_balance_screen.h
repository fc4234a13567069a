// Screen 12, "Daily balance": today's eaten totals of bilans.ASC on four
// scales against the daily requirement, the day's exchanges of z1.ASC and
// z2.ASC in the top line, and "Clear", which empties the day.
#pragma once

#include <string>
#include <vector>

#include "base/status.h"
#include "food/composer_panel.h"
#include "food/day_store.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

class DailyBalanceScreen : public Screen {
 public:
  DailyBalanceScreen(Ports ports, const SessionState& session, const UserProfile& profile, RequirementRanges& ranges,
                     ComposerTotals& composer)
      : ports_(ports), session_(session), profile_(profile), ranges_(ranges), panel_(ports.controls, composer) {}

  // A failure of the day check is told again.
  void enter() override;
  // Before every paint: reads the day's files afresh, then the day check
  // saved (a new day started when they hold another; the paint still draws
  // what was read), and the requirement for the profile. A failure is told.
  void refresh() override;
  // The exchanges and the four scales of what refresh read.
  void paint(Canvas& canvas) override;
  std::vector<Route> routes() override;

  // "Clear": bilans.ASC to today's date alone, z1.ASC and z2.ASC "0" and
  // today's history record taken out, as one commit; then the composer emptied.
  // When the files cannot be saved, the user is told and the composer kept;
  // a clear completed later empties it and is told.
  void clearBalance();

 private:
  // A failure, or a change completed later.
  void tell(const Status& outcome);

  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  RequirementRanges& ranges_;
  ComposerPanel panel_;
  bool failureTold_ = false;  // the day check's failure (or pending), since the screen was entered
  // What refresh read: bilans.ASC's lines and the two exchange texts.
  std::vector<std::string> balance_ = std::vector<std::string>(kBalanceLines);
  std::string carbExchanges_, proteinFatExchanges_;
};

}  // namespace qiv

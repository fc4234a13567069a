// The trends screen: the lifetime histories over calendar time. The weight
// as points with its trend and the BMI limits of the user's sex, the eaten
// energy a day with its 7-day average and the daily requirement, the burned
// energy a day; a range of 30 days, 90 days, a year or every day, chosen
// with four buttons; and a summary line of the range. The histories are read
// again before every paint (refresh); reports/trends.h computes what is drawn.
#pragma once

#include "reports/trends.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

// One history by day, and its file's name when it could not be read.
struct TrendSeries {
  DaySeries values;
  const char* unread = nullptr;
};
// What the screen draws: the three lifetime histories by day.
struct TrendData {
  TrendSeries weights, eaten, burned;
};

class TrendsScreen : public Screen {
 public:
  TrendsScreen(Ports ports, const SessionState& session, const UserProfile& profile, const UserLimits& limits)
      : ports_(ports), session_(session), profile_(profile), limits_(limits) {}

  // Before every paint: the three histories read again.
  void refresh() override;
  void paint(Canvas& canvas) override;
  // The four range buttons.
  std::vector<Route> routes() override;

  TrendRange range() const { return range_; }

 private:
  void choose(TrendRange range);

  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  const UserLimits& limits_;
  TrendRange range_ = kDefaultTrendRange;  // kept while the program runs
  TrendData data_;                         // as refresh read it
};

}  // namespace qiv

// The trends screen: the lifetime histories over calendar time. The weight
// as points with its trend and the BMI limits of the user's sex, the eaten
// energy a day with its 7-day average and the daily requirement, the burned
// energy a day; a range of 30 days, 90 days, a year or every day, chosen
// with four buttons; and a summary line of the range. The histories are read
// again before every paint (refresh); history/trends.h computes what is drawn.
#pragma once

#include <optional>

#include "history/charts.h"
#include "history/trends.h"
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
// What the screen draws, as refresh made it of the three lifetime histories
// for the chosen range.
struct TrendModel {
  bool loggedIn = false;
  DaySpan span;
  // The values of the span: the weighings and their trend, the eaten energy
  // and its 7-day average, the burned energy.
  DaySeries weights, trend, eaten, average, burned;
  // The files of the histories that could not be read, or nullptr.
  const char* unreadWeights = nullptr;
  const char* unreadEaten = nullptr;
  const char* unreadBurned = nullptr;
  std::optional<NormRange> norms;  // of the eaten energy, when anything is drawn
  // No value in the span, and every history read.
  bool nothing() const {
    return weights.empty() && eaten.empty() && burned.empty() && !unreadWeights && !unreadEaten && !unreadBurned;
  }
};

class TrendsScreen : public Screen {
 public:
  TrendsScreen(Ports ports, const SessionState& session, const UserProfile& profile, const UserLimits& limits)
      : ports_(ports), session_(session), profile_(profile), limits_(limits) {}

  // Before every paint: the three histories read again, and the day's
  // requirement when anything is drawn.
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
  TrendModel model_;                       // as refresh made it
};

}  // namespace qiv

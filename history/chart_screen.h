// The charts, screens 13 to 17: the last 20 entries of the weight history or
// of the daily history, drawn against the day's norms. A chart without
// enough data says so and gives way to the start screen.
#pragma once

#include <optional>

#include "history/charts.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

class ChartScreen : public Screen {
 public:
  ChartScreen(Ports ports, SessionState& session, const UserProfile& profile, const UserLimits& limits)
      : ports_(ports), session_(session), profile_(profile), limits_(limits) {}

  // Before every paint: the day's norms, and the history made when missing
  // and read again; a history with too little to draw is told, and the start
  // screen is painted next.
  void refresh() override;
  // The axes and norms, and the data line of what refresh read.
  void paint(Canvas& canvas) override;

 private:
  // Tells the user there is nothing to draw; the start screen is the next paint.
  void giveWay(const char* text, const char* caption);

  Ports ports_;
  SessionState& session_;
  const UserProfile& profile_;
  const UserLimits& limits_;
  bool telling_ = false;  // one of the messages is open
  const ChartRow* chart_ = nullptr;
  std::optional<NormRange> norms_;
  ChartEntries entries_;  // the history to draw; none: only the axes
  std::size_t last_ = 0;  // its newest record
};

}  // namespace qiv

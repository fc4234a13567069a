// Screen 20, "WEIGHT EXCHANGERS": what 44 everyday portions weigh, for
// weighing food without a kitchen scale. Reachable logged out; no controls,
// no files, no state.
#pragma once

#include "ui/screen.h"

namespace qiv {

// One portion of the table: its column (0 to 2), its row's y, its texts.
struct PortionWeight {
  int column;
  int y;
  const char* portion;
  const char* weight;
};

inline constexpr int kPortionCount = 44;
extern const PortionWeight kPortionWeights[kPortionCount];

// Where a column's portion and weight texts begin.
struct PortionColumn {
  int portionX, weightX;
};
extern const PortionColumn kPortionColumns[3];

class WeightExchangersScreen : public Screen {
 public:
  explicit WeightExchangersScreen(Ports) {}
  void paint(Canvas& canvas) override;
};

}  // namespace qiv

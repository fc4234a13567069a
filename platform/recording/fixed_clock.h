#pragma once

#include "platform/clock.h"

namespace qiv {

// A clock whose date the test sets.
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDate d = {5, 2, 2009}) : date(d) {}
  LocalDate localDate() const override { return date; }
  LocalDate date;
};

}  // namespace qiv

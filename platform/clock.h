/*
 * Callers take the local date from this interface, so an implementation can fix the day.
 */
#pragma once

#include "base/today.h"

namespace qiv {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDate localDate() const = 0;
};

}  // namespace qiv

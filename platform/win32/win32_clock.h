// The local date from the system clock.
#pragma once

#include "platform/clock.h"

namespace qiv {

class Win32Clock : public Clock {
 public:
  LocalDate localDate() const override;
};

}  // namespace qiv

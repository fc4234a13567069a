/*
 * Reads the clock once, so day, month and year belong together.
 */
#include "platform/win32/win32_clock.h"

#include <windows.h>

namespace qiv {

LocalDate Win32Clock::localDate() const {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return LocalDate{now.wDay, now.wMonth, now.wYear};
}

}  // namespace qiv

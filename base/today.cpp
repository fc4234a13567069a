#include "base/today.h"

namespace qiv {

std::string makeToday(const LocalDate& date) {
  return std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
}

}  // namespace qiv

#pragma once

#include <string>

namespace qiv {

struct LocalDate {
  int day = 1;
  int month = 1;
  int year = 1970;
};

// "5.2.2009" for the fifth of February 2009: no leading zeros.
std::string makeToday(const LocalDate& date);

}  // namespace qiv

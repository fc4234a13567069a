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

namespace qiv {

// The date text "5.2.2009" in ISO 8601, "2009-02-05"; an empty text when it is
// no such date (an edited "yesterday", "31.2.2009", "5.2.09").
std::string isoDate(const std::string& dateText);

}  // namespace qiv

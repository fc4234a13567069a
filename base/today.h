#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The date of a date text "5.2.2009": day and month of one or two digits,
// a four-digit year, nothing else; none when it is no such date.
std::optional<LocalDate> parseDateText(std::string_view dateText);

// The day's number in the calendar: days since 1.1.1970 (negative before),
// so that the days between two dates are a subtraction. And back.
long dayNumber(const LocalDate& date);
LocalDate dateOfDay(long day);
// 0 for Monday to 6 for Sunday.
int weekday(long day);

// The date text "5.2.2009" in ISO 8601, "2009-02-05"; an empty text when it is
// no such date (an edited "yesterday", "31.2.2009", "5.2.09").
std::string isoDate(const std::string& dateText);

}  // namespace qiv

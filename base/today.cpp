/*
 * Turns dates into texts and day numbers and back. parseDateText walks the text with one position
 * that readDigits and skip move forward, then checks the date against the calendar; isoDate builds
 * on it. dayNumber and dateOfDay undo each other for real dates, but dayNumber does not check its
 * argument.
 */
#include "base/today.h"

namespace qiv {

std::string makeToday(const LocalDate& date) {
  return std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
}

}  // namespace qiv

#include <cctype>

#include "base/number_text.h"

namespace qiv {

namespace {

// The number written by the `least` to `most` decimal digits at `pos`, moving
// `pos` past them; -1 when there are fewer than `least`.
int readDigits(std::string_view text, std::size_t& pos, std::size_t least, std::size_t most) {
  std::size_t end = pos;
  while (end < text.size() && end - pos < most && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // On failure `pos` stays where it was.
  if (end - pos < least) return -1;
  const int value = qiv::atoi(text.substr(pos, end - pos));
  pos = end;
  return value;
}

bool skip(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

int daysInMonth(int month, int year) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string padded(int n, std::size_t width) {
  const std::string digits = std::to_string(n);
  // The comparison comes first because the sizes are unsigned: a number wider than `width` would
  // wrap the subtraction.
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

std::optional<LocalDate> parseDateText(std::string_view dateText) {
  std::size_t pos = 0;
  LocalDate date;
  date.day = readDigits(dateText, pos, 1, 2);
  if (date.day < 0 || !skip(dateText, pos, '.')) return std::nullopt;
  date.month = readDigits(dateText, pos, 1, 2);
  if (date.month < 0 || !skip(dateText, pos, '.')) return std::nullopt;
  date.year = readDigits(dateText, pos, 4, 4);
  // The year takes exactly four digits, so "5.2.20091" leaves a "1" behind and is refused here.
  if (date.year < 0 || pos != dateText.size()) return std::nullopt;
  // The month is checked before daysInMonth is called, which indexes its table with month - 1.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.month, date.year))
    return std::nullopt;
  return date;
}

// The civil-calendar conversions of the proleptic Gregorian calendar, in
// eras of 400 years (146097 days), the year taken to begin in March so that
// the leap day ends it.
long dayNumber(const LocalDate& date) {
  const long year = date.month <= 2 ? date.year - 1 : date.year;
  // Division truncates toward zero, so 399 is taken off negative years first to round down to the
  // right era.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  // Days since 1 March. For 5.2.2009 the year is 2008 and the month index 11, so (153 * 11 + 2) /
  // 5 + 5 - 1 = 341; the day of the era is 3263 and the result 14280.
  const long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

LocalDate dateOfDay(long day) {
  day += 719468;
  const long era = (day >= 0 ? day : day - 146096) / 146097;
  const long dayOfEra = day - era * 146097;
  // The corrections take out the leap days before dividing by 365. Day 14280 gives era 5 and day
  // 3263 of it, so (3263 - 2) / 365 = 8, and the day of the year is 341.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long shiftedMonth = (5 * dayOfYear + 2) / 153;
  LocalDate date;
  date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February close the year that began in March, so they get the next calendar year: 8
  // + 2000 + 1 = 2009.
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

// 1.1.1970 was a Thursday.
int weekday(long day) { return static_cast<int>(((day + 3) % 7 + 7) % 7); }

std::string isoDate(const std::string& dateText) {
  const std::optional<LocalDate> date = parseDateText(dateText);
  if (!date) return "";
  return padded(date->year, 4) + "-" + padded(date->month, 2) + "-" + padded(date->day, 2);
}

}  // namespace qiv

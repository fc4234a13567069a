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
int readDigits(const std::string& text, std::size_t& pos, std::size_t least, std::size_t most) {
  std::size_t end = pos;
  while (end < text.size() && end - pos < most && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end - pos < least) return -1;
  const int value = qiv::atoi(text.substr(pos, end - pos));
  pos = end;
  return value;
}

bool skip(const std::string& text, std::size_t& pos, char c) {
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
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

std::string isoDate(const std::string& dateText) {
  std::size_t pos = 0;
  const int day = readDigits(dateText, pos, 1, 2);
  if (day < 0 || !skip(dateText, pos, '.')) return "";
  const int month = readDigits(dateText, pos, 1, 2);
  if (month < 0 || !skip(dateText, pos, '.')) return "";
  const int year = readDigits(dateText, pos, 4, 4);
  if (year < 0 || pos != dateText.size()) return "";
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) return "";
  return padded(year, 4) + "-" + padded(month, 2) + "-" + padded(day, 2);
}

}  // namespace qiv

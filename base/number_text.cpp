#include "base/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qiv {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the leading blanks and the sign of a number text; true for a minus.
bool skipBlanksAndSign(std::string_view text, std::size_t& i) {
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++] == '-';
  return false;
}

// The significant digits of |value| rounded half up to `digits` places, and
// the decimal exponent of the first of them. Rounds from a 17-digit decimal
// image of the double, as the classic run time does.
void roundedDigits(double value, int digits, std::string& out, int& exponent) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.16e", std::fabs(value));
  // buf: d.dddddddddddddddde[+-]xx
  std::string all;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (isDigit(*p)) all.push_back(*p);
  exponent = std::atoi(p + 1);
  if (static_cast<int>(all.size()) > digits) {
    bool up = all[digits] >= '5';
    all.resize(digits);
    for (int i = digits - 1; up && i >= 0; --i) {
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        up = false;
      }
    }
    if (up) {  // 9.99... rounded to a new power of ten
      all.insert(all.begin(), '1');
      all.pop_back();
      ++exponent;
    }
  } else {
    all.append(digits - all.size(), '0');
  }
  out = all;
}

std::string withoutTrailingZeros(std::string s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

}  // namespace

std::string formatNumber(double value, int digits) {
  if (digits < 1) digits = 1;
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0.0) return "0.";

  std::string d;
  int e = 0;
  roundedDigits(value, digits, d, e);
  std::string text = value < 0 ? "-" : "";

  if (e < -1 || e > digits - 1) {
    text += d[0];
    text += '.';
    text += withoutTrailingZeros(d.substr(1));
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%03d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return text + exp;
  }
  if (e < 0) return text + "0." + withoutTrailingZeros(d);
  return text + d.substr(0, e + 1) + "." + withoutTrailingZeros(d.substr(e + 1));
}

float shownNumber(double value, int digits) { return single(atof(formatNumber(value, digits))); }

namespace {

// The number without sign at text[i]: digits, point, digits, exponent; i ends
// after it. False when it holds no digit. `negativeExponent`: the exponent
// read has a minus sign.
bool unsignedNumberAt(std::string_view text, std::size_t& i, bool& negativeExponent) {
  const std::size_t n = text.size();
  bool anyDigit = false;
  negativeExponent = false;
  while (i < n && isDigit(text[i])) { ++i; anyDigit = true; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) { ++i; anyDigit = true; }
  }
  if (!anyDigit) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool minus = j < n && text[j] == '-';
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && isDigit(text[j])) {  // an exponent without digits is no exponent
      while (j < n && isDigit(text[j])) ++j;
      i = j;
      negativeExponent = minus;
    }
  }
  return true;
}

}  // namespace

bool isNumberText(std::string_view text) {
  std::size_t i = 0;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++i;
  bool negativeExponent = false;
  return unsignedNumberAt(text, i, negativeExponent) && i == text.size();
}

double atof(std::string_view text) {
  std::size_t i = 0;
  const bool negative = skipBlanksAndSign(text, i);
  const std::size_t first = i;  // the part that reads as a number, without its sign: [first, i)
  bool negativeExponent = false;
  if (!unsignedNumberAt(text, i, negativeExponent)) return 0.0;

  double value = 0.0;
  const auto result = std::from_chars(text.data() + first, text.data() + i, value);
  if (result.ec == std::errc::result_out_of_range) value = negativeExponent ? 0.0 : HUGE_VAL;
  return negative ? -value : value;
}

std::string typedNumberText(std::string typed) {
  const std::size_t comma = typed.find(',');
  if (comma != std::string::npos && typed.find(',', comma + 1) == std::string::npos &&
      typed.find('.') == std::string::npos)
    typed[comma] = '.';
  return typed;
}

std::optional<std::string> cutNumberText(const std::string& text, std::size_t chars) {
  if (text.size() <= chars) return text;
  std::size_t i = 0;
  skipBlanksAndSign(text, i);
  const std::size_t first = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (i > chars) return std::nullopt;  // the cut falls among the whole digits
  std::size_t end = first;
  bool negativeExponent = false;
  if (unsignedNumberAt(text, end, negativeExponent) && end > chars &&
      text.find_first_of("eE", first) < end)
    return std::nullopt;  // the cut falls into the exponent or before it
  return text.substr(0, chars);
}

int atoi(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = skipBlanksAndSign(text, i);
  long long value = 0;
  while (i < n && isDigit(text[i])) {
    value = value * 10 + (text[i++] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string twoDecimalText(const std::string& text, int digits) {
  const float x = single(atof(text));
  const float f = std::floor(x);
  const float hundredths = std::floor(single((x - f) * 100.0f));
  const float cut = f + single(hundredths / 100.0f);
  return formatNumber(cut, digits);
}

int pixelPosition(double value) {
  if (std::isnan(value)) return 0;
  if (value >= kFarthestPixel) return kFarthestPixel;
  if (value <= -kFarthestPixel) return -kFarthestPixel;
  return static_cast<int>(value);
}

std::string roundedText(double value, int decimals) {
  const double scale = decimals > 0 ? 10 : 1;
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  std::string text = formatNumber(rounded, 6);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string integerText(long long value) { return std::to_string(value); }

std::string fieldOutOfRangeMessage(const std::string& field) {
  return "CAUTION!!\nThe number in \"" + field + "\" is out of range\nChange it";
}

std::string fileOutOfRangeMessage(const std::string& file) {
  return "CAUTION!!\nThe numbers in " + file + " are out of range\nNothing was written";
}

}  // namespace qiv

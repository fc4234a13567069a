// Number texts: the program writes every number with formatNumber and reads
// every text with atof/atoi, the classic C run time's rules, independent of
// locale and of the run time the program happens to be linked against.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace qiv {

// Writes `value` with `digits` significant digits, in plain form ("150.",
// "67.5", "0.") or, for exponents below -1 or above digits - 1, in exponent
// form ("5.7e-002", "5.e-002").
std::string formatNumber(double value, int digits = 6);

// The number formatNumber(value, digits) writes, as atof reads it back in
// single precision: the value rounded to `digits` significant digits. A
// number kept for a text shown is kept so, and that text is written from it
// again unchanged, as a float holds six digits.
float shownNumber(double value, int digits);

// Classic atof: leading blanks, sign, digits, point, digits, exponent; reading
// stops at the first character that does not fit; no number gives 0.
// "263,7" reads 263, "???" reads 0. No hex, no inf, no nan.
double atof(std::string_view text);

// Whether the whole text is one number as atof reads it, nothing before or
// after: sign, digits, point, digits, exponent ("-5", "+3.5", "150.",
// "5.7e-002"; not " 5", "5 " or "-").
bool isNumberText(std::string_view text);

// The number a person typed, as the program counts, shows and writes it: in
// a text with one comma and no point, the comma is the decimal point ("68,2"
// -> "68.2", " 7,5" -> " 7.5", "1,5e3" -> "1.5e3"); any other text stays as
// typed ("1,2,3" and "1.5,3" read as atof reads them, 1 and 1.5). Every edit
// that the program reads as a number goes through here before it is read; the
// files keep the atof rule ("263,7" in a table or a file reads 263).
std::string typedNumberText(std::string typed);

// The first `chars` characters of a number text, when they hold its number
// cut after a decimal or whole ("28.7000008" -> "28.70", "12345.6" -> "12345",
// "7" -> "7"); nothing when the cut would take digits before the point or a
// part of an exponent ("123456.", "4.09999999e+030"), which would read as
// another number.
std::optional<std::string> cutNumberText(const std::string& text, std::size_t chars);

// Classic atoi: leading blanks, sign, decimal digits; clamps on overflow.
int atoi(std::string_view text);

// Results are kept in single precision.
inline float single(double value) { return static_cast<float>(value); }

// The value in single precision, or nothing when that is no finite number:
// an infinite value, one that is no number at all (0 / 0), or one beyond the
// largest float (1e39). Every number typed, read from a file or counted goes
// through here before it is shown or stored: such a value never reaches a
// control or a file, nor is it taken for 0. A value too small for a float
// rounds to 0, as any single does.
inline std::optional<float> checkedSingle(double value) {
  const float kept = single(value);
  if (!std::isfinite(kept)) return std::nullopt;
  return kept;
}
// The text read with atof and checked: "1e39" and "1e400" give nothing, a
// text that is no number gives 0 as ever.
inline std::optional<float> checkedNumber(const std::string& text) { return checkedSingle(atof(text)); }

// Why a reader or a writer refuses a file (the `why` of its Status).
inline constexpr const char* kOutOfRangeReason = "a number out of range";
// What the user is told when a number is refused: the field it was typed in
// (its label, "Food weight[g]"), or the file that holds it (its name).
std::string fieldOutOfRangeMessage(const std::string& field);
std::string fileOutOfRangeMessage(const std::string& file);

// The text read as a single-precision number, cut toward minus infinity at
// the second decimal and written again: 24.6895 -> "24.68", -1.234 -> "-1.24".
std::string twoDecimalText(const std::string& text, int digits = 6);

// A position computed for a paint, as the pixel it is drawn at: truncated
// toward zero and kept within +-2^27, the coordinates a device context takes,
// so a value far off the window (even an infinite one) is drawn far off the
// window, and a few pixels added to it stay a number. Not a number gives 0.
inline constexpr int kFarthestPixel = 1 << 27;
int pixelPosition(double value);

// The value rounded to `decimals` decimals, 0 or 1, written by formatNumber
// without its final point: 2104.4 -> "2104", -2.36 -> "-2.4", 0.04 -> "0".
// So rounded, a value is 0 or at least 0.1 in size: the plain form, up to
// six digits.
std::string roundedText(double value, int decimals);

// Whole number as decimal text ("2100", "-5").
std::string integerText(long long value);

}  // namespace qiv

#include "body/bmi.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "base/number_text.h"
#include "base/text_chars.h"

namespace qiv {

namespace {

// The upper limits of bands 1 to 8; band 9 is everything above the last.
// 17.5, 35 and 40 are single-precision constants, the others double: a BMI
// that rounds to 20.7000008 lies above the men's 20.7.
struct BmiBands {
  char sex;
  double upper[8];
};

const BmiBands kBmiBands[] = {
    {'m', {17.5f, 20.7, 26.4, 27.8, 31.1, 35.0f, 40.0f, 50}},
    {'w', {17.5f, 19.1, 25.8, 27.3, 32.3, 35.0f, 40.0f, 50}},
};

}  // namespace

// A weight or a height beyond single precision is infinite, and so is what
// is counted from it.
std::optional<float> heightSquared(const std::string& heightText) {
  const float h = single(single(atof(heightText)) / 100.0);
  const std::optional<float> q = checkedSingle(static_cast<double>(h) * h);
  if (!q || *q == 0) return std::nullopt;
  return q;
}

std::optional<float> computeBmi(const std::string& weightText, const std::string& heightText) {
  const float weight = single(atof(weightText));
  const std::optional<float> q = heightSquared(heightText);
  if (!q) return std::nullopt;
  return checkedSingle(static_cast<double>(weight) / *q);
}

std::vector<double> bmiBandLimits(const std::string& sexText) {
  for (const BmiBands& bands : kBmiBands)
    if (charAt(sexText, 0) == bands.sex) return std::vector<double>(std::begin(bands.upper), std::end(bands.upper));
  return {};
}

BmiClass classifyBmi(float bmi, const std::string& sexText, BmiClass current) {
  // An infinite quotient (a weight over an empty height) is no measure of
  // anybody; it keeps the last verdict, as the quotient of 0 and 0 does.
  if (!std::isfinite(bmi)) return current;
  const double value = bmi;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const BmiBands& bands : kBmiBands) {
    if (charAt(sexText, 0) != bands.sex) continue;
    BmiClass result = current;
    // Lowest band first; every band that holds overwrites.
    constexpr int kFirst = static_cast<int>(BmiClass::BMI_VERY_LOW);
    constexpr int kLast = static_cast<int>(BmiClass::BMI_OUT_OF_SCALE);
    for (int band = kFirst; band <= kLast; ++band) {
      const double lower = band == kFirst ? -kInfinity : bands.upper[band - 2];
      const double upper = band == kLast ? kInfinity : bands.upper[band - 1];
      if (lower < value && value <= upper) result = static_cast<BmiClass>(band);
    }
    return result;
  }
  return current;
}

}  // namespace qiv

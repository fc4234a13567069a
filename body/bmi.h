// The body mass index: weight over the square of the height, sorted into nine
// bands that depend on the sex.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qiv {

enum class BmiClass {
  BMI_NONE = 0,
  BMI_VERY_LOW = 1,
  BMI_UNDERWEIGHT = 2,
  BMI_STANDARD = 3,
  BMI_LITTLE_OVERWEIGHT = 4,
  BMI_OVERWEIGHT = 5,
  BMI_HEAVY_OVERWEIGHT = 6,
  BMI_HEAVY_OBESITY = 7,
  BMI_OBESITY_3RD = 8,
  BMI_OUT_OF_SCALE = 9,
};

inline constexpr std::size_t kBodyTextMax = 29;  // weight, waist and hip texts

// The last count, one for the run: changed only by "Count BMI" (and its
// weight text by "Count BMR").
struct BmiResult {
  std::string weightText;  // the weight edit as last read
  float bmi = 0;
  BmiClass bmiClass = BmiClass::BMI_NONE;
};

// The square of height [cm] / 100, single precision at every step; nothing
// when it is 0 (an empty height) or beyond single precision.
std::optional<float> heightSquared(const std::string& heightText);
// Weight [kg] over heightSquared; nothing when the weight, the height or the
// quotient is beyond single precision, or the height squared is 0.
std::optional<float> computeBmi(const std::string& weightText, const std::string& heightText);

// The band of `bmi` for the sex ('m' or 'w', its first character); `current`
// when the sex is another, or when the value is not a finite number.
BmiClass classifyBmi(float bmi, const std::string& sexText, BmiClass current);

// The eight limits between the bands for the sex ('m' or 'w', its first
// character), lowest first; none for another sex.
std::vector<double> bmiBandLimits(const std::string& sexText);

// "men" or "women" for the profile's sex ('m' or 'w'), nullptr for another.
inline const char* sexWord(char sex) { return sex == 'm' ? "men" : sex == 'w' ? "women" : nullptr; }

}  // namespace qiv

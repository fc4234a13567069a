#include "body/whr.h"

#include <cmath>

#include "base/number_text.h"
#include "base/text_chars.h"

namespace qiv {

namespace {

// A rule holds for low <= WHR < high, or low < WHR < high when the low end
// is not included; the high end never is. The single-precision WHR is compared as a double, so
// 80 / 100 (0.800000012) is above the women's 0.8 and 70 / 100 (0.699999988)
// below the men's 0.7.
struct WhrRule {
  char sex;
  WhrClass type;
  double low;
  bool lowIncluded;
  double high;
};

constexpr double kInfinity = HUGE_VAL;

const WhrRule kWhrRules[] = {
    {'m', WhrClass::WHR_PEAR, -kInfinity, false, 0.7},
    {'m', WhrClass::WHR_NORM, 0.7, true, 1.0},
    {'m', WhrClass::WHR_APPLE, 1.0, true, kInfinity},
    {'w', WhrClass::WHR_PEAR, -kInfinity, false, 0.8},
    {'w', WhrClass::WHR_APPLE, 0.8, false, kInfinity},
};

bool holds(const WhrRule& rule, double value) {
  const bool aboveLow = rule.lowIncluded ? value >= rule.low : value > rule.low;
  return aboveLow && value < rule.high;
}

}  // namespace

std::optional<float> computeWhr(const std::string& waistText, const std::string& hipText) {
  // A waist beyond single precision is infinite, and so is the ratio, as it is
  // over a hip of 0; a hip beyond it would give 0.
  const float waist = single(atof(waistText));
  const std::optional<float> hip = checkedNumber(hipText);
  if (!hip) return std::nullopt;
  return checkedSingle(static_cast<double>(waist) / *hip);
}

WhrClass classifyWhr(float whr, const std::string& sexText, WhrClass current) {
  // No rule's upper end lets an infinite quotient in (a waist over an empty
  // hip is no ratio), nor a quotient that is not a number: the last verdict stays.
  for (const WhrRule& rule : kWhrRules)
    if (rule.sex == charAt(sexText, 0) && holds(rule, whr)) return rule.type;
  return current;
}

}  // namespace qiv

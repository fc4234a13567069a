// The waist-hip ratio and the type of corpulence it tells, by sex.
#pragma once

#include <optional>
#include <string>

namespace qiv {

enum class WhrClass { WHR_NONE = 0, WHR_PEAR = 1, WHR_APPLE = 2, WHR_NORM = 3 };

// The last "Count WHR", one for the run.
struct WhrResult {
  std::string waistText;  // the waist edit as last read
  std::string hipText;    // the hip edit as last read
  float whr = 0;
  WhrClass whrClass = WhrClass::WHR_NONE;
};

// Waist over hip, each read in single precision, the quotient too; nothing
// when one of them is beyond single precision or the hip reads as 0 (an empty
// hip).
std::optional<float> computeWhr(const std::string& waistText, const std::string& hipText);

// The type for the sex ('m' or 'w', its first character); `current` when the
// sex is another, no rule holds or the value is not a finite number.
WhrClass classifyWhr(float whr, const std::string& sexText, WhrClass current);

}  // namespace qiv

// The basal metabolic rate of the Harris-Benedict form.
#pragma once

#include <optional>
#include <string>

namespace qiv {

// From the weight [kg], height [cm] and age texts, for the sex ('m' or 'w',
// its first character); 0 for another sex. Double precision, kept in single;
// nothing when a text or the result is beyond single precision.
std::optional<float> computeBmr(const std::string& weightText, const std::string& heightText, const std::string& ageText,
                 const std::string& sexText);

}  // namespace qiv

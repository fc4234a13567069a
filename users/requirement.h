// The daily requirement and the user's own limits.
#pragma once

#include <array>
#include <string>

namespace qiv {

struct RequirementRanges {
  int kcalLow = 0, kcalHigh = 0;
  int proteinLow = 0, proteinHigh = 0;
  int fatLow = 0, fatHigh = 0;
  int carbLow = 0, carbHigh = 0;
};

struct UserLimits {
  bool limitsActive = false;
  float kcalLow = 0, kcalHigh = 0;
  float proteinLow = 0, proteinHigh = 0;
  float fatLow = 0, fatHigh = 0;
  float carbLow = 0, carbHigh = 0;
  // The eight limits as typed, at most 5 characters each, in the order above.
  std::array<std::string, 8> texts;
};

}  // namespace qiv

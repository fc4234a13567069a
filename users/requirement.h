// The daily requirement and the user's own limits.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/file_commit.h"
#include "base/status.h"

namespace qiv {

// The user's own limits, in the user's directory.
inline constexpr const char* kLimitsFile = "zapot.ASC";

struct RequirementRanges {
  int kcalLow = 0, kcalHigh = 0;
  int proteinLow = 0, proteinHigh = 0;
  int fatLow = 0, fatHigh = 0;
  int carbLow = 0, carbHigh = 0;
};

// Limits as typed are at most this long.
inline constexpr std::size_t kLimitTextMax = 5;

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

namespace qiv {

struct SessionData;
struct UserProfile;

// Reads zapot.ASC (created empty if missing) into the limits; they are active
// when both energy limits are above 5. Nobody logged in: no limits. Failed,
// with no limits, when zapot.ASC cannot be created or read.
Status loadUserLimits(const SessionData& session, UserLimits& limits);

// The personal limits when the lower energy limit in zapot.ASC is above 4,
// else the table's range for the profile; a profile the table does not cover
// gets all zeros. Limits that cannot be read are none.
RequirementRanges computeRequirement(const SessionData& session, const UserProfile& profile);

// zapot.ASC after "Activate": "1" and the eight texts, each line ended; one
// commit, what it changed into `made` when given.
Status saveActiveLimits(const SessionData& session, const std::array<std::string, 8>& texts,
                        FileChanges* made = nullptr);
// zapot.ASC after "Clear": "0" alone.
Status saveClearedLimits(const SessionData& session, FileChanges* made = nullptr);

}  // namespace qiv

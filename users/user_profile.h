// The logged-in user's profile: texts of at most 29 characters, empty when not set.
#pragma once

#include <string>

#include "base/status.h"

namespace qiv {

inline constexpr std::size_t kProfileFieldMax = 29;
// What the user is told when info.ASC cannot be read, then what failed.
inline constexpr const char* kProfileNotReadMessage = "Your profile could not be read:\n";

struct UserProfile {
  std::string age;
  std::string height;
  std::string sex;        // "women" or "men"
  std::string lifeStyle;  // "low", "medium", "high", "very high"
  std::string condition;  // "pregnant", "suckling mother", "athlete", "none", "0"
};

}  // namespace qiv

namespace qiv {

struct SessionData;

// Reads info.ASC of the logged-in user; failed, with every field empty, when
// it is there but cannot be read.
Status loadProfile(const SessionData& session, UserProfile& profile);

}  // namespace qiv

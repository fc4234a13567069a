// The logged-in user's profile: texts of at most 29 characters, empty when not set.
#pragma once

#include <string>

namespace qiv {

inline constexpr std::size_t kProfileFieldMax = 29;

struct UserProfile {
  std::string age;
  std::string height;
  std::string sex;        // "women" or "men"
  std::string lifeStyle;  // "low", "medium", "high", "very high"
  std::string condition;  // "pregnant", "suckling mother", "athlete", "none", "0"
};

}  // namespace qiv

namespace qiv {

struct SessionState;

// Reads info.ASC of the logged-in user.
UserProfile loadProfile(const SessionState& session);

}  // namespace qiv

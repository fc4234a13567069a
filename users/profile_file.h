// info.ASC in the user's directory: age, height, sex, life style and
// condition on five lines, CR LF between them, "0" for a value not set.
#pragma once

#include <array>
#include <string>

#include "base/status.h"

namespace qiv {

struct SessionData;

inline constexpr const char* kProfileFile = "info.ASC";
inline constexpr std::size_t kProfileLines = 5;
inline constexpr std::size_t kProfileLineChars = 99;

using ProfileLines = std::array<std::string, kProfileLines>;

// The five lines, at most 99 characters each; missing lines are empty.
// Failed, with every line empty, when the file is there but cannot be read.
Status readProfileFile(const SessionData& session, ProfileLines& lines);
// Rewrites the file whole with "0" for every empty value.
Status writeProfileFile(const SessionData& session, const ProfileLines& values);

}  // namespace qiv

// The built-in activities of the burned-calories counter: a name and the
// energy the activity burns per minute, as a decimal text. Names are shown as
// they stand.
#pragma once

#include <string>

namespace qiv {

struct ActivityEntry {
  const char* name;
  const char* factor;  // kcal per minute
};

inline constexpr int kActivityCount = 101;
extern const ActivityEntry kActivities[kActivityCount];

// The row whose name equals `name` exactly, or nullptr.
const ActivityEntry* findActivity(const std::string& name);

}  // namespace qiv

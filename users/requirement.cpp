/*
 * Works out a user's daily ranges of energy, protein, fat and carbohydrate, from the user's own
 * limits or else from a table chosen by age, sex, life style and condition. Both loadUserLimits
 * and computeRequirement read through readLimitsFile, which pads the result to nine lines, so they
 * index it without checking its size. Entry 0 is the mark the two save functions write; neither
 * reader looks at it, since the numbers decide whether limits are in force. No result is kept here
 * between calls: each one reads the file again.
 */
#include "users/requirement.h"

#include <climits>
#include <cmath>
#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/number_text.h"
#include "base/session_data.h"
#include "base/text_chars.h"
#include "base/text_file.h"
#include "users/user_profile.h"

namespace qiv {

namespace {

constexpr std::size_t kLimitsLines = 9;
constexpr std::size_t kLimitsLineChars = 9;

// The eight values in file order (lines 2 to 9).
constexpr int RequirementRanges::*kRangeFields[8] = {
    &RequirementRanges::kcalLow,    &RequirementRanges::kcalHigh, &RequirementRanges::proteinLow,
    &RequirementRanges::proteinHigh, &RequirementRanges::fatLow,  &RequirementRanges::fatHigh,
    &RequirementRanges::carbLow,    &RequirementRanges::carbHigh};
// Same order as kRangeFields and UserLimits::texts: entry i belongs to lines[i + 1], so a change
// of order must be made in all of them and in the file.
constexpr float UserLimits::*kLimitFields[8] = {
    &UserLimits::kcalLow, &UserLimits::kcalHigh, &UserLimits::proteinLow, &UserLimits::proteinHigh,
    &UserLimits::fatLow,  &UserLimits::fatHigh,  &UserLimits::carbLow,    &UserLimits::carbHigh};

// Lines 1 to 9 of zapot.ASC, missing ones empty; the file is created empty
// when it does not exist. Nobody logged in: nine empty lines. Failed, with
// nine empty lines, when the file cannot be created or read.
Status readLimitsFile(const SessionData& session, std::vector<std::string>& lines) {
  lines.clear();
  Status read;
  if (session.loggedIn()) {
    const std::string path = userFilePath(session, kLimitsFile);
    // Reading is tried only once the file is known to be there, so a failed creation is the
    // failure reported.
    read = createIfMissing(path);
    if (read) read = tryReadLines(path, kLimitsLines, kLimitsLineChars, lines);
  }
  lines.resize(kLimitsLines);
  return namingFile(read);
}

// atof truncated toward zero, kept inside the range of int.
int truncatedInt(double value) {
  // Converting NaN or a value beyond int is undefined in C++, so these tests must come before the
  // cast. 2500.9 gives 2500 and 1e12 gives INT_MAX.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

enum class Condition { Any, Athlete, Pregnant, SucklingMother };

// One rule of the table: its ranges count only when the age, sex, life style and condition tests
// all hold.
struct RequirementRow {
  int ageMin, ageMax;   // inclusive
  char sex;             // first character of the sex, 0: anybody
  char lifeStyle;       // first character of the life style, 0: any
  Condition condition;
  RequirementRanges ranges;
};

constexpr int kAnyAge = INT_MIN;
constexpr int kNoAgeLimit = INT_MAX;

// Applied in this order; every later row that applies overwrites all eight values.
const RequirementRow kRequirementTable[] = {
    {kAnyAge, 3, 0, 0, Condition::Any, {0, 0, 0, 0, 0, 0, 0, 0}},
    {4, 6, 0, 0, Condition::Any, {1400, 1700, 50, 50, 50, 60, 196, 238}},
    {7, 9, 0, 0, Condition::Any, {1900, 2100, 57, 63, 64, 75, 275, 303}},
    {10, 12, 'm', 0, Condition::Any, {2500, 2600, 75, 75, 85, 90, 360, 370}},
    {10, 12, 'w', 0, Condition::Any, {2100, 2200, 70, 70, 75, 100, 285, 300}},
    {13, 15, 'm', 0, Condition::Any, {3300, 3300, 95, 95, 100, 130, 450, 550}},
    {13, 15, 'w', 0, Condition::Any, {2800, 2800, 85, 85, 90, 120, 435, 510}},
    {16, 20, 'm', 0, Condition::Any, {3700, 3700, 100, 100, 125, 150, 520, 620}},
    {16, 20, 'w', 0, Condition::Any, {2700, 2700, 80, 80, 80, 110, 395, 440}},
    {21, 69, 'm', 'l', Condition::Any, {2400, 2600, 75, 75, 75, 100, 350, 410}},
    {21, 69, 'm', 'm', Condition::Any, {2800, 3200, 85, 85, 90, 125, 435, 510}},
    {21, 69, 'm', 'h', Condition::Any, {3500, 4000, 95, 95, 110, 155, 550, 660}},
    {21, 69, 'm', 'v', Condition::Any, {4000, 4500, 100, 100, 125, 165, 655, 745}},
    {21, 69, 'm', 0, Condition::Athlete, {4500, 4500, 100, 100, 125, 165, 655, 745}},
    {21, 69, 'w', 'l', Condition::Any, {2100, 2300, 70, 70, 65, 90, 300, 360}},
    {21, 69, 'w', 'm', Condition::Any, {2400, 2800, 80, 80, 80, 110, 395, 440}},
    {21, 69, 'w', 'h', Condition::Any, {2900, 3200, 90, 90, 90, 120, 435, 510}},
    {21, 69, 'w', 'v', Condition::Any, {3200, 3600, 95, 95, 90, 120, 435, 510}},
    {21, 69, 'w', 0, Condition::Athlete, {3200, 3600, 95, 95, 90, 120, 435, 510}},
    {kAnyAge, kNoAgeLimit, 'w', 0, Condition::Pregnant, {2800, 2800, 95, 95, 80, 100, 360, 430}},
    {kAnyAge, kNoAgeLimit, 'w', 0, Condition::SucklingMother, {3400, 3400, 110, 110, 95, 130, 450, 525}},
    {70, kNoAgeLimit, 0, 0, Condition::Any, {2100, 2300, 65, 65, 65, 80, 330, 365}},
};

// One character tells the conditions apart. "suckling mother" is known by the 'k' at index 3,
// where "pregnant" has 'g', "athlete" 'l' and "none" 'e'.
bool hasCondition(const UserProfile& profile, Condition condition) {
  switch (condition) {
    case Condition::Any: return true;
    case Condition::Athlete: return charAt(profile.condition, 0) == 'a';
    case Condition::Pregnant: return charAt(profile.condition, 0) == 'p';
    case Condition::SucklingMother: return charAt(profile.condition, 3) == 'k';
  }
  return false;
}

// Sex and life style are compared by first character, letter case included, so new values in the
// profile need first letters that differ from the present ones.
bool applies(const RequirementRow& row, int age, const UserProfile& profile) {
  return age >= row.ageMin && age <= row.ageMax && (!row.sex || charAt(profile.sex, 0) == row.sex) &&
         (!row.lifeStyle || charAt(profile.lifeStyle, 0) == row.lifeStyle) && hasCondition(profile, row.condition);
}

// Limits of a zapot.ASC edited by hand to a number beyond single precision
// are no limits: they are never in force, and the profile's requirement holds.
bool limitsInRange(const std::vector<std::string>& lines) {
  // Starts at 1 to pass over the mark. A single value that fails the check puts the whole set out
  // of force.
  for (std::size_t i = 1; i <= 8; ++i)
    if (!checkedNumber(lines[i])) return false;
  return true;
}

}  // namespace

Status loadUserLimits(const SessionData& session, UserLimits& limits) {
  std::vector<std::string> lines;
  const Status read = readLimitsFile(session, lines);
  limits = UserLimits();
  for (std::size_t i = 0; i < 8; ++i) {
    // The number comes from the whole line read, the text from its first five characters:
    // "123.4567" gives a limit of about 123.4567 but the text "123.4". Both are filled in even
    // when the limits turn out not to be active.
    limits.*kLimitFields[i] = single(atof(lines[i + 1]));
    limits.texts[i] = lines[i + 1].substr(0, kLimitTextMax);
  }
  // Not the test computeRequirement makes, which looks at the lower energy limit alone and asks
  // for more than 4: with 5 and 3000 the limits are inactive here, yet computeRequirement returns
  // them.
  limits.limitsActive = limits.kcalLow > 5 && limits.kcalHigh > 5 && limitsInRange(lines);
  return read;
}

RequirementRanges computeRequirement(const SessionData& session, const UserProfile& profile) {
  std::vector<std::string> lines;
  ignoreFailure(readLimitsFile(session, lines), "limits that cannot be read are none: the profile's requirement holds");
  RequirementRanges ranges;
  if (atof(lines[1]) > 4 && limitsInRange(lines)) {
    // Own limits replace the table as a whole, never value by value, and lose their fractions:
    // 62.8 becomes 62.
    for (std::size_t i = 0; i < 8; ++i) ranges.*kRangeFields[i] = truncatedInt(atof(lines[i + 1]));
    return ranges;
  }
  const int age = atoi(profile.age);
  // No stop at the first match, as the last row that applies wins. Men of 30 with life style
  // "medium" and condition "athlete" first get 2800 to 3200 kcal, then 4500 from the athlete row
  // below.
  for (const RequirementRow& row : kRequirementTable)
    if (applies(row, age, profile)) ranges = row.ranges;
  return ranges;
}

Status saveActiveLimits(const SessionData& session, const std::array<std::string, 8>& texts, FileChanges* made) {
  if (!session.loggedIn()) return Status::failed(kLimitsFile, "there is no user");
  // The mark takes the first line, so the first text lands in lines[1], where the readers expect
  // the lower energy limit.
  std::string text = std::string("1") + kLineEnd;
  for (const std::string& limit : texts) text += limit + kLineEnd;
  return namingFile(commitFile(userDirectory(session, session.userName), kLimitsFile, text, made));
}

// With the value lines gone they read back as empty, which counts as zero and is under both
// thresholds, so the table decides again.
Status saveClearedLimits(const SessionData& session, FileChanges* made) {
  if (!session.loggedIn()) return Status::failed(kLimitsFile, "there is no user");
  return namingFile(
      commitFile(userDirectory(session, session.userName), kLimitsFile, std::string("0") + kLineEnd, made));
}

}  // namespace qiv

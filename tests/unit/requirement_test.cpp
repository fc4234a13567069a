/*
 * Checks the daily ranges of energy, protein, fat and carbohydrate that computeRequirement gives
 * for a profile, and the personal limits that loadUserLimits reads from the user's zapot.ASC.
 * Apart from the logged-out case, each test logs in a user with a directory, writes or omits that
 * file, and then calls these functions directly or through a menu command. The ranges come from a
 * table row chosen by age, sex, life style and condition, unless the file holds usable limits,
 * which then replace all eight numbers. The file has to be in place before the call, since it is
 * read during it.
 */
#include "users/requirement.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "users/user_profile.h"

namespace qiv {
namespace {

// What loadUserLimits reads, which it reads without a failure.
UserLimits limitsOf(const SessionState& session) {
  UserLimits read;
  // A missing file, text that is no number and a session with nobody logged in must all return
  // true here; limitsActive is what tells them apart from real limits.
  EXPECT_TRUE(loadUserLimits(session, read));
  return read;
}

using Values = std::array<int, 8>;

Values values(const RequirementRanges& r) {
  return {r.kcalLow, r.kcalHigh, r.proteinLow, r.proteinHigh, r.fatLow, r.fatHigh, r.carbLow, r.carbHigh};
}

// Setting userName is all it takes to log in here, but the user's directory must exist too,
// because the tests write zapot.ASC into it.
struct LoggedInApp {
  LoggedInApp() {
    t.app.session.userName = "ann";
    putDirectory(t.dir + "ann");
  }
  std::string zapot() const { return userFilePath(t.app.session, "zapot.ASC"); }
  TestApp t;
};

// Stands for "no requirement". Rows 0 and 1 hold the same zeros, so a child under 4 and a profile
// outside the table expect equal values.
constexpr Values kNone = {0, 0, 0, 0, 0, 0, 0, 0};
// The index is the row number used in the case names: kRow[16] is 2400 to 2800 kcal, 80 protein,
// 80 to 110 fat and 395 to 440 carbohydrate.
constexpr Values kRow[23] = {
    kNone,
    kNone,
    {1400, 1700, 50, 50, 50, 60, 196, 238},
    {1900, 2100, 57, 63, 64, 75, 275, 303},
    {2500, 2600, 75, 75, 85, 90, 360, 370},
    {2100, 2200, 70, 70, 75, 100, 285, 300},
    {3300, 3300, 95, 95, 100, 130, 450, 550},
    {2800, 2800, 85, 85, 90, 120, 435, 510},
    {3700, 3700, 100, 100, 125, 150, 520, 620},
    {2700, 2700, 80, 80, 80, 110, 395, 440},
    {2400, 2600, 75, 75, 75, 100, 350, 410},
    {2800, 3200, 85, 85, 90, 125, 435, 510},
    {3500, 4000, 95, 95, 110, 155, 550, 660},
    {4000, 4500, 100, 100, 125, 165, 655, 745},
    {4500, 4500, 100, 100, 125, 165, 655, 745},
    {2100, 2300, 70, 70, 65, 90, 300, 360},
    {2400, 2800, 80, 80, 80, 110, 395, 440},
    {2900, 3200, 90, 90, 90, 120, 435, 510},
    {3200, 3600, 95, 95, 90, 120, 435, 510},
    {3200, 3600, 95, 95, 90, 120, 435, 510},
    {2800, 2800, 95, 95, 80, 100, 360, 430},
    {3400, 3400, 110, 110, 95, 130, 450, 525},
    {2100, 2300, 65, 65, 65, 80, 330, 365},
};

// The fields are texts as the profile stores them, so empty and non-numeric input can be tried as
// well.
struct ProfileCase {
  const char* age;
  const char* sex;
  const char* lifeStyle;
  const char* condition;
  Values expected;
  const char* why;
};

// GoogleTest prints a failing parameter through this operator, so the report names the row and
// profile instead of dumping bytes.
std::ostream& operator<<(std::ostream& os, const ProfileCase& c) {
  return os << c.why << " (" << c.age << ", " << c.sex << ", " << c.lifeStyle << ", " << c.condition << ")";
}

class RequirementTableTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(RequirementTableTest, GivesTheRangeOfTheLastRowThatApplies) {
  const ProfileCase& c = GetParam();
  // A new app for each case means no zapot.ASC exists yet, so no personal limits can hide the
  // table's answer.
  LoggedInApp a;
  const UserProfile profile{c.age, "170", c.sex, c.lifeStyle, c.condition};
  EXPECT_EQ(values(computeRequirement(a.t.app.session, profile)), c.expected);
}

// The ages sit at the edges of the bands, such as 69 and 70 for row 22. Where several rows fit,
// the higher number wins: a woman of 30 with low life style fits row 15, being pregnant moves her
// to row 20, and from 70 on row 22 beats both.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, RequirementTableTest,
    ::testing::Values(
        ProfileCase{"3", "women", "low", "none", kRow[1], "row 1"},
        ProfileCase{"0", "men", "high", "0", kRow[1], "row 1, newborn"},
        ProfileCase{"4", "men", "low", "none", kRow[2], "row 2, lowest age"},
        ProfileCase{"6", "", "", "", kRow[2], "row 2, any sex"},
        ProfileCase{"7", "women", "medium", "none", kRow[3], "row 3"},
        ProfileCase{"9", "men", "low", "athlete", kRow[3], "row 3, athlete child"},
        ProfileCase{"10", "men", "low", "none", kRow[4], "row 4"},
        ProfileCase{"12", "women", "low", "none", kRow[5], "row 5"},
        ProfileCase{"13", "men", "low", "none", kRow[6], "row 6"},
        ProfileCase{"15", "women", "low", "none", kRow[7], "row 7"},
        ProfileCase{"16", "men", "low", "none", kRow[8], "row 8"},
        ProfileCase{"20", "women", "high", "none", kRow[9], "row 9"},
        ProfileCase{"21", "men", "low", "none", kRow[10], "row 10"},
        ProfileCase{"40", "men", "medium", "none", kRow[11], "row 11"},
        ProfileCase{"40", "men", "high", "none", kRow[12], "row 12"},
        ProfileCase{"69", "men", "very high", "none", kRow[13], "row 13"},
        ProfileCase{"30", "men", "low", "athlete", kRow[14], "row 14 over row 10"},
        ProfileCase{"30", "men", "", "athlete", kRow[14], "row 14, no life style"},
        ProfileCase{"30", "women", "low", "none", kRow[15], "row 15"},
        ProfileCase{"30", "women", "medium", "none", kRow[16], "row 16"},
        ProfileCase{"30", "women", "high", "none", kRow[17], "row 17"},
        ProfileCase{"30", "women", "very high", "none", kRow[18], "row 18"},
        ProfileCase{"30", "women", "medium", "athlete", kRow[19], "row 19 over row 16"},
        ProfileCase{"30", "women", "low", "pregnant", kRow[20], "row 20 over row 15"},
        ProfileCase{"16", "women", "low", "pregnant", kRow[20], "row 20 over row 9"},
        ProfileCase{"30", "women", "low", "suckling mother", kRow[21], "row 21 over row 15"},
        ProfileCase{"2", "women", "low", "suckling mother", kRow[21], "row 21 below 4 years"},
        ProfileCase{"70", "men", "low", "none", kRow[22], "row 22"},
        ProfileCase{"70", "women", "very high", "pregnant", kRow[22], "row 22 over row 20"},
        ProfileCase{"85", "women", "", "suckling mother", kRow[22], "row 22 over row 21"},
        ProfileCase{"30", "men", "low", "pregnant", kRow[10], "pregnant applies to women only"},
        ProfileCase{"30", "", "low", "none", kNone, "no sex, not covered"},
        ProfileCase{"11", "x", "low", "none", kNone, "unknown sex, not covered"},
        ProfileCase{"30", "women", "", "none", kNone, "no life style, not covered"},
        ProfileCase{"45", "men", "0", "0", kNone, "life style 0, not covered"},
        ProfileCase{"", "women", "low", "none", kNone, "no age"},
        ProfileCase{"abc", "men", "low", "none", kNone, "age no number"}));

TEST(RequirementTest, AProfileTheTableDoesNotCoverClearsTheLastRange) {
  LoggedInApp a;
  // Starts from row 16's numbers, so a command that left the old range alone would be noticed. The
  // empty life style is what puts this woman outside the table.
  a.t.app.ranges = RequirementRanges{2400, 2800, 80, 80, 80, 110, 395, 440};
  a.t.app.profile = UserProfile{"30", "170", "women", "", "none"};
  a.t.app.menuCommand(232);
  EXPECT_EQ(values(a.t.app.ranges), kNone);
  EXPECT_EQ(a.t.app.session.currentScreen, ScreenId::SCREEN_DAILY_REQUIREMENT);
}

// Opening the screen has to refresh the ranges as well, since they are read from the app and not
// worked out by this test: age 70 must give row 22.
TEST(RequirementTest, NutritionsCommandComputesTheRangeBeforeSwitching) {
  LoggedInApp a;
  a.t.app.profile = UserProfile{"70", "170", "men", "high", "none"};
  a.t.app.menuCommand(231);
  EXPECT_EQ(values(a.t.app.ranges), kRow[22]);
  EXPECT_EQ(a.t.app.session.currentScreen, ScreenId::SCREEN_NUTRITIONS);
}

// The two functions draw the line at different places. 4.5 and 5 already replace the table's range
// in computeRequirement, while loadUserLimits reports active limits at 5.5 but not yet at 5.
struct PersonalCase {
  const char* lowerEnergy;
  bool personal;      // computeRequirement takes the file's limits
  bool activeAtLoad;  // loadUserLimits turns them on
};

class PersonalLimitsTest : public ::testing::TestWithParam<PersonalCase> {};

TEST_P(PersonalLimitsTest, LowerEnergyLimitDecides) {
  const PersonalCase& c = GetParam();
  LoggedInApp a;
  EXPECT_TRUE(writeFileAtomic(a.zapot(),
                  std::string("0\r\n") + c.lowerEnergy + "\r\n2000\r\n50\r\n80\r\n40\r\n70\r\n200\r\n300\r\n"));
  const UserProfile woman{"30", "170", "women", "medium", "none"};
  // The expected energy is cut to an int like the result: "4.5" gives 4, although the uncut 4.5
  // was what passed the threshold.
  const Values personal = {static_cast<int>(atof(c.lowerEnergy)), 2000, 50, 80, 40, 70, 200, 300};
  EXPECT_EQ(values(computeRequirement(a.t.app.session, woman)), c.personal ? personal : kRow[16]);
  EXPECT_EQ(limitsOf(a.t.app.session).limitsActive, c.activeAtLoad);
}

INSTANTIATE_TEST_SUITE_P(AroundTheLimits, PersonalLimitsTest,
                         ::testing::Values(PersonalCase{"4", false, false}, PersonalCase{"4.5", true, false},
                                           PersonalCase{"5", true, false}, PersonalCase{"5.5", true, true},
                                           PersonalCase{"1500", true, true}, PersonalCase{"", false, false},
                                           PersonalCase{"abc", false, false}));

TEST(RequirementTest, PersonalLimitsAreTruncatedTowardZero) {
  LoggedInApp a;
  EXPECT_TRUE(writeFileAtomic(a.zapot(), "1\r\n1500.9\r\n2000.5\r\n-3.7\r\n80\r\n\r\n70\r\n9e9\r\n300x\r\n"));
  EXPECT_EQ(values(computeRequirement(a.t.app.session, UserProfile{})),
            (Values{1500, 2000, -3, 80, 0, 70, 2147483647, 300}));
}

TEST(UserLimitsTest, LoadsNumbersAndTextsCutToFiveCharacters) {
  LoggedInApp a;
  EXPECT_TRUE(writeFileAtomic(a.zapot(), "1\r\n1500.25\r\n2000\r\n50\r\n80\r\n40\r\n70\r\n200\r\n300\r\n"));
  const UserLimits limits = limitsOf(a.t.app.session);
  EXPECT_TRUE(limits.limitsActive);
  EXPECT_FLOAT_EQ(limits.kcalLow, 1500.25f);
  EXPECT_FLOAT_EQ(limits.kcalHigh, 2000);
  EXPECT_FLOAT_EQ(limits.proteinLow, 50);
  EXPECT_FLOAT_EQ(limits.proteinHigh, 80);
  EXPECT_FLOAT_EQ(limits.fatLow, 40);
  EXPECT_FLOAT_EQ(limits.fatHigh, 70);
  EXPECT_FLOAT_EQ(limits.carbLow, 200);
  EXPECT_FLOAT_EQ(limits.carbHigh, 300);
  // The texts are cut by characters, not rounded: "1500.25" keeps "1500." with its point, while
  // the number beside it stays 1500.25.
  EXPECT_EQ(limits.texts, (std::array<std::string, 8>{"1500.", "2000", "50", "80", "40", "70", "200", "300"}));
}

TEST(UserLimitsTest, AfterClearTheFileHoldsNoLimits) {
  LoggedInApp a;
  // The file ends after its first line, so the eight limits are absent and must read as 0 and as
  // empty texts.
  EXPECT_TRUE(writeFileAtomic(a.zapot(), "0\r\n"));
  const UserLimits limits = limitsOf(a.t.app.session);
  EXPECT_FALSE(limits.limitsActive);
  EXPECT_EQ(limits.kcalLow, 0);
  EXPECT_EQ(limits.texts[7], "");
}

// A zapot.ASC edited by hand to a limit beyond single precision holds no
// limits: they are not in force and the profile's requirement holds.
TEST(UserLimitsTest, ALimitBeyondSinglePrecisionIsNoLimit) {
  const UserProfile woman{"30", "165", "women", "medium", "none"};
  for (int line = 2; line <= 9; ++line) {
    LoggedInApp a;
    std::string file = "1\r\n";
    // Puts 1e39, above the float maximum of about 3.4e38, on one of the eight limit lines in turn.
    // The others get 100 as the low and 3000 as the high value, which would be in force on their
    // own, so the one bad line must switch off the whole set.
    for (int i = 2; i <= 9; ++i) file += (i == line ? "1e39" : i % 2 ? "3000" : "100") + std::string("\r\n");
    EXPECT_TRUE(writeFileAtomic(a.zapot(), file));
    EXPECT_FALSE(limitsOf(a.t.app.session).limitsActive) << "line " << line;
    EXPECT_EQ(values(computeRequirement(a.t.app.session, woman)), kRow[16]) << "line " << line;
  }
}

TEST(UserLimitsTest, MissingFileIsCreatedEmptyAtLoadAndAtComputation) {
  LoggedInApp a;
  EXPECT_FALSE(limitsOf(a.t.app.session).limitsActive);
  EXPECT_TRUE(pathExists(a.zapot()));
  EXPECT_EQ(readFileStart(a.zapot(), 100), "");

  // Removed again so that the second half shows computeRequirement creating the file by itself,
  // not finding the one the load left behind.
  EXPECT_TRUE(removeFile(a.zapot()));
  computeRequirement(a.t.app.session, UserProfile{});
  EXPECT_TRUE(pathExists(a.zapot()));
  EXPECT_EQ(readFileStart(a.zapot(), 100), "");
}

TEST(UserLimitsTest, NobodyLoggedInTouchesNoFile) {
  TestApp t;
  EXPECT_FALSE(limitsOf(t.app.session).limitsActive);
  EXPECT_EQ(values(computeRequirement(t.app.session, UserProfile{"30", "", "women", "low", "none"})), kRow[15]);
  EXPECT_FALSE(pathExists(t.dir + "zapot.ASC"));
  // With no user name the path could lose its directory part and land in the working directory, so
  // both spellings are checked, with one separator and with two.
  EXPECT_FALSE(pathExists(t.dir + kPathSeparator + "zapot.ASC"));
}

}  // namespace
}  // namespace qiv

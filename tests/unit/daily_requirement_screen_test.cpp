/*
 * Drives the daily requirement screen through a TestApp and checks what it paints, what its
 * controls hold and what it stores in zapot.ASC. A typical test opens the screen with a profile,
 * types eight limits, presses 174 to activate or 175 to clear, then compares the file,
 * t.app.limits, the prompts and the last paint. While limits are inactive the statics show ranges
 * worked out from the profile; once they are active the edits show the limits and the statics read
 * unavailable. Typing has to come after the open with no paint before the press, because a paint
 * empties the edits while limits are inactive.
 */
#include "users/daily_requirement_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text_file.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "users/requirement.h"

namespace qiv {
namespace {

// What loadUserLimits reads, which it reads without a failure.
UserLimits limitsOf(const SessionState& session) {
  // EXPECT rather than ASSERT, because an ASSERT can only return from a void function. After a
  // failed load the test is marked failed but goes on with whatever `read` holds.
  UserLimits read;
  EXPECT_TRUE(loadUserLimits(session, read));
  return read;
}

constexpr FontSpec kText{14, 0, false};
constexpr std::array<int, 4> kStatics = {120, 121, 122, 123};
// Lower and upper limits alternate, nutrient by nutrient: calories, protein, fat, carbohydrates.
// kTyped, limits.texts and the lines of zapot.ASC keep the same order, so index 5 is the upper fat
// limit, 70 in kTyped.
constexpr std::array<int, 8> kEdits = {166, 167, 168, 169, 170, 171, 172, 173};
// These pass each check made on activation, so a refusal case that alters one of them is refused
// for that value alone.
const std::array<std::string, 8> kTyped = {"1500", "2000", "50", "80", "40", "70", "200", "300"};
// The leading 1 marks the limits as active and the eight texts follow, one to a line. The inactive
// form is just "0\r\n".
const char* const kTypedFile = "1\r\n1500\r\n2000\r\n50\r\n80\r\n40\r\n70\r\n200\r\n300\r\n";

// A logged-in user with a profile on screen 6, selected from the menu.
class DailyRequirementScreen : public ::testing::Test {
 protected:
  // The member t is already built when this body runs. The user's name and directory have to be in
  // place before a test writes or reads zapot.ASC, since its path is made from the session.
  DailyRequirementScreen() {
    t.app.session.userName = "ann";
    putDirectory(t.dir + "ann");
  }
  // The profile is set before the menu command because the ranges shown depend on it. The returned
  // canvas is the recording of an explicit paint, separate from the repaints that a button press
  // causes.
  RecordingCanvas open(const UserProfile& profile) {
    t.app.profile = profile;
    t.app.menuCommand(232);
    return t.paint();
  }
  std::array<std::string, 4> statics() const {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < kStatics.size(); ++i) texts[i] = t.controls.text(kStatics[i], 100);
    return texts;
  }
  std::array<std::string, 8> edits() const {
    std::array<std::string, 8> texts;
    for (std::size_t i = 0; i < kEdits.size(); ++i) texts[i] = t.controls.text(kEdits[i], 100);
    return texts;
  }
  void type(const std::array<std::string, 8>& texts) {
    for (std::size_t i = 0; i < kEdits.size(); ++i) t.controls.setText(kEdits[i], texts[i]);
  }
  // Reads the raw bytes instead of going through loadUserLimits, so the tests pin the exact text
  // and line ends. An expected file is far shorter than 1000 bytes, so surplus content would show
  // in the comparison.
  std::string zapot() const { return readFileStart(userFilePath(t.app.session, "zapot.ASC"), 1000); }
  void press(int id) { t.app.command(id, 0, true); }

  TestApp t;
};

// The baseline profile: it gives 2400-2800 kcal and neither red warning. The clear and failed-save
// tests expect these same ranges to be on show while no limits are active.
const UserProfile kWoman30{"30", "165", "women", "medium", "none"};

struct ExpectedText {
  int x, y;
  const char* text;
  FontSpec font;
  Color color;
};

// Only texts that do not depend on the profile or the limits belong here; the red warnings and the
// setups caption are checked by their own helpers. Trailing spaces count as part of a text.
const ExpectedText kFixedTexts[] = {
    {10, 30, "Daily request", {18, kBold, true}, kBlack},
    {540, 65, "User settings", {22, kBold, true}, normalPalette().of(Ink::Settings)},
    {10, 75, "Below is information about daily demand for:", kText, kBlack},
    {10, 90, "- calories,", kText, kBlack},
    {10, 105, "- proteins,", kText, kBlack},
    {10, 120, "- fat,", kText, kBlack},
    {10, 135, "- carbohydrates.", kText, kBlack},
    {10, 155, "These are average values calculated", kText, kBlack},
    {10, 170, "for persons from individual groups.", kText, kBlack},
    {10, 190, "Membership of proper group has been defined ", kText, kBlack},
    {10, 205, "rely to information served in profile of user.", kText, kBlack},
    {10, 225, "For exact daytime determination ", kText, kBlack},
    {10, 240, "You should contact specialist - eg. dietician.", kText, kBlack},
    {10, 320, "Your daily requirement: ", kText, kBlack},
    {10, 355, "calorie[kcal]: ", kText, kBlack},
    {10, 390, "protein[g]: ", kText, kBlack},
    {10, 425, "fat[g]: ", kText, kBlack},
    {10, 460, "carbohydrates[g]: ", kText, kBlack},
    {500, 100, "Program enables definition of personal", kText, kBlack},
    {500, 115, "partition of daytime request.", kText, kBlack},
    {500, 140, "If You want to activate them", kText, kBlack},
    {500, 155, "You have to inscribe to proper fields", kText, kBlack},
    {500, 170, "upper and lower limits of partitions", kText, kBlack},
    {500, 185, "At the end You should confirm choice", kText, kBlack},
    {500, 200, "by pressing the undermentioned button.", kText, kBlack},
    {515, 340, "lower limit", kText, kBlack},
    {645, 340, "upper limit", kText, kBlack},
    {405, 360, "calorie[kcal]", kText, kBlack},
    {405, 400, "proteins[g]", kText, kBlack},
    {405, 435, "fat[g]", kText, kBlack},
    {405, 470, "carbohydrates[g]", kText, kBlack},
};

const std::vector<std::string> kAthleteLines = {"Only specialist should establish daytime request for athletes",
                                                "taking into consideration kind of sport activity.",
                                                "Listed beneath valuations can be then untruly."};
const std::vector<std::string> kChildrenLines = {"Setting of daytime request for children",
                                                 "is very difficult and in fact it is passed with the purpose.",
                                                 "If You want to know more - consult pediatrician."};

void expectRedLines(const RecordingCanvas& canvas, const std::vector<std::string>& lines, bool drawn) {
  // One height for each warning line, so the second line is expected at 275. A list of more than
  // three lines would read past this array.
  const int ys[] = {260, 275, 290};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DrawCall* call = canvas.findText(lines[i]);
    if (!drawn) {
      EXPECT_EQ(call, nullptr) << lines[i];
      continue;
    }
    // Stops before a null call is dereferenced. It leaves only this helper, so the calling test
    // carries on with its other checks.
    ASSERT_NE(call, nullptr) << lines[i];
    EXPECT_EQ(call->x, 10);
    EXPECT_EQ(call->y, ys[i]);
    EXPECT_EQ(call->font, kText);
    EXPECT_EQ(call->ink, Ink::Warning);
  }
}

// Position x is a parameter because the two captions start at different places, 580 for the
// unactive one and 590 for the active one, while height, font and ink are shared.
void expectSetups(const RecordingCanvas& canvas, const char* text, int x) {
  const DrawCall* call = canvas.findText(text);
  ASSERT_NE(call, nullptr) << text;
  EXPECT_EQ(call->x, x);
  EXPECT_EQ(call->y, 515);
  EXPECT_EQ(call->font, (FontSpec{19, kBold, true}));
  EXPECT_EQ(call->ink, Ink::Setups);
}

TEST_F(DailyRequirementScreen, DrawsEveryTextAtItsPlaceWithItsFont) {
  const RecordingCanvas canvas = open(kWoman30);
  // Guards the access to calls[0] below. The blit has to be the first call, as one made later
  // could cover texts already drawn.
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls[0].kind, DrawCall::Blit);
  EXPECT_EQ(canvas.calls[0].text, "ZAAP");
  for (const ExpectedText& e : kFixedTexts) {
    const DrawCall* call = canvas.findText(e.text);
    ASSERT_NE(call, nullptr) << e.text;
    EXPECT_EQ(call->x, e.x) << e.text;
    EXPECT_EQ(call->y, e.y) << e.text;
    EXPECT_EQ(call->font, e.font) << e.text;
    EXPECT_EQ(call->color, e.color) << e.text;
  }
  bool separator = false;
  // Searches all recorded lines, so other lines and their order do not matter, but one single line
  // must have both end points, in this order, and the default pen.
  for (const DrawCall* line : canvas.lines())
    separator = separator || (line->points[0] == Point{5, 55} && line->points[1] == Point{695, 55} &&
                              line->pen == kDefaultPen);
  EXPECT_TRUE(separator);
  // The four statics, the eight edits, and the buttons 174 (activate) and 175 (clear).
  for (int id : {120, 121, 122, 123, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175})
    EXPECT_TRUE(t.controls.visible(id)) << id;
}

struct ProfileScreenCase {
  UserProfile profile;
  std::array<std::string, 4> statics;
  // Being an athlete does not add to the children's warning: the athlete case with "3" expects the
  // children's lines alone, the one with "4" the athletes' lines alone.
  bool athleteLines, childrenLines;
};

class DailyRequirementProfiles : public DailyRequirementScreen,
                                 public ::testing::WithParamInterface<ProfileScreenCase> {};

TEST_P(DailyRequirementProfiles, ShowsTheRangeAndTheWarnings) {
  const ProfileScreenCase& c = GetParam();
  const RecordingCanvas canvas = open(c.profile);
  EXPECT_EQ(statics(), c.statics);
  expectRedLines(canvas, kAthleteLines, c.athleteLines);
  expectRedLines(canvas, kChildrenLines, c.childrenLines);
  expectSetups(canvas, "Unactive setups", 580);
  // The capital A keeps this search distinct: "Unactive setups" contains "active setups" but not
  // "Active setups".
  EXPECT_EQ(canvas.findText("Active setups"), nullptr);
}

// Expected both when the profile yields no range and when the user's own limits are active. The
// leading space is part of the text.
const std::array<std::string, 4> kUnavailable = {" unavailable", " unavailable", " unavailable", " unavailable"};

// The cases with "3" and "4" in the first field pin the edge between the children's warning and a
// computed range. A wholly empty profile is treated like a child's, while an empty fourth field
// alone gives no range and no warning.
INSTANTIATE_TEST_SUITE_P(
    Profiles, DailyRequirementProfiles,
    ::testing::Values(
        ProfileScreenCase{kWoman30, {"2400-2800", "80", "80-110", "395-440"}, false, false},
        ProfileScreenCase{
            {"30", "165", "women", "medium", "athlete"}, {"3200-3600", "95", "90-120", "435-510"}, true, false},
        ProfileScreenCase{
            {"70", "180", "men", "very high", "none"}, {"2100-2300", "65", "65-80", "330-365"}, false, false},
        ProfileScreenCase{{"3", "95", "men", "low", "none"}, kUnavailable, false, true},
        ProfileScreenCase{{"3", "95", "women", "low", "athlete"}, kUnavailable, false, true},
        ProfileScreenCase{{"4", "100", "men", "low", "athlete"}, {"1400-1700", "50", "50-60", "196-238"}, true, false},
        ProfileScreenCase{{"", "", "", "", ""}, kUnavailable, false, true},
        ProfileScreenCase{{"30", "165", "women", "", "none"}, kUnavailable, false, false}));

TEST_F(DailyRequirementScreen, EmptiesTheEditsWhileLimitsAreInactive) {
  open(kWoman30);
  type(kTyped);
  // This second paint is what empties the edits; the one inside open() ran before anything was
  // typed.
  t.paint();
  EXPECT_EQ(edits(), (std::array<std::string, 8>{}));
}

TEST_F(DailyRequirementScreen, ActivateStoresTheLimitsAndShowsThem) {
  open(kWoman30);
  type(kTyped);
  press(174);

  EXPECT_EQ(zapot(), kTypedFile);
  EXPECT_TRUE(t.app.limits.limitsActive);
  EXPECT_EQ(t.app.limits.texts, kTyped);
  // The limits are kept twice, as the typed texts and as numbers, and both have to be filled.
  EXPECT_FLOAT_EQ(t.app.limits.carbHigh, 300);
  EXPECT_TRUE(t.prompts.shown.empty());
  // The press itself must trigger the one repaint. The checks on t.lastPaint rely on it, since
  // this test does not paint again.
  EXPECT_EQ(std::count(t.shell.log.begin(), t.shell.log.end(), "repaintNow"), 1);
  expectSetups(t.lastPaint, "Active setups", 590);
  EXPECT_EQ(t.lastPaint.findText("Unactive setups"), nullptr);
  EXPECT_EQ(edits(), kTyped);
  EXPECT_EQ(statics(), kUnavailable);
  // With active limits computeRequirement returns them in place of the profile's range, so kcalLow
  // is 1500 here and not 2400.
  const RequirementRanges r = computeRequirement(t.app.session, kWoman30);
  EXPECT_EQ((std::array<int, 8>{r.kcalLow, r.kcalHigh, r.proteinLow, r.proteinHigh, r.fatLow, r.fatHigh, r.carbLow,
                                r.carbHigh}),
            (std::array<int, 8>{1500, 2000, 50, 80, 40, 70, 200, 300}));
}

TEST_F(DailyRequirementScreen, ActivateAcceptsEqualLimitsAndStoresFiveCharacters) {
  open(kWoman30);
  // The first text is cut to five characters, "2000.", and so equals its upper limit; compared in
  // full, 2000.75 would exceed 2000 and be refused. The lower limits 10 and 25 are accepted here,
  // while the refusal cases reject 9, 9.9 and 24, so both bounds are inclusive.
  type({"2000.75", "2000", "10", "10", "10", "10", "25", "25"});
  press(174);
  EXPECT_EQ(zapot(), "1\r\n2000.\r\n2000\r\n10\r\n10\r\n10\r\n10\r\n25\r\n25\r\n");
  EXPECT_TRUE(t.app.limits.limitsActive);
}

struct RefusalCase {
  std::array<std::string, 8> typed;
  const char* message;
};

const char* const kTooSmall = "CAUTION!!\nAt least one of the lower limit is too SMALL!\nChange it";
const char* const kTooBig = "CAUTION!!\nAt least one of the upper limit is too BIG!\nChange it";
const char* const kBigger = "CAUTION!!\nLower limit is bigger then upper limit!\nChange it";

class ActivateRefusals : public DailyRequirementScreen, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ActivateRefusals, ShowTheMessageAndChangeNothing) {
  const RefusalCase& c = GetParam();
  open(kWoman30);
  // Puts a known inactive state on disk and then loads it into memory, so that "nothing changed"
  // can be checked against both.
  EXPECT_TRUE(writeFileAtomic(userFilePath(t.app.session, "zapot.ASC"), "0\r\n"));
  t.app.limits = limitsOf(t.app.session);
  // Drops whatever opening the screen logged, so that the final check for an empty log speaks of
  // the press alone.
  t.shell.log.clear();
  type(c.typed);
  press(174);

  ASSERT_EQ(t.prompts.shown.size(), 1u);
  const PromptRecord& box = t.prompts.shown[0];
  EXPECT_EQ(box.text, c.message);
  EXPECT_EQ(box.caption, "QIV calorie counter");
  EXPECT_EQ(box.buttons, PromptButtons::Ok);
  EXPECT_EQ(box.icon, PromptIcon::None);
  EXPECT_EQ(box.owner, PromptOwner::None);
  EXPECT_EQ(zapot(), "0\r\n");
  EXPECT_FALSE(t.app.limits.limitsActive);
  EXPECT_EQ(t.app.limits.kcalLow, 0);
  EXPECT_EQ(t.app.limits.texts, (std::array<std::string, 8>{}));
  // An empty log also means no repaint. That matters to the user, because a paint with inactive
  // limits would wipe the texts that need correcting.
  EXPECT_TRUE(t.shell.log.empty());
}

// Blank edits count as too small. Only lower limits are reported as too small, so an upper limit
// of "-1e39" is refused because the lower one exceeds it, and a huge lower limit such as "1e39"
// gets that same message, not the one for too big.
INSTANTIATE_TEST_SUITE_P(
    Checks, ActivateRefusals,
    ::testing::Values(RefusalCase{{"100", "2000", "50", "80", "40", "70", "200", "300"}, kTooSmall},
                      RefusalCase{{"1500", "2000", "9", "80", "40", "70", "200", "300"}, kTooSmall},
                      RefusalCase{{"1500", "2000", "50", "80", "9.9", "70", "200", "300"}, kTooSmall},
                      RefusalCase{{"1500", "2000", "50", "80", "40", "70", "24", "300"}, kTooSmall},
                      RefusalCase{{}, kTooSmall},
                      RefusalCase{{"1500", "7000", "50", "80", "40", "70", "200", "300"}, kTooBig},
                      RefusalCase{{"1500", "2000", "50", "240", "40", "70", "200", "300"}, kTooBig},
                      RefusalCase{{"1500", "2000", "50", "80", "40", "240", "200", "300"}, kTooBig},
                      RefusalCase{{"1500", "2000", "50", "80", "40", "70", "200", "1400"}, kTooBig},
                      RefusalCase{{"2000", "1500", "50", "80", "40", "70", "200", "300"}, kBigger},
                      RefusalCase{{"1500", "2000", "50", "80", "71", "70", "200", "300"}, kBigger},
                      RefusalCase{{"1500", "2000", "50", "80", "40", "70", "301", "300"}, kBigger},
                      // Numbers beyond single precision meet the same three messages.
                      RefusalCase{{"1e39", "2000", "50", "80", "40", "70", "200", "300"}, kBigger},
                      RefusalCase{{"1500", "1e39", "50", "80", "40", "70", "200", "300"}, kTooBig},
                      RefusalCase{{"1500", "2000", "-1e39", "80", "40", "70", "200", "300"}, kTooSmall},
                      RefusalCase{{"1500", "2000", "50", "-1e39", "40", "70", "200", "300"}, kBigger},
                      RefusalCase{{"1500", "2000", "50", "80", "1e400", "70", "200", "300"}, kBigger},
                      RefusalCase{{"1500", "2000", "50", "80", "40", "70", "200", "1e400"}, kTooBig}));

TEST_F(DailyRequirementScreen, ClearDropsTheLimitsAndShowsTheLastComputedRange) {
  open(kWoman30);
  type(kTyped);
  press(174);
  press(175);

  EXPECT_EQ(zapot(), "0\r\n");
  EXPECT_FALSE(t.app.limits.limitsActive);
  // The log is not cleared between the presses, so the count of 2 is one repaint for activating
  // and one for clearing.
  EXPECT_EQ(std::count(t.shell.log.begin(), t.shell.log.end(), "repaintNow"), 2);
  expectSetups(t.lastPaint, "Unactive setups", 580);
  EXPECT_EQ(statics(), (std::array<std::string, 4>{"2400-2800", "80", "80-110", "395-440"}));
  EXPECT_EQ(edits(), (std::array<std::string, 8>{}));
}

// zapot.ASC cannot be replaced while a directory stands where its commit stages its new copy.
void blockZapot(const TestApp& t) { ASSERT_TRUE(makeDirectory(userFilePath(t.app.session, "zapot.ASC.staged"))); }

// Exactly one prompt also proves that an earlier, successful activation in the same test showed
// none.
void expectNotSavedMessage(const ScriptedPrompts& prompts) {
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, kLimitsNotSavedMessage);
  EXPECT_EQ(prompts.shown[0].caption, "ERROR!");
}

TEST_F(DailyRequirementScreen, ActivateThatCannotBeSavedSaysSoAndKeepsTheTypedLimits) {
  open(kWoman30);
  EXPECT_TRUE(writeFileAtomic(userFilePath(t.app.session, "zapot.ASC"), "0\r\n"));
  t.app.limits = limitsOf(t.app.session);
  // Blocking comes last in the setup, since the write of "0\r\n" above has to succeed first.
  blockZapot(t);
  type(kTyped);
  press(174);

  expectNotSavedMessage(t.prompts);
  EXPECT_EQ(zapot(), "0\r\n");
  EXPECT_FALSE(t.app.limits.limitsActive);
  expectSetups(t.lastPaint, "Unactive setups", 580);
  // The typed texts survive a failed save, so the user can try again without entering them anew,
  // although the limits remain inactive.
  EXPECT_EQ(edits(), kTyped);
  EXPECT_EQ(statics(), (std::array<std::string, 4>{"2400-2800", "80", "80-110", "395-440"}));
}

TEST_F(DailyRequirementScreen, ClearThatCannotBeSavedKeepsTheLimitsActive) {
  open(kWoman30);
  type(kTyped);
  press(174);
  // The activation above needs a working save, so the block is set only between the two presses.
  blockZapot(t);
  press(175);

  expectNotSavedMessage(t.prompts);
  EXPECT_EQ(zapot(), kTypedFile);
  // Clearing takes hold in memory only if the file could be replaced; otherwise memory and
  // zapot.ASC would disagree until the next load.
  EXPECT_TRUE(t.app.limits.limitsActive);
  expectSetups(t.lastPaint, "Active setups", 590);
  EXPECT_EQ(edits(), kTyped);
}

TEST_F(DailyRequirementScreen, LimitsActiveAtLoginShowOnTheScreen) {
  EXPECT_TRUE(writeFileAtomic(userFilePath(t.app.session, "zapot.ASC"), kTypedFile));
  // Loads the limits before the screen opens, as its first paint has to fill the edits from them
  // with no button pressed.
  t.app.limits = limitsOf(t.app.session);
  open(kWoman30);
  EXPECT_EQ(edits(), kTyped);
  EXPECT_EQ(statics(), kUnavailable);
  expectSetups(t.paint(), "Active setups", 590);
}

}  // namespace
}  // namespace qiv

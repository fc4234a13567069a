/*
 * Shows the daily requirement next to the user's own limits and turns eight typed numbers into
 * stored limits. Entering computes the ranges into an object shared through a reference, and each
 * paint chooses by limitsActive whether the ranges or the limits are shown. The two buttons follow
 * the same order: write to disk, stop on failure, then change the shared limits, hand the written
 * changes to the host for undo, and repaint. An undo comes back through reloadLimits, which takes
 * the state from the file again.
 */
#include "users/daily_requirement_screen.h"

#include <array>
#include <string>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "ui/resource_ids.h"
#include "ui/screen_texts.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

// Statics of energy, protein, fat and carbohydrate requirement.
constexpr std::array<int, 4> kRequirementStatics = {IDC_KCAL_REQUIREMENT, IDC_PROTEIN_REQUIREMENT,
                                                    IDC_FAT_REQUIREMENT, IDC_CARB_REQUIREMENT};
// Edits of the limits, in the order of UserLimits: lower, upper for energy,
// proteins, fat, carbohydrates.
constexpr std::array<int, 8> kLimitEdits = {IDC_KCAL_LOW_LIMIT,    IDC_KCAL_HIGH_LIMIT, IDC_PROTEIN_LOW_LIMIT,
                                            IDC_PROTEIN_HIGH_LIMIT, IDC_FAT_LOW_LIMIT,   IDC_FAT_HIGH_LIMIT,
                                            IDC_CARB_LOW_LIMIT,     IDC_CARB_HIGH_LIMIT};

constexpr const char* kUnavailable = " unavailable";

constexpr FontSpec kTextFont{14, 0, false};
constexpr FontSpec kSettingsFont{22, kBold, true};
constexpr FontSpec kSetupsFont{19, kBold, true};

const ScreenText kIntroTexts[] = {
    {10, 75, "Below is information about daily demand for:"},
    {10, 90, "- calories,"},
    {10, 105, "- proteins,"},
    {10, 120, "- fat,"},
    {10, 135, "- carbohydrates."},
    {10, 155, "These are average values calculated"},
    {10, 170, "for persons from individual groups."},
    {10, 190, "Membership of proper group has been defined "},
    {10, 205, "rely to information served in profile of user."},
    {10, 225, "For exact daytime determination "},
    {10, 240, "You should contact specialist - eg. dietician."},
};

// Drawn on the same rows, y 260 to 290, as kChildrenTexts, so at most one of the two may appear in
// a paint.
const ScreenText kAthleteTexts[] = {
    {10, 260, "Only specialist should establish daytime request for athletes"},
    {10, 275, "taking into consideration kind of sport activity."},
    {10, 290, "Listed beneath valuations can be then untruly."},
};

const ScreenText kChildrenTexts[] = {
    {10, 260, "Setting of daytime request for children"},
    {10, 275, "is very difficult and in fact it is passed with the purpose."},
    {10, 290, "If You want to know more - consult pediatrician."},
};

const ScreenText kRequirementTexts[] = {
    {10, 320, "Your daily requirement: "}, {10, 355, "calorie[kcal]: "}, {10, 390, "protein[g]: "},
    {10, 425, "fat[g]: "},                 {10, 460, "carbohydrates[g]: "},
};

const ScreenText kLimitsTexts[] = {
    {500, 100, "Program enables definition of personal"},
    {500, 115, "partition of daytime request."},
    {500, 140, "If You want to activate them"},
    {500, 155, "You have to inscribe to proper fields"},
    {500, 170, "upper and lower limits of partitions"},
    {500, 185, "At the end You should confirm choice"},
    {500, 200, "by pressing the undermentioned button."},
    {515, 340, "lower limit"},
    {645, 340, "upper limit"},
    // The row heads stand 5 pixels left of x = 410: from there
    // "carbohydrates[g]" ended a pixel inside the field beside it.
    {405, 360, "calorie[kcal]"},
    {405, 400, "proteins[g]"},
    {405, 435, "fat[g]"},
    {405, 470, "carbohydrates[g]"},
};

// "2100-2300", or "80" when both ends are equal.
std::string rangeText(int low, int high) {
  return low == high ? integerText(low) : integerText(low) + "-" + integerText(high);
}

// The texts are paired with kRequirementStatics by index, so both must keep the order energy,
// protein, fat, carbohydrates.
void showRanges(Controls& controls, const RequirementRanges& r) {
  const std::array<std::string, 4> texts = {rangeText(r.kcalLow, r.kcalHigh), rangeText(r.proteinLow, r.proteinHigh),
                                            rangeText(r.fatLow, r.fatHigh), rangeText(r.carbLow, r.carbHigh)};
  for (std::size_t i = 0; i < kRequirementStatics.size(); ++i) controls.setText(kRequirementStatics[i], texts[i]);
}

void showUnavailable(Controls& controls) {
  for (int id : kRequirementStatics) controls.setText(id, kUnavailable);
}

// The refusal of the typed limits, or nullptr when they may be stored.
const char* limitsRefusal(const std::array<float, 8>& v) {
  // v: kcal low, high, protein low, high, fat low, high, carbohydrate low, high.
  if (v[0] < 110 || v[2] < 10 || v[4] < 10 || v[6] < 25)
    return "CAUTION!!\nAt least one of the lower limit is too SMALL!\nChange it";
  // The bounds themselves are allowed: 6999 kcal passes and 7000 is refused. The lower limits were
  // tested first, so a set with several errors gets one message at a time.
  if (v[1] > 6999 || v[3] > 239 || v[5] > 239 || v[7] > 1399)
    return "CAUTION!!\nAt least one of the upper limit is too BIG!\nChange it";
  // Steps over the lower and upper pairs; equal ends pass, so 2000 and 2000 is a valid choice.
  // This also caps the lower limits, which have no maximum of their own: a lower 7000 kcal fails
  // because its upper is at most 6999.
  for (std::size_t i = 0; i < v.size(); i += 2)
    if (v[i] > v[i + 1]) return "CAUTION!!\nLower limit is bigger then upper limit!\nChange it";
  return nullptr;
}

}  // namespace

std::vector<Route> DailyRequirementScreen::routes() {
  return {{IDC_ACTIVATE_LIMITS, kAnyCode, [this] { activateLimits(); }},
          {IDC_CLEAR_LIMITS, kAnyCode, [this] { clearLimits(); }}};
}

// Paint does not compute the ranges again, so a changed profile shows here only after the next
// enter or reloadLimits.
void DailyRequirementScreen::enter() { ranges_ = computeRequirement(session_, profile_); }

void DailyRequirementScreen::paint(Canvas& canvas) {
  Controls& controls = ports_.controls;
  const int age = atoi(profile_.age);

  canvas.text(540, 65, "User settings", kSettingsFont, Ink::Settings);
  canvas.line({5, 55}, {695, 55}, kDefaultPen);
  drawTexts(canvas, kIntroTexts, kTextFont);
  // Age above 3 here and below 4 in the next test exclude each other for whole numbers, which
  // keeps the two notes from being drawn over one another. An age that converts to 0 gets the
  // children's note.
  if (charAt(profile_.condition, 0) == 'a' && age > 3) drawTexts(canvas, kAthleteTexts, kTextFont, Ink::Warning);
  if (age < 4) drawTexts(canvas, kChildrenTexts, kTextFont, Ink::Warning);
  drawTexts(canvas, kRequirementTexts, kTextFont);

  if (!limits_.limitsActive) showRanges(controls, ranges_);
  // An upper energy value of 0 stands for no requirement. The test comes after showRanges so that
  // it overwrites the ranges just written.
  if (ranges_.kcalHigh == 0) showUnavailable(controls);
  drawTexts(canvas, kLimitsTexts, kTextFont);

  if (limits_.limitsActive) {
    // With limits in force the edits are refilled from the stored texts at each paint, and the
    // statics give no computed range.
    for (std::size_t i = 0; i < kLimitEdits.size(); ++i) controls.setText(kLimitEdits[i], limits_.texts[i]);
    showUnavailable(controls);
    canvas.text(590, 515, "Active setups", kSetupsFont, Ink::Setups);
  } else {
    canvas.text(580, 515, "Unactive setups", kSetupsFont, Ink::Setups);
    if (!keepTypedLimits_)
      for (int id : kLimitEdits) controls.setText(id, "");
  }
  // The flag lasts for one paint; the next one with the limits off empties the edits again.
  keepTypedLimits_ = false;
}

void DailyRequirementScreen::activateLimits() {
  if (!session_.loggedIn()) return;
  if (!typedTextsConvert(ports_.prompts, PromptOwner::None, ports_.controls, {kLimitEdits.begin(), kLimitEdits.end()}))
    return;
  std::array<std::string, 8> texts;
  std::array<float, 8> values;
  for (std::size_t i = 0; i < kLimitEdits.size(); ++i) {
    // The text that is saved is also the one converted, so the number checked below belongs to
    // exactly what goes into the file. The values serve only for the check.
    texts[i] = typedNumberText(ports_.controls.text(kLimitEdits[i], kLimitTextMax));
    values[i] = single(atof(texts[i]));
  }
  // Leaves without a repaint, because a paint with the limits off would empty the edits the user
  // has to correct.
  if (const char* refusal = limitsRefusal(values)) {
    ports_.prompts.inform(refusal, PromptIcon::None, PromptOwner::None);
    return;
  }
  // The limits come into force only once they are on disk; until then the
  // screen stays as it was, with what was typed.
  FileChanges made;
  const Status saved = saveActiveLimits(session_, texts, &made);
  if (!saved) {
    ports_.prompts.inform(kLimitsNotSavedMessage, PromptIcon::None, PromptOwner::None, kLimitsErrorCaption);
    keepTypedLimits_ = true;
    ports_.shell.repaintNow();
    return;
  }
  ignoreFailure(loadUserLimits(session_, limits_),
                "the limits were just written: ones that cannot be read back show empty, as at the next login");
  // Set after the load and whatever it returned, since the save has succeeded by now.
  limits_.limitsActive = true;
  // The callback captures this screen, so the screen must live as long as the host may undo the
  // change.
  if (saved) ports_.host.changeMade({"Activate limits", std::move(made), {}, [this] { reloadLimits(); }});
  ports_.shell.repaintNow();
}

// The limits as zapot.ASC holds them after an undo, and the requirement they make.
void DailyRequirementScreen::reloadLimits() {
  // Nothing here sets limitsActive, so the next paint relies on what loadUserLimits leaves in it.
  // The method does not repaint.
  ignoreFailure(loadUserLimits(session_, limits_), "limits that cannot be read are none, as at the next login");
  ranges_ = computeRequirement(session_, profile_);
}

void DailyRequirementScreen::clearLimits() {
  if (!session_.loggedIn()) return;
  // zapot.ASC decides at the next login: the limits go off only once it says so.
  FileChanges made;
  // The edits are neither read nor checked, so unfinished typing cannot block the clearing.
  const Status saved = saveClearedLimits(session_, &made);
  if (!saved) {
    ports_.prompts.inform(kLimitsNotSavedMessage, PromptIcon::None, PromptOwner::None, kLimitsErrorCaption);
    // Typed text needs keeping only while the limits are off; with active limits the paint refills
    // the edits from limits_.texts.
    keepTypedLimits_ = !limits_.limitsActive;
    ports_.shell.repaintNow();
    return;
  }
  // Must run before limitsActive is dropped below: the notice depends on the old value, and
  // clearing limits that were already off passes an empty text.
  if (saved)
    ports_.host.changeMade({"Clear limits", std::move(made),
                            limits_.limitsActive ? "Cleared your limits. Ctrl+Z gives them back." : std::string(),
                            [this] { reloadLimits(); }});
  // Dropping the flag is enough, because paint shows limits_.texts only while it is set.
  limits_.limitsActive = false;
  ports_.shell.repaintNow();
}

}  // namespace qiv

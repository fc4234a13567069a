// What a user types into the number edits of the screens, beside the files:
// the input's lines go, in turn, into the body weight, the waist and hip, the
// BMR, the minutes of an activity and the eight limits, and every screen
// counts, paints and saves what it was given.
#include <array>

#include "base/text_file.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

namespace {

struct Typed {
  int menu;  // the screen of the edit
  int edit;
};

constexpr std::array<Typed, 13> kEdits = {{
    {IDM_BMI, IDC_BODY_WEIGHT},
    {IDM_WHR, IDC_WAIST},
    {IDM_WHR, IDC_HIP},
    {IDM_ENERGY_BALANCE, IDC_BMR_KCAL},
    {IDM_BURN_CALORIES, IDC_MINUTES},
    {IDM_DAILY_REQUIREMENT, IDC_KCAL_LOW_LIMIT},
    {IDM_DAILY_REQUIREMENT, IDC_KCAL_HIGH_LIMIT},
    {IDM_DAILY_REQUIREMENT, IDC_PROTEIN_LOW_LIMIT},
    {IDM_DAILY_REQUIREMENT, IDC_PROTEIN_HIGH_LIMIT},
    {IDM_DAILY_REQUIREMENT, IDC_FAT_LOW_LIMIT},
    {IDM_DAILY_REQUIREMENT, IDC_FAT_HIGH_LIMIT},
    {IDM_DAILY_REQUIREMENT, IDC_CARB_LOW_LIMIT},
    {IDM_DAILY_REQUIREMENT, IDC_CARB_HIGH_LIMIT},
}};

// What is pressed on each screen once its texts are typed.
struct Press {
  int menu;
  std::vector<int> buttons;
  int dialog;  // the report dialog a button opens, saved with OK; 0: none
};

const Press kPresses[] = {
    {IDM_BMI, {IDC_COUNT_BMI, IDC_SAVE_BMI_REPORT}, IDD_SAVE_WEIGHT_REPORT},
    {IDM_BMR, {IDC_COUNT_BMR}, 0},
    {IDM_WHR, {IDC_COUNT_WHR, IDC_SAVE_WHR_REPORT}, IDD_SAVE_WHR_REPORT},
    {IDM_ENERGY_BALANCE, {IDC_COUNT_ENERGY_BALANCE}, 0},
    {IDM_BURN_CALORIES, {IDC_COUNT_BURNED, IDC_ADD_BURNED, IDC_SAVE_BURNED_REPORT}, IDD_SAVE_BURNED_REPORT},
    {IDM_DAILY_REQUIREMENT, {IDC_ACTIVATE_LIMITS}, 0},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  f.logInWith({{"info.ASC", kProfile}, {"bilans.ASC", kTodaysBalance}});
  const std::vector<std::string> lines = splitLines(fuzzBytes(data, size));
  f.controls.select(IDC_ACTIVITIES, 0);
  for (std::size_t i = 0; i < kEdits.size() && i < lines.size(); ++i) {
    f.menu(kEdits[i].menu);
    f.type(kEdits[i].edit, lines[i]);
  }
  for (const Press& press : kPresses) {
    f.menu(press.menu);
    for (int button : press.buttons) f.press(button);
    MemoryControls dialogControls;
    if (press.dialog)
      if (DialogHandler* dialog = f.openDialog(press.dialog, dialogControls))
        f.press(*dialog, dialogControls, IDC_OK);
    f.paint();
  }
  for (int chart : {IDM_WEIGHT_CHART, IDM_CALORIE_CHART}) f.show(chart);
  return 0;
}

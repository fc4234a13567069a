// info.ASC, the profile: read at login, drawn by the screens that depend on
// it (BMI, WHR, BMR, daily requirement, composer, charts), shown by the
// profile dialog, which saves it again.
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  fuzzCheck(f.logInWith({{"info.ASC", fuzzBytes(data, size)}}), "a user with any profile logs in");

  f.show(IDM_BMI);
  f.type(IDC_BODY_WEIGHT, "70");
  f.press(IDC_COUNT_BMI);
  f.paint();
  f.show(IDM_WHR);
  f.type(IDC_WAIST, "80");
  f.type(IDC_HIP, "100");
  f.press(IDC_COUNT_WHR);
  f.paint();
  f.show(IDM_BMR);
  f.press(IDC_COUNT_BMR);
  f.paint();
  f.show(IDM_DAILY_REQUIREMENT);
  f.show(IDM_NUTRITIONS);
  f.show(IDM_CALORIE_CHART);

  f.menu(IDM_PROFILE);
  MemoryControls profile;
  DialogHandler* dialog = f.openDialog(IDD_PROFILE, profile);
  fuzzCheck(dialog != nullptr, "the profile dialog opens");
  f.press(*dialog, profile, IDC_OK);
  f.paint();
  f.show(IDM_DAILY_REQUIREMENT);
  return 0;
}

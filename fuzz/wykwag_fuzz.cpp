// wykwag.txt, the weight history: drawn by the weight chart, then a weight
// report is saved from the BMI screen, the chart drawn again and the data
// exported.
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  f.logInWith({{"info.ASC", kProfile},
               {"wykwag.txt", fuzzBytes(data, size)}});
  f.show(IDM_WEIGHT_CHART);

  f.show(IDM_BMI);
  f.type(IDC_BODY_WEIGHT, "72.5");
  f.press(IDC_COUNT_BMI);
  f.press(IDC_SAVE_BMI_REPORT);
  MemoryControls report;
  if (DialogHandler* dialog = f.openDialog(IDD_SAVE_WEIGHT_REPORT, report)) f.press(*dialog, report, IDC_OK);
  f.show(IDM_WEIGHT_CHART);
  f.exportData();
  return 0;
}

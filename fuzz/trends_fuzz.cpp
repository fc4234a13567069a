// The lifetime histories (wykoda_all.txt, wykwag_all.txt, erg_all.txt), each
// holding the input: drawn by the trends screen in every range.
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzzBytes(data, size);
  FuzzApp f;
  f.logInWith({{"info.ASC", kProfile}, {"wykoda_all.txt", bytes}, {"wykwag_all.txt", bytes}, {"erg_all.txt", bytes}});
  f.show(IDM_TRENDS);
  for (int button : {IDC_TRENDS_30_DAYS, IDC_TRENDS_YEAR, IDC_TRENDS_ALL}) {
    f.press(button);
    f.paint();
  }
  return 0;
}

#include "support/exchange_fuzz.h"

#include <cfloat>
#include <cmath>

#include "base/number_text.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

namespace qiv {

void fuzzExchangeFile(ExchangeFile file, const char* name, const std::uint8_t* data, std::size_t size) {
  FuzzApp f;
  f.logInWith({{"bilans.ASC", kTodaysBalance},
               {name, fuzzBytes(data, size)}});
  f.show(IDM_NUTRITIONS);
  f.show(IDM_DAILY_BALANCE);

  const SessionState& session = f.app.session;
  const float before = readExchangeFile(session, file);
  const float added = single(static_cast<double>(before) + 2.5f);
  if (addToExchangeFile(session, file, 2.5f) && std::isfinite(added))
    fuzzCheck(formatNumber(readExchangeFile(session, file), 8) == formatNumber(added, 8), "the added exchanges read back");
  if (subtractFromExchangeFile(session, file, FLT_MAX) && std::isfinite(added))
    fuzzCheck(readExchangeFile(session, file) == 0, "exchanges never go below 0");
  f.addPortion("", "", "", "150");
  f.show(IDM_DAILY_BALANCE);
  f.menu(IDM_NUTRITIONS);
  f.controls.select(IDC_YOUR_LIST, 0);
  f.press(IDC_REMOVE_FROM_LIST);
  f.show(IDM_DAILY_BALANCE);
}

}  // namespace qiv

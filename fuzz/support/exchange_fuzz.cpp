/*
 * Drives one exchange file through the day store and then through the screens. The store is read,
 * 2.5 is added, a huge amount is subtracted, and each step is checked by a fresh read. The
 * composer's Add and Remove then run over what those changes left.
 */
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
  // Each call reads through a new DayStore, so the checks see what was written and not the state
  // of the store that wrote it.
  const auto exchanges = [&] {
    DayStore day(session);
    ignoreFailure(day.read(), "the files in memory are always read");
    return day.exchangeValue(file);
  };
  const float before = exchanges();
  // Summed in double and rounded once to float; a sum past the float range is infinite, and both
  // checks are then skipped.
  const float added = single(static_cast<double>(before) + 2.5f);
  if (changeDayStore(session, [&](DayStore& day) { return day.addToExchangeFile(file, 2.5f); }) &&
      std::isfinite(added))
    fuzzCheck(formatNumber(exchanges(), 8) == formatNumber(added, 8), "the added exchanges read back");
  // No finite float exceeds FLT_MAX, so subtracting it must end at the floor of 0.
  if (changeDayStore(session, [&](DayStore& day) { return day.subtractFromExchangeFile(file, FLT_MAX); }) &&
      std::isfinite(added))
    fuzzCheck(exchanges() == 0, "exchanges never go below 0");
  f.addPortion("", "", "", "150");
  f.show(IDM_DAILY_BALANCE);
  f.menu(IDM_NUTRITIONS);
  f.controls.select(IDC_YOUR_LIST, 0);
  f.press(IDC_REMOVE_FROM_LIST);
  f.show(IDM_DAILY_BALANCE);
}

}  // namespace qiv

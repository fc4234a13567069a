// z2.ASC, the day's protein-fat exchanges.
#include "support/exchange_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qiv::fuzzExchangeFile(qiv::ExchangeFile::ProteinFat, "z2.ASC", data, size);
  return 0;
}

// z1.ASC, the day's carbohydrate exchanges.
#include "support/exchange_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qiv::fuzzExchangeFile(qiv::ExchangeFile::Carbohydrate, "z1.ASC", data, size);
  return 0;
}

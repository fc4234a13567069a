// The two exchange files, z1.ASC and z2.ASC, are fuzzed alike.
#pragma once

#include <cstddef>
#include <cstdint>

#include "food/day_store.h"

namespace qiv {

// The file holds the input on today's day: it is read, added to and
// subtracted from, drawn by the screens that show it, and changed by the
// composer's Add and Remove.
void fuzzExchangeFile(ExchangeFile file, const char* name, const std::uint8_t* data, std::size_t size);

}  // namespace qiv

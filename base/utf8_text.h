// Windows-1250 bytes as UTF-8, for files read by other programs (the CSV
// export). The portable code cannot reach the system's own conversion, so a
// table of the 128 upper characters does it.
#pragma once

#include <string>

namespace qiv {

inline constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The text in UTF-8. The five bytes Windows-1250 leaves unassigned become the
// control characters of the same number, as Windows converts them.
std::string utf8FromWindows1250(const std::string& text);

}  // namespace qiv

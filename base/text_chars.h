// Characters of a text by position, the way the program has always looked at
// profile values and category names: the byte there, or NUL outside the text
// (past its end or before its start).
#pragma once

#include <string>

namespace qiv {

inline char charAt(const std::string& text, int position) {
  return position >= 0 && position < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(position)] : '\0';
}

}  // namespace qiv

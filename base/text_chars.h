// Characters of a text by position, the way the program has always looked at
// profile values and category names: the byte there, or NUL outside the text
// (past its end or before its start).
#pragma once

#include <string>

namespace qiv {

inline char charAt(const std::string& text, int position) {
  return position >= 0 && position < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(position)] : '\0';
}

inline bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

inline bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace qiv

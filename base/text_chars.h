// Small helpers on texts. Characters by position, the way the program has
// always looked at profile values and category names: the byte there, or NUL
// outside the text (past its end or before its start); a text's start and
// end; the fields of a line of fields each ended by ";".
#pragma once

#include <string>
#include <vector>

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

// The fields of "a;b;c;": exactly `count` of them, each ended by ";"; false
// for any other line.
inline bool splitEndedFields(const std::string& line, std::size_t count, std::vector<std::string>& fields) {
  fields.clear();
  if (!endsWith(line, ";")) return false;
  std::size_t start = 0;
  for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1)
    fields.push_back(line.substr(start, end - start));
  return fields.size() == count;
}

}  // namespace qiv

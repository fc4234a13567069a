// Names of parameterised tests made from a case's own name.
#pragma once

#include <cctype>
#include <string>

namespace qiv {

// The text as GoogleTest takes a test's name: letters and digits, every other
// character "_".
inline std::string testNameOf(const char* text) {
  std::string name;
  for (const char* p = text; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

}  // namespace qiv

// Windows-1250 bytes <-> UTF-16 at the API boundary.
#pragma once

#include <string>

namespace qiv {

std::wstring toWide(const std::string& cp1250);
// Without best fit: a character that Windows-1250 lacks becomes "?", never a
// look-alike (a typed "Ā" is no "A"). `complete`, when given, tells whether
// every character had a byte of its own.
std::string fromWide(const std::wstring& wide, bool* complete = nullptr);

}  // namespace qiv

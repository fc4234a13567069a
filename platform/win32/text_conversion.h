// Windows-1250 bytes <-> UTF-16 at the API boundary.
#pragma once

#include <string>

namespace qiv {

std::wstring toWide(const std::string& cp1250);
std::string fromWide(const std::wstring& wide);

}  // namespace qiv

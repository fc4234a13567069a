// Where the system resolves a name of a directory to: the check that tells a
// link from the entry itself where the attributes do not (Wine shows a Unix
// symbolic link to a file with the attributes of its target; only where it
// leads tells it apart).
#pragma once

#include <windows.h>

#include <string>

namespace qiv {

// The path the system resolves the open file to, links and all
// ("\\?\C:\..."), or an empty text when it cannot tell.
std::wstring finalPathOf(HANDLE file);

// Whether `resolved`, the final path of what `path` opens, is the entry
// itself: its own directory's resolved place and its own name. True when
// there is nothing to compare (a drive, a path the system cannot resolve).
bool resolvesInPlace(std::string path, const std::wstring& resolved);

// The same for what `path` opens now.
bool resolvesInPlace(const std::string& path);

}  // namespace qiv

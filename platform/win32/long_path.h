// Paths past MAX_PATH for the wide file API. Without the program being long
// path aware on a system that allows it, the API takes a long path only in
// its extended-length form: "\\?\C:\dir\file" or, on a share,
// "\\?\UNC\server\share\file". That form is taken as it stands, so it needs
// "\" separators and no "." or ".." parts.
#pragma once

#include <string>

namespace qiv {

// From this length on an absolute path goes in the extended-length form: a
// directory path must leave room for an 8.3 file name below MAX_PATH.
inline constexpr std::size_t kLongPathFrom = 248;

// The path in the extended-length form, with "/" turned to "\" and "." and
// ".." parts resolved (".." never above the drive or the share). A relative
// path, one relative to the current drive ("\dir", "C:dir"), one in that
// form already and a device path ("\\.\COM1") stay as they are.
std::wstring extendedLengthPath(const std::wstring& path);

// A Windows-1250 path as the wide file API takes it: a long absolute one in
// the extended-length form, any other as it is.
std::wstring apiPath(const std::string& path);

}  // namespace qiv

// The few file-system calls the program needs, with one implementation per
// platform (platform/posix, platform/win32). Paths are Windows-1250 byte texts.
#pragma once

#include <cstdio>
#include <string>

namespace qiv {

// The platform's path separator, which ends `workingDir`.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// fopen in binary mode ("rb", "wb", "ab").
std::FILE* openFile(const std::string& path, const char* mode);
bool pathExists(const std::string& path);
// Replaces `to` by `from` in one step (the old file stays whole if this fails).
bool replaceFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);
bool makeDirectory(const std::string& path);
// Succeeds only for an empty directory.
bool removeDirectory(const std::string& path);
// The current directory, or an empty text.
std::string currentDirectory();

}  // namespace qiv

// Between the program's paths (Windows-1250 bytes, as base/file_system.h takes
// them) and std::filesystem paths, for tests that look at the disk
// themselves. On Windows a std::string path means the process's code page, not
// Windows-1250, so a Polish letter would name another file.
#pragma once

#include <filesystem>
#include <string>

namespace qiv {

std::filesystem::path toNativePath(const std::string& bytes);
// Throws std::runtime_error when the path has characters outside Windows-1250.
std::string fromNativePath(const std::filesystem::path& path);

}  // namespace qiv

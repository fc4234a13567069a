// Windows file system: the byte paths are Windows-1250 and go to the wide API,
// so Polish letters in user names work on every language edition.
#include "base/file_system.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/text_conversion.h"

namespace qiv {

std::FILE* openFile(const std::string& path, const char* mode) {
  return _wfopen(toWide(path).c_str(), toWide(mode).c_str());
}

bool pathExists(const std::string& path) {
  return GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool replaceFile(const std::string& from, const std::string& to) {
  return MoveFileExW(toWide(from).c_str(), toWide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool removeFile(const std::string& path) { return DeleteFileW(toWide(path).c_str()) != 0; }

bool makeDirectory(const std::string& path) { return CreateDirectoryW(toWide(path).c_str(), nullptr) != 0; }

bool removeDirectory(const std::string& path) { return RemoveDirectoryW(toWide(path).c_str()) != 0; }

std::string currentDirectory() {
  wchar_t buf[MAX_PATH + 1];
  DWORD n = GetCurrentDirectoryW(MAX_PATH + 1, buf);
  if (n == 0 || n > MAX_PATH) return std::string();
  return fromWide(std::wstring(buf, n));
}

}  // namespace qiv

// The Windows file system: the byte paths are Windows-1250 and go to the wide
// API, so Polish letters in user names work on every language edition; long
// ones go in the extended-length form (platform/win32/long_path.h), so a user
// with a long name has backups too.
#include "base/file_system.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/win32/final_path.h"
#include "platform/win32/long_path.h"
#include "platform/win32/text_conversion.h"

namespace qiv {

namespace {

// ReadFile and WriteFile take a DWORD count; larger requests go in pieces.
constexpr std::size_t kMaxTransfer = 1u << 30;

class Win32File final : public File {
 public:
  explicit Win32File(HANDLE handle) : handle_(handle) {}
  ~Win32File() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Win32File(const Win32File&) = delete;
  Win32File& operator=(const Win32File&) = delete;

  bool read(char* buffer, std::size_t size, std::size_t& count) override {
    DWORD got = 0;
    const BOOL ok = ReadFile(handle_, buffer, static_cast<DWORD>(std::min(size, kMaxTransfer)), &got, nullptr);
    count = ok ? got : 0;
    return ok != 0;
  }

  std::size_t write(const char* data, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      DWORD wrote = 0;
      if (!WriteFile(handle_, data + done, static_cast<DWORD>(std::min(size - done, kMaxTransfer)), &wrote,
                     nullptr) ||
          wrote == 0)
        break;
      done += wrote;
    }
    return done;
  }

  bool flush() override { return FlushFileBuffers(handle_) != 0; }

  bool close() override {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle != INVALID_HANDLE_VALUE && CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

struct OpenSettings {
  DWORD access;
  DWORD disposition;
};

OpenSettings openSettings(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read: return {GENERIC_READ, OPEN_EXISTING};
    case OpenMode::Write: return {GENERIC_WRITE, CREATE_ALWAYS};
    // Without FILE_WRITE_DATA every write goes to the end of the file.
    case OpenMode::Append: return {FILE_APPEND_DATA, OPEN_ALWAYS};
  }
  return {GENERIC_READ, OPEN_EXISTING};
}

// The path the system resolves `path` to, links and all ("\\?\C:\..."), or
// an empty text when it cannot be opened.
std::wstring finalPath(const std::wstring& path) {
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::wstring();
  const std::wstring resolved = finalPathOf(handle);
  CloseHandle(handle);
  return resolved;
}

bool sameText(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

}  // namespace

std::wstring finalPathOf(HANDLE file) {
  std::wstring resolved(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, &resolved[0], static_cast<DWORD>(resolved.size()), 0);
  if (length >= resolved.size()) {
    resolved.resize(length + 1);
    length = GetFinalPathNameByHandleW(file, &resolved[0], static_cast<DWORD>(resolved.size()), 0);
  }
  resolved.resize(length < resolved.size() ? length : 0);
  return resolved;
}

bool resolvesInPlace(std::string path, const std::wstring& resolved) {
  while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  const std::size_t separator = path.find_last_of("\\/");
  const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  if (name.empty() || name.back() == ':' || name == "." || name == "..") return true;  // a drive or a relative part
  const std::string parent = separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
  const std::wstring directory = finalPath(apiPath(parent));
  if (resolved.empty() || directory.empty()) return true;  // nothing to compare: the attributes tell
  std::wstring expected = directory;
  if (expected.back() != L'\\') expected += L'\\';
  return sameText(resolved, expected + toWide(name));
}

bool resolvesInPlace(const std::string& path) { return resolvesInPlace(path, finalPath(apiPath(path))); }

namespace {

// Wine carries out a call on a Unix symbolic link on the file it leads to:
// DeleteFileW deletes the target, CREATE_ALWAYS empties it, MoveFileExW
// moves it. So no call that changes a file goes through a link: it fails,
// and the link and what it leads to stay as they are. (Reading through one
// changes nothing; the callers that copy or show what they read look at
// their names with entryKind.)
bool refusedAsLink(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(apiPath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;  // the call finds nothing either
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !resolvesInPlace(path)) {
    SetLastError(ERROR_CANT_ACCESS_FILE);
    return true;
  }
  return false;
}

class Win32FileSystem final : public FileSystem {
 public:
  std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
    if (mode != OpenMode::Read && refusedAsLink(path)) return nullptr;
    const OpenSettings settings = openSettings(mode);
    const HANDLE handle = CreateFileW(apiPath(path).c_str(), settings.access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, settings.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32File>(handle);
  }

  bool exists(const std::string& path) override {
    return GetFileAttributesW(apiPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // Windows refuses to replace a read-only file; Wine would replace it, so
  // the refusal is made here, the same on both.
  bool replace(const std::string& from, const std::string& to) override {
    // `from` is a file the program has just written (through open, which
    // refuses a link) or a name its caller has looked at.
    if (refusedAsLink(to)) return false;
    const DWORD attributes = GetFileAttributesW(apiPath(to).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return false;
    }
    return MoveFileExW(apiPath(from).c_str(), apiPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  bool remove(const std::string& path) override {
    return !refusedAsLink(path) && DeleteFileW(apiPath(path).c_str()) != 0;
  }

  bool makeDirectory(const std::string& path) override {
    return CreateDirectoryW(apiPath(path).c_str(), nullptr) != 0;
  }

  bool removeDirectory(const std::string& path) override { return RemoveDirectoryW(apiPath(path).c_str()) != 0; }

  bool listDirectory(const std::string& path, std::vector<std::string>& names) override {
    names.clear();
    std::string pattern = path;
    if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW(apiPath(pattern).c_str(), &found);
    // A directory with no entries at all (an empty drive) finds nothing.
    if (find == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(fromWide(name));
    } while (FindNextFileW(find, &found));
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(find);
    return complete;
  }

  std::string currentDirectory() override {
    wchar_t buf[MAX_PATH + 1];
    const DWORD n = GetCurrentDirectoryW(MAX_PATH + 1, buf);
    if (n == 0 || n > MAX_PATH) return std::string();
    return fromWide(std::wstring(buf, n));
  }

  EntryKind entryKind(const std::string& path) override {
    const DWORD attributes = GetFileAttributesW(apiPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Missing;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !resolvesInPlace(path)) return EntryKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryKind::Directory;
    return attributes & FILE_ATTRIBUTE_DEVICE ? EntryKind::Other : EntryKind::File;
  }
};

}  // namespace

FileSystem& platformFileSystem() {
  static Win32FileSystem win32;  // holds no state
  return win32;
}

}  // namespace qiv

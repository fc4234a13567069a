#include "app/single_instance_win32.h"

#include <string>

#include "app/single_instance.h"

namespace qiv {

namespace {

// The window property that carries the key of the copy's working folder.
constexpr wchar_t kKeyProperty[] = L"QIV working folder";

// How long a later copy waits for the window of a copy that is still starting.
constexpr DWORD kWindowWaitMs = 3000;

// The current directory, long names for short ones and every letter in upper
// case the way Windows compares file names, so that each spelling of one
// folder gives one key.
std::u16string currentFolder() {
  wchar_t current[MAX_PATH + 1];
  const DWORD n = GetCurrentDirectoryW(MAX_PATH + 1, current);
  if (n == 0 || n > MAX_PATH) return u"";
  std::wstring folder(current, n);
  wchar_t longName[MAX_PATH + 1];
  const DWORD m = GetLongPathNameW(current, longName, MAX_PATH + 1);
  if (m > 0 && m <= MAX_PATH) folder.assign(longName, m);
  CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  return std::u16string(folder.begin(), folder.end());
}

struct Search {
  const wchar_t* windowClass;
  HANDLE key;
  HWND found;
};

BOOL CALLBACK findMarkedWindow(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<Search*>(param);
  wchar_t name[64];
  if (GetClassNameW(window, name, 64) && lstrcmpW(name, search.windowClass) == 0 &&
      GetPropW(window, kKeyProperty) == search.key) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

SingleInstance::SingleInstance() : key_(workingFolderKey(currentFolder())) {
  const std::string name = instanceMutexName(key_);
  mutex_ = CreateMutexW(nullptr, FALSE, std::wstring(name.begin(), name.end()).c_str());
  const DWORD error = GetLastError();
  // A mutex this copy may not open belongs to another copy as well; any
  // other failure lets the program run rather than not start at all.
  anotherIsRunning_ = mutex_ ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
}

SingleInstance::~SingleInstance() {
  if (mutex_) CloseHandle(mutex_);
}

void SingleInstance::markMainWindow(HWND window) const {
  SetPropW(window, kKeyProperty, reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(key_)));
}

void SingleInstance::unmarkMainWindow(HWND window) { RemovePropW(window, kKeyProperty); }

void SingleInstance::bringOtherToFront(const wchar_t* windowClass) const {
  Search search{windowClass, reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(key_)), nullptr};
  const DWORD start = GetTickCount();
  for (;;) {
    EnumWindows(findMarkedWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found || GetTickCount() - start > kWindowWaitMs) break;
    Sleep(20);
  }
  if (!search.found) return;
  if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
  SetForegroundWindow(GetLastActivePopup(search.found));
}

}  // namespace qiv

// Unix paths and programs from a Windows program under Wine, for the tests
// that make what a Windows program cannot (symbolic links, names holding
// backslashes): a Windows program of Wine can start a Unix one.
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <string>

namespace qiv::wine {

// The Unix path of a Windows path, "" when there is none (not under Wine).
inline std::string unixPathOf(const std::wstring& path) {
  using ToUnix = char*(__cdecl*)(const wchar_t*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* converted = toUnix ? toUnix(path.c_str()) : nullptr;
  if (!converted) return std::string();
  std::string result(converted);
  HeapFree(GetProcessHeap(), 0, converted);
  return result;
}

// Starts the command line of a Unix program ("/bin/ln -s ...") and waits up to
// ten seconds for its end; false when it cannot be started. Wine's handle of a
// Unix process may be signalled before that process has run: the caller
// awaits what it does.
inline bool runUnixCommand(std::wstring command) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace qiv::wine

#endif

/*
 * Starts qiv.exe in a folder of its own inside a job, finds its main window and works it from the
 * test process with window messages, real key presses and files, then reads back texts, menus,
 * files and pixels. An action is sent without waiting for its answer, because it may open a modal
 * dialog; waitIdle or waitPainted then asks the program until it answers again. What has to happen
 * inside the program goes through runProbe, which runs a function of the probe DLL on a thread
 * there. Problems are mostly noted as gtest failures while the helper still returns null or an
 * empty value, so later steps have to accept those. When a Qiv ends, its process is stopped first,
 * then the screen slot and the folder are given up.
 */
#include "qiv_driver.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <memory>

#include "menu_probe.h"

namespace e2e {

namespace {

// Turns every byte into one character of the same value, so ASCII passes unchanged while a UTF-8
// letter of two bytes becomes two characters. The step through unsigned char prevents sign
// extension: byte 0xE9 stays 0x00E9 and does not become 0xFFE9. Null gives an empty text.
std::wstring widen(const char* text) {
  std::wstring out;
  for (; text && *text; ++text) out += static_cast<wchar_t>(static_cast<unsigned char>(*text));
  return out;
}

// qiv.exe under test: $QIV_EXE, or the one this program was built with. A
// Unix path (from CTest) becomes a path on Wine's drive Z:.
std::wstring qivExePath() {
  const char* path = std::getenv("QIV_EXE");
#ifdef QIV_EXE_DEFAULT
  // A variable that is set but empty counts as not set.
  if (!path || !*path) path = QIV_EXE_DEFAULT;
#endif
  // With no path at all, widen(nullptr) gives an empty text, which Qiv::start() reports as a
  // failure.
  return path && path[0] == '/' ? windowsPath(path) : widen(path);
}

// A path of the test's files as the file API takes it past MAX_PATH (a long
// user name's backups): a long drive path in the extended-length form, which
// needs backslashes. The tests' paths have no "." or ".." parts.
std::wstring apiPath(std::wstring path) {
  // The limit is 248 and not MAX_PATH (260) because CreateDirectoryW must leave room for an 8.3
  // file name, and writeFile creates folders through here too. The size test comes first, so
  // path[1] exists when it is read. A path that already starts with two backslashes has no colon
  // there and is returned unchanged.
  if (path.size() < 248 || path[1] != L':') return path;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return L"\\\\?\\" + path;
}

// Works depth first, since RemoveDirectoryW takes away empty folders only. Results are not
// checked: an entry that cannot be deleted stays, and so do the folders above it. The form of
// `dir` is handed down, so a caller that starts with the extended-length prefix has it at every
// depth.
void removeTree(const std::wstring& dir) {
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = dir + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        removeTree(path);
      } else {
        // DeleteFileW refuses a read-only file, so the attributes are reset first.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(find, &found));
    // The search handle has to be closed before RemoveDirectoryW, because an open search keeps the
    // folder in use.
    FindClose(find);
  }
  RemoveDirectoryW(dir.c_str());
}

// A timeout notes a test failure and returns 0, which a caller cannot tell from a real answer of
// 0. Text buffers may be passed with system messages such as WM_GETTEXT or LB_GETTEXT, as Windows
// copies those between processes; it does not do that for private messages.
LRESULT sendTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kTimeoutMs, &result))
    ADD_FAILURE() << "window " << window << " did not answer message 0x" << std::hex << message;
  return static_cast<LRESULT>(result);
}

// Sends without waiting for the answer, then waits until it was handled, or
// until a modal loop it started runs (sent messages keep their order). The
// wait goes to the window's root owner, which lives on the same thread and
// outlasts a button that closes its dialog. No pointer messages.
void sendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Looked up before the message goes out, because afterwards the window may be destroyed and
  // could no longer name its owner.
  HWND stable = GetAncestor(window, GA_ROOTOWNER);
  if (!stable) stable = window;
  if (!SendNotifyMessageW(window, message, wParam, lParam))
    ADD_FAILURE() << "cannot send message 0x" << std::hex << message << " to " << window;
  // No answer counts as a failure only while the window still exists; a message that closes the
  // whole program is fine.
  if (!waitIdle(stable) && IsWindow(stable)) ADD_FAILURE() << "window " << stable << " did not answer";
}

// The visible top-level windows of the class that belong to the process.
std::vector<HWND> topLevelWindows(DWORD processId, const wchar_t* wantedClass) {
  struct Search {
    DWORD processId;
    const wchar_t* wantedClass;
    std::vector<HWND> found;
  } search{processId, wantedClass, {}};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid == s.processId && IsWindowVisible(window) && className(window) == s.wantedClass)
          s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// EnumChildWindows walks through all descendants, so the parent is compared to keep the direct
// children. The edit field inside a combo box, for example, is left out.
std::vector<HWND> children(HWND parent) {
  struct Search {
    HWND parent;
    std::vector<HWND> found;
  } search{parent, {}};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        if (GetParent(child) == s.parent) s.found.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Reads a list box or a combo box, depending on the three messages passed in. A missing control
// gives an empty list, and so does a count of -1 (the error answer), as the loop then does not
// run.
std::vector<std::wstring> items(HWND parent, int id, UINT count, UINT textLength, UINT text) {
  std::vector<std::wstring> out;
  HWND list = control(parent, id);
  if (!list) return out;
  const LRESULT n = sendTimeout(list, count, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    const LRESULT length = sendTimeout(list, textLength, i, 0);
    // One more than the length, for the terminating null: a text of 5 characters needs a buffer of
    // 6. A length of -1 (no such item) still gets one character. The reported length may be larger
    // than the text, so the item is cut at its null afterwards.
    std::wstring item(length > 0 ? length + 1 : 1, L'\0');
    sendTimeout(list, text, i, reinterpret_cast<LPARAM>(item.data()));
    item.resize(wcslen(item.c_str()));
    out.push_back(item);
  }
  return out;
}

// The base address of the module `name` in `process`, or 0.
std::uintptr_t remoteModuleBase(HANDLE process, const wchar_t* name) {
  HMODULE modules[1024];
  DWORD needed = 0;
  if (!K32EnumProcessModules(process, modules, sizeof modules, &needed)) return 0;
  // `needed` is the size of the full module list, which may exceed the array, so the second test
  // keeps the index inside `modules`.
  for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 1024; ++i) {
    wchar_t found[MAX_PATH] = {};
    if (K32GetModuleBaseNameW(process, modules[i], found, MAX_PATH) && _wcsicmp(found, name) == 0)
      return reinterpret_cast<std::uintptr_t>(modules[i]);
  }
  return 0;
}

// Runs the function at `address` of `process` on a new thread there, with
// `parameter` (an address in that process); its exit code, or nothing.
std::optional<DWORD> runRemote(HANDLE process, std::uintptr_t address, void* parameter) {
  // `address` and `parameter` must both be valid in the other process, not in this one. An empty
  // result means that the thread did not start or did not end in time; an exit code of 0 is still
  // a result.
  HANDLE thread = CreateRemoteThread(process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(address),
                                     parameter, 0, nullptr);
  if (!thread) return std::nullopt;
  DWORD code = 0;
  const bool ended = WaitForSingleObject(thread, kTimeoutMs) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &code);
  CloseHandle(thread);
  return ended ? std::optional<DWORD>(code) : std::nullopt;
}

// The address in `process` of `function` of the module `name`, which this
// process has loaded as `local`.
std::uintptr_t remoteAddress(HANDLE process, const wchar_t* name, HMODULE local, const char* function) {
  // A module may be loaded at different addresses in two processes, but a function's distance from
  // the base is the same if both loaded the same file. With the module here at 0x10000000, the
  // function at 0x10001500 and the module there at 0x20000000, the answer is 0x20001500. A result
  // of 0 means that the module is not loaded there or has no such function.
  const std::uintptr_t base = remoteModuleBase(process, name);
  const auto here = reinterpret_cast<std::uintptr_t>(GetProcAddress(local, function));
  return base && here ? base + (here - reinterpret_cast<std::uintptr_t>(local)) : 0;
}

// Runs `function` of the probe (menu_probe.cpp, built next to this program)
// on a new thread inside the process of `window`, loading the probe there
// first when it is not yet. `data` (`size` bytes, or none) is copied into that
// process for the call and back out after it. The function's result, or
// nothing when it could not run (the test has failed then).
std::optional<DWORD> runProbe(HWND window, const char* function, void* data, size_t size) {
  constexpr wchar_t kProbe[] = L"qiv_e2e_menu_probe.dll";
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring probePath = self;
  probePath = probePath.substr(0, probePath.find_last_of(L"\\/") + 1) + kProbe;
  // Loaded into the test process just to measure where its functions lie (see remoteAddress). This
  // copy is freed at the end, while the one inside qiv.exe stays loaded, so the next call finds it
  // with the first lookup.
  HMODULE localProbe = LoadLibraryW(probePath.c_str());
  if (!localProbe) {
    ADD_FAILURE() << "cannot load the probe next to the test program";
    return std::nullopt;
  }

  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                   PROCESS_VM_READ | PROCESS_VM_WRITE,
                               FALSE, processId);
  const size_t pathBytes = (probePath.size() + 1) * sizeof(wchar_t);
  // One block serves twice, first for the DLL's path and then for `data`, so it takes the larger
  // of the two sizes. That also keeps the size above zero when a probe function has no data.
  void* remote =
      process ? VirtualAllocEx(process, nullptr, std::max(size, pathBytes), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
              : nullptr;
  std::optional<DWORD> result;
  if (!remote) {
    ADD_FAILURE() << "cannot reach the program's process";
  } else {
    std::uintptr_t address = remoteAddress(process, kProbe, localProbe, function);
    if (!address) {
      const std::uintptr_t loadLibrary =
          remoteAddress(process, L"kernel32.dll", GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW");
      // The exit code of this thread is LoadLibraryW's result cut to 32 bits, so it does not show
      // reliably whether the DLL was loaded. The test here is only that the thread ran to its end;
      // the second lookup of the module decides.
      if (loadLibrary && WriteProcessMemory(process, remote, probePath.c_str(), pathBytes, nullptr) &&
          runRemote(process, loadLibrary, remote))
        address = remoteAddress(process, kProbe, localProbe, function);
    }
    if (!address) {
      ADD_FAILURE() << "cannot load the probe into qiv.exe";
    } else if (!data || WriteProcessMemory(process, remote, data, size, nullptr)) {
      result = runRemote(process, address, data ? remote : nullptr);
      // If the data cannot be copied back, the call counts as not run; otherwise the caller would
      // read its own unchanged input as the answer.
      if (result && data && !ReadProcessMemory(process, remote, data, size, nullptr)) result.reset();
    }
  }
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  if (process) CloseHandle(process);
  FreeLibrary(localProbe);
  return result;
}

// The menu probe's description of the window's menu bar (menu_probe.h). Menus
// belong to their process under Wine, so the probe reads the menu there.
std::wstring describeMenuBarRemotely(HWND window) {
  // Kept on the heap because the text alone takes 16384 wide characters, 32 KB.
  auto buffer = std::make_unique<MenuProbeBuffer>();
  buffer->window = reinterpret_cast<std::uintptr_t>(window);
  buffer->text[0] = L'\0';
  // An empty description stands both for a window without a menu, where the probe returns 0, and
  // for a probe that could not run.
  if (runProbe(window, "describeMenuBar", buffer.get(), sizeof(MenuProbeBuffer)).value_or(0) != 1) return L"";
  buffer->text[kMenuProbeTextSize - 1] = L'\0';
  return buffer->text;
}

// The fields of one line of the probe's description.
std::vector<std::wstring> fields(const std::wstring& line) {
  // A line with n tabs gives n + 1 fields, so "P\t0\tFile" gives three. Even an empty line gives
  // one empty field, which is why parseMenu may read f[0] without a test.
  std::vector<std::wstring> out;
  size_t start = 0;
  for (size_t tab; (tab = line.find(L'\t', start)) != std::wstring::npos; start = tab + 1)
    out.push_back(line.substr(start, tab - start));
  out.push_back(line.substr(start));
  return out;
}

// `items` points to the list being filled: the bar itself, or the popup opened last until its "E"
// line. "P\t0\tFile\nI\t200\t1\tLogin\nE\n" gives one popup File that holds the grayed item 200.
// Text after the last line break is ignored, so a line cut off by a full buffer adds nothing.
std::vector<MenuItem> parseMenu(const std::wstring& description) {
  std::vector<MenuItem> bar;
  std::vector<MenuItem>* items = &bar;
  size_t start = 0;
  for (size_t end; (end = description.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
    const std::vector<std::wstring> f = fields(description.substr(start, end - start));
    if (f[0] == L"P" && f.size() == 3) {
      bar.push_back(MenuItem{f[2], 0, false, f[1] == L"1", {}});
      // Must be set again after every push_back to `bar`, which may move the elements and leave
      // the old pointer dangling.
      items = &bar.back().popup;
    } else if (f[0] == L"E") {
      items = &bar;
    } else if (f[0] == L"S") {
      items->push_back(MenuItem{L"", 0, true, false, {}});
    } else if (f[0] == L"I" && f.size() == 4) {
      items->push_back(MenuItem{f[3], std::stoi(f[1]), false, f[2] == L"1", {}});
    }
  }
  return bar;
}

}  // namespace

// The counter starts at an arbitrary point, so only the difference between two results has a
// meaning.
double nowMs() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// --- TempDir ------------------------------------------------------------------

TempDir::TempDir(const std::wstring& parent) {
  wchar_t base[MAX_PATH + 1];
  GetTempPathW(MAX_PATH, base);
  std::wstring root = parent.empty() ? base : parent;
  // GetTempPathW ends its answer with a backslash and the name below starts with one, so one of
  // the two is dropped.
  if (!root.empty() && root.back() == L'\\') root.pop_back();
  for (unsigned attempt = 0;; ++attempt) {
    wchar_t name[80];
    swprintf(name, 80, L"\\qiv-e2e-%lu-%lu-%u", GetCurrentProcessId(), GetTickCount(), attempt);
    path_ = root + name;
    if (CreateDirectoryW(path_.c_str(), nullptr)) return;
    // Only a name that is already taken is worth another try, with the next attempt number making
    // a new name. Any other error ends the loop at once, since it would repeat for every name.
    if (GetLastError() != ERROR_ALREADY_EXISTS || attempt > 1000) {
      ADD_FAILURE() << "cannot create a temporary directory under the temp folder";
      return;
    }
  }
}

// With owned_ false the destructor leaves the folder and its files where they are.
TempDir::TempDir(const Existing& existing) : path_(existing.path), owned_(false) {
  if (!path_.empty() && path_.back() == L'\\') path_.pop_back();
}

TempDir::~TempDir() {
  // The form from the start, so that the long paths below it go too.
  if (owned_ && !path_.empty()) removeTree(L"\\\\?\\" + path_);
}

std::wstring TempDir::file(const std::wstring& relative) const { return path_ + L"\\" + relative; }

namespace {

// `under` is empty or ends with a backslash, as it is put straight before the names. For `under` =
// "ewa\" the search is root\ewa\* and a key reads "ewa\waga.ASC". Folders get an entry of their
// own, so an empty one shows in a comparison, and an unreadable file is marked instead of being
// left out.
void listFiles(const std::wstring& root, const std::wstring& under, std::map<std::wstring, std::string>& files) {
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((root + L"\\" + under + L"*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      files[under + name] = "<directory>";
      listFiles(root, under + name + L"\\", files);
    } else {
      files[under + name] = readFile(root + L"\\" + under + name).value_or("<unreadable>");
    }
  } while (FindNextFileW(find, &found));
  FindClose(find);
}

}  // namespace

std::map<std::wstring, std::string> filesUnder(const std::wstring& dir) {
  std::map<std::wstring, std::string> files;
  listFiles(dir, L"", files);
  return files;
}

std::optional<std::string> readFile(const std::wstring& path) {
  // The full sharing lets this open succeed while the program has the file open for writing, and
  // lets the program rename or delete the file during the read.
  HANDLE file = CreateFileW(apiPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

bool writeFile(const std::wstring& path, const std::string& bytes) {
  // Creates the parent folders from the top down. The search starts at index 3, behind the root
  // "C:\", so "C:\a\b\f.txt" creates "C:\a" and then "C:\a\b". Results are ignored because a
  // folder usually exists already; one that is really missing makes the CreateFileW below fail.
  // Only backslashes count as separators here.
  for (size_t slash = path.find(L'\\', 3); slash != std::wstring::npos; slash = path.find(L'\\', slash + 1))
    CreateDirectoryW(apiPath(path.substr(0, slash)).c_str(), nullptr);
  // An existing file is emptied first. Sharing is refused, so the call fails while another process
  // holds the file open.
  HANDLE file = CreateFileW(apiPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  CloseHandle(file);
  return ok;
}

namespace {

// A job whose processes die when it is closed: everything a started program
// starts dies with it, even if this process crashes.
HANDLE newKillOnCloseJob() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  }
  return job;
}

// Kills the process unless it has ended and closes its handles and its job.
void stopProcess(PROCESS_INFORMATION& pi, HANDLE job) {
  if (pi.hProcess) {
    if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) {
      TerminateProcess(pi.hProcess, 99);
      // TerminateProcess returns before the process is gone. Without this wait its files could
      // still be open when the temporary folder is deleted.
      WaitForSingleObject(pi.hProcess, kTimeoutMs);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  // Closing the last handle of the job ends whatever the program itself has started and left
  // running.
  if (job) CloseHandle(job);
}

// An empty result means that the process still runs after the time, or that there is none because
// its start failed.
std::optional<DWORD> exitCodeWithin(HANDLE process, DWORD timeoutMs) {
  if (!process || WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process, &code);
  return code;
}

}  // namespace

// --- Qiv ----------------------------------------------------------------------

ScreenSlot ScreenSlot::take() {
  // The slots are named mutexes, so parallel test programs share them out.
  for (int index = 0; index < kScreenSlotColumns * kScreenSlotRows; ++index) {
    const std::wstring name = L"qiv-e2e-screen-slot-" + std::to_wstring(index);
    HANDLE mutex = CreateMutexW(nullptr, TRUE, name.c_str());
    // CreateMutexW also succeeds for a name that exists, so the last error tells the two cases
    // apart and must be read at once. The existence of the name marks a slot as taken, not the
    // ownership of the mutex, so the slot of a crashed test program becomes free when the system
    // closes its handles. Slots fill row by row: index kScreenSlotColumns + 1 lies in column 1 of
    // row 1.
    if (mutex && GetLastError() != ERROR_ALREADY_EXISTS)
      return ScreenSlot{index, (index % kScreenSlotColumns) * kScreenSlotWidth,
                        (index / kScreenSlotColumns) * kScreenSlotHeight, mutex};
    // The handle has to go at once, or this process would keep the name alive after the slot's
    // real holder has released it.
    if (mutex) CloseHandle(mutex);
  }
  return ScreenSlot{};
}

void ScreenSlot::release() {
  // Closing the handle removes the name, which lets another test program take the slot.
  if (mutex) CloseHandle(mutex);
  *this = ScreenSlot{};
}

Qiv::Qiv(const Files& files, const std::wstring& parent) : dir_(parent) {
  // The files have to be in place before start(), so that the program finds them when it first
  // reads its folder. EXPECT is used because gtest's ASSERT macros do not compile in a
  // constructor.
  for (const auto& [name, bytes] : files)
    EXPECT_TRUE(writeFile(dir_.file(name), bytes)) << "cannot write the start file";
  start();
}

Qiv::Qiv(const TempDir::Existing& workingDir) : dir_(workingDir) { start(); }

void Qiv::start() {
  const std::wstring exe = qivExePath();
  if (exe.empty()) {
    ADD_FAILURE() << "QIV_EXE names no program";
    return;
  }
  // Everything the program starts dies with the job, even if this process crashes.
  job_ = newKillOnCloseJob();
  // CreateProcessW may write into the command line, so it needs a buffer of its own that can be
  // changed. The quotes keep a path with spaces together as the first argument.
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // A place of its own on the screen: a window that others cover cannot be read.
  slot_ = ScreenSlot::take();
  if (slot_.index >= 0) {
    // Windows applies this position to a program's first overlapped window if that is created with
    // CW_USEDEFAULT.
    startup.dwFlags = STARTF_USEPOSITION;
    startup.dwX = static_cast<DWORD>(slot_.x);
    startup.dwY = static_cast<DWORD>(slot_.y);
  }
  // Wine, its server swamped, may fail a start with ERROR_INTERNAL_ERROR; the
  // next try starts it.
  bool started = false;
  DWORD error = 0;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    started = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                             dir_.path().c_str(), &startup, &pi_);
    error = started ? 0 : GetLastError();
    // Leaves the loop after a success (error 0) and after any other error, so only
    // ERROR_INTERNAL_ERROR leads to another try. There are three tries at most, 200 ms apart.
    if (error != ERROR_INTERNAL_ERROR) break;
  }
  if (!started) {
    ADD_FAILURE() << "cannot start qiv.exe (error " << error << ")";
    // Cleared so that the destructor and waitForExit see that there is no process.
    pi_ = {};
    return;
  }
  // The process was created suspended so that it joins the job before it runs any code. A process
  // it started before that would lie outside the job and outlive the test.
  if (job_) AssignProcessToJobObject(job_, pi_.hProcess);
  ResumeThread(pi_.hThread);

  WaitForInputIdle(pi_.hProcess, kTimeoutMs);
  // The wait ends when a window is found or when the process has ended. `shown` being true without
  // a window_ therefore means that the program ended early, and the message below tells this apart
  // from a timeout.
  const bool shown = pollUntil(kTimeoutMs, [&] {
    const std::vector<HWND> found = topLevelWindows(pi_.dwProcessId, kMainClass);
    if (found.empty()) return WaitForSingleObject(pi_.hProcess, 0) == WAIT_OBJECT_0;
    window_ = found.front();
    return true;
  });
  // window_ stays null after a failed start; command() and sync() then return without doing
  // anything.
  if (!window_) {
    ADD_FAILURE() << (shown ? "qiv.exe ended before showing its window"
                            : "no visible window of class \"QIV calorie counter\" appeared");
    return;
  }
  sync();
}

Qiv::~Qiv() {
  // The process has to be gone before the slot is released, or another test's window could open on
  // top of this one.
  stopProcess(pi_, job_);
  slot_.release();
}

std::optional<std::string> Qiv::file(const std::wstring& relative) const { return readFile(dir_.file(relative)); }

void Qiv::command(int id) {
  if (!window_) return;
  // Sent without waiting for an answer: a command that opens a modal dialog does not return until
  // the dialog is closed. The high word and lParam are 0, as for a choice from the menu.
  if (!SendNotifyMessageW(window_, WM_COMMAND, static_cast<WPARAM>(id), 0))
    ADD_FAILURE() << "cannot send command " << id;
  sync();
}

namespace {

// Twice in a row answered with nothing left to paint: a message can be
// answered from inside a nested loop (a closing dialog) before the work
// around it is done, and between the two the program goes idle, which is
// when Wine puts its drawing on the screen.
bool waitPainted(HWND window) {
  int quiet = 0;
  return pollUntil(kTimeoutMs, [&] {
    // An unanswered message or a part still to be painted sets the count back to 0, so the series
    // quiet, busy, quiet, quiet ends with the fourth look. GetUpdateRect with FALSE only asks and
    // leaves the painting to the program.
    quiet = waitIdle(window) && !GetUpdateRect(window, nullptr, FALSE) ? quiet + 1 : 0;
    return quiet >= 2;
  });
}

}  // namespace

void Qiv::sync() const {
  if (!window_) return;
  EXPECT_TRUE(waitPainted(window_)) << "qiv.exe did not finish painting within " << kTimeoutMs << " ms";
}

std::optional<DWORD> Qiv::waitForExit(DWORD timeoutMs) {
  return exitCodeWithin(pi_.hProcess, timeoutMs);
}

// "#32770" is the window class that Windows gives to dialogs, message boxes included.
std::vector<HWND> Qiv::dialogs() const { return topLevelWindows(pi_.dwProcessId, L"#32770"); }

HWND Qiv::commandOpeningDialog(int id) {
  // The dialogs open beforehand are remembered so that none of them is taken for the new one. If
  // nothing new appears in time, the result is null and no failure is noted here.
  const std::vector<HWND> before = dialogs();
  command(id);
  HWND opened = nullptr;
  pollUntil(kTimeoutMs, [&] {
    for (HWND dialog : dialogs())
      if (std::find(before.begin(), before.end(), dialog) == before.end()) opened = dialog;
    return opened != nullptr;
  });
  if (opened) waitIdle(opened);
  return opened;
}

HWND Qiv::waitForDialog(const std::wstring& text, DWORD timeoutMs) const {
  return waitForDialogOf(pi_.dwProcessId, text, timeoutMs);
}

bool Qiv::waitNoDialog(DWORD timeoutMs) const {
  // When the last dialog is gone the program may still be busy with what follows it, so a success
  // also waits for sync().
  if (!pollUntil(timeoutMs, [&] { return dialogs().empty(); })) return false;
  sync();
  return true;
}

// --- Windows and controls -----------------------------------------------------

bool waitIdle(HWND window, DWORD timeoutMs) {
  DWORD_PTR result = 0;
  // WM_NULL does nothing, so an answer shows just that the window's thread is handling messages
  // again, be it from a dialog's modal loop. Unlike sendTimeout, this notes no test failure and
  // leaves the judgement to the caller.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
}

bool waitDestroyed(HWND window, DWORD timeoutMs) {
  return pollUntil(timeoutMs, [&] { return !IsWindow(window); });
}

SIZE clientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

SIZE windowSize(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  return SIZE{box.right - box.left, box.bottom - box.top};
}

// Asks with messages because GetWindowTextW does not fetch the text of a control in another
// process. The length may be reported too large, so the text is cut at its null.
std::wstring windowText(HWND window) {
  if (!window) return L"";
  const LRESULT length = sendTimeout(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(length + 1, L'\0');
  sendTimeout(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(wcslen(text.c_str()));
  return text;
}

std::wstring className(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// Finds direct children only. A null parent gives null, which windowText and the visibility checks
// accept, so a missing dialog reads as an empty text or as false.
HWND control(HWND parent, int id) { return parent ? GetDlgItem(parent, id) : nullptr; }

std::wstring controlText(HWND parent, int id) { return windowText(control(parent, id)); }

bool isControlVisible(HWND parent, int id) {
  HWND child = control(parent, id);
  return child && IsWindowVisible(child);
}

bool isControlEnabled(HWND parent, int id) {
  HWND child = control(parent, id);
  return child && IsWindowEnabled(child);
}

// Sorted, so that a comparison does not depend on the order of the windows. IsWindowVisible also
// looks at the parents, so a hidden `parent` gives an empty list.
std::vector<int> visibleControlIds(HWND parent) {
  std::vector<int> ids;
  for (HWND child : children(parent))
    if (IsWindowVisible(child)) ids.push_back(GetDlgCtrlID(child));
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::wstring> childTexts(HWND parent) {
  std::vector<std::wstring> texts;
  for (HWND child : children(parent)) texts.push_back(windowText(child));
  return texts;
}

void setControlText(HWND parent, int id, const std::wstring& text) {
  HWND child = control(parent, id);
  // A failing ASSERT leaves this helper only; the calling test goes on unless it checks for the
  // failure.
  ASSERT_TRUE(child) << "no control " << id;
  sendTimeout(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  waitIdle(parent);
}

void typeText(HWND parent, int id, const std::wstring& text) {
  HWND child = control(parent, id);
  ASSERT_TRUE(child) << "no control " << id;
  // The characters go straight to the control, so neither the focus nor the keyboard layout
  // matters, unlike with typeKeys. They go in at the caret or replace the selection.
  for (wchar_t c : text) sendAndWait(child, WM_CHAR, c, 1);
  waitIdle(parent);
}

void clickButton(HWND parent, int id) {
  HWND button = control(parent, id);
  ASSERT_TRUE(button) << "no button " << id;
  sendAndWait(button, BM_CLICK, 0, 0);
}

std::vector<std::wstring> listItems(HWND parent, int id) {
  return items(parent, id, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

int listSelection(HWND parent, int id) {
  HWND list = control(parent, id);
  return list ? static_cast<int>(sendTimeout(list, LB_GETCURSEL, 0, 0)) : LB_ERR;
}

void selectListItem(HWND parent, int id, int index) {
  HWND list = control(parent, id);
  ASSERT_TRUE(list) << "no list box " << id;
  sendTimeout(list, LB_SETCURSEL, index, 0);
  // Windows sends no LBN_SELCHANGE when a selection is set by message, so the parent is told here
  // as it would be after a click. For list 700 the wParam is 0x000102BC: the notification 1 in the
  // high word, the id 0x2BC in the low one.
  sendAndWait(parent, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

std::vector<std::wstring> comboItems(HWND parent, int id) {
  return items(parent, id, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

int comboSelection(HWND parent, int id) {
  HWND combo = control(parent, id);
  return combo ? static_cast<int>(sendTimeout(combo, CB_GETCURSEL, 0, 0)) : CB_ERR;
}

void selectComboItem(HWND parent, int id, int index) {
  HWND combo = control(parent, id);
  ASSERT_TRUE(combo) << "no combo box " << id;
  sendTimeout(combo, CB_SETCURSEL, index, 0);
  // As with list boxes, CB_SETCURSEL alone does not notify the parent, so the program would not
  // react to the new choice.
  sendAndWait(parent, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// --- The keyboard: real key presses ------------------------------------------

namespace {

// How long a window may take to come to the front.
constexpr DWORD kFrontMs = 2000;

INPUT keyInput(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Brings the top-level window to the front, a few times if another takes it.
bool bringToFront(HWND window) {
  // SetForegroundWindow may be refused or overtaken by another window, so its result is not used
  // and the actual foreground window is checked. The three tries wait up to 2 seconds each for the
  // change.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (GetForegroundWindow() == window) return true;
    SetForegroundWindow(window);
    waitIdle(window);
    if (pollUntil(kFrontMs, [&] { return GetForegroundWindow() == window; })) return true;
  }
  return false;
}

}  // namespace

void pressKey(HWND window, WORD virtualKey, unsigned modifiers) {
  // `window` only selects the top-level window to bring forward. The key itself goes to whichever
  // control has the focus there, as with a real keyboard.
  HWND top = GetAncestor(window, GA_ROOT);
  ASSERT_TRUE(top) << "no window for the key";
  ASSERT_TRUE(bringToFront(top)) << "the window does not come to the front for the key";
  std::vector<INPUT> inputs;
  const std::pair<unsigned, WORD> held[] = {{kShift, VK_SHIFT}, {kAlt, VK_MENU}, {kControl, VK_CONTROL}};
  for (const auto& [modifier, key] : held)
    if (modifiers & modifier) inputs.push_back(keyInput(key, false));
  inputs.push_back(keyInput(virtualKey, false));
  inputs.push_back(keyInput(virtualKey, true));
  // The modifiers are released in reverse order. Shift with Control gives: Shift down, Control
  // down, key down, key up, Control up, Shift up. A modifier left down would affect the keys that
  // follow.
  for (auto it = std::rbegin(held); it != std::rend(held); ++it)
    if (modifiers & it->first) inputs.push_back(keyInput(it->second, true));
  // Everything goes in one call, so no other input can come between the modifiers and the key.
  ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size())
      << "SendInput refused the key";
  // The keys are queued now. A few answered messages give the program the time
  // to take them and the characters they post; the waits check what they did.
  for (int i = 0; i < 3; ++i) waitIdle(top);
}

void typeKeys(HWND window, const std::wstring& text) {
  for (wchar_t c : text) {
    const SHORT key = VkKeyScanW(c);
    ASSERT_NE(key, -1) << "no key types " << static_cast<int>(c);
    // The low byte is the key and bit 0 of the high byte is Shift. On a US layout 'A' gives
    // 0x0141, so key 0x41 with Shift, while 'a' gives 0x0041 without it.
    pressKey(window, LOBYTE(key), (HIBYTE(key) & 1) ? kShift : kNoModifiers);
  }
}

int focusedControl(HWND parent) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!parent || !GetGUIThreadInfo(GetWindowThreadProcessId(parent, nullptr), &info)) return 0;
  // Climbs from the focused window to the direct child of `parent`, so a focus in the edit field
  // of a combo box is reported as the combo box. The result is 0 when the focus is elsewhere or on
  // `parent` itself.
  for (HWND window = info.hwndFocus; window && window != parent; window = GetAncestor(window, GA_PARENT))
    if (GetAncestor(window, GA_PARENT) == parent) return GetDlgCtrlID(window);
  return 0;
}

bool waitForFocus(HWND parent, int id, DWORD timeoutMs) {
  return pollUntil(timeoutMs, [&] { return focusedControl(parent) == id; });
}

bool waitForText(HWND parent, int id, const std::wstring& text, DWORD timeoutMs) {
  return pollUntil(timeoutMs, [&] { return controlText(parent, id) == text; });
}

// --- Message boxes and dialogs ------------------------------------------------

std::wstring messageBoxText(HWND box) { return controlText(box, 0xFFFF); }

void pressDialogButton(HWND dialog, int id) {
  HWND button = control(dialog, id);
  ASSERT_TRUE(button) << "the dialog has no button " << id;
  sendAndWait(button, BM_CLICK, 0, 0);
}

void answerMessageBox(const Qiv& qiv, const std::wstring& text, const std::wstring& caption, int id) {
  HWND box = qiv.waitForDialog(text);
  if (!box) {
    // Lists the boxes that are open instead, so the failure shows what the program said.
    std::string open;
    for (HWND dialog : qiv.dialogs()) open += " " + testing::PrintToString(messageBoxText(dialog));
    ADD_FAILURE() << "no message box saying " << testing::PrintToString(text) << "; open:" << open;
    return;
  }
  // waitForDialog also accepts a dialog whose title or other child has this text, so the message
  // itself is compared here.
  EXPECT_EQ(messageBoxText(box), text);
  EXPECT_EQ(windowText(box), caption);
  pressDialogButton(box, id);
  // The press can be answered from inside the box's own loop, before the
  // program has gone on past the box: wait until the box is gone, then for
  // the work that follows it.
  EXPECT_TRUE(waitDestroyed(box)) << "the message box stays open";
  qiv.sync();
}

// --- Menu ---------------------------------------------------------------------

std::vector<MenuItem> menuBar(HWND window) {
  return window ? parseMenu(describeMenuBarRemotely(window)) : std::vector<MenuItem>{};
}

std::optional<MenuItem> menuItem(HWND window, int id) {
  // Looks through the entries of the popups, not the popups themselves. Separators carry id 0, so
  // a search for 0 would find the first of them. Each call reads the menu anew, so the grayed
  // state is the current one.
  for (const MenuItem& popup : menuBar(window))
    for (const MenuItem& item : popup.popup)
      if (item.id == id) return item;
  return std::nullopt;
}

// --- The clock ----------------------------------------------------------------

namespace {

// The file that libfaketime reads the time from ($QIV_CLOCK_FILE, a Unix
// path), or an empty text.
std::string clockFile() {
  const char* file = std::getenv("QIV_CLOCK_FILE");
  return file ? file : "";
}

}  // namespace

bool hasSettableClock() { return !clockFile().empty(); }

std::wstring isoToday() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t text[16];
  swprintf(text, 16, L"%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
  return text;
}

void setLocalDate(int year, int month, int day) {
  const std::string file = clockFile();
  if (file.empty()) {
    ADD_FAILURE() << "no settable clock: CTest runs this suite through tests/e2e/run_with_settable_clock";
    return;
  }
  char stamp[40];
  // The "@" tells libfaketime to let the clock run on from this time and not to stop it there. A
  // start at noon leaves twelve hours before the date changes.
  std::snprintf(stamp, sizeof stamp, "@%04d-%02d-%02d 12:00:00\n", year, month, day);
  // Replaced whole: libfaketime reads the file at every look at the clock.
  const std::wstring path = windowsPath(file), part = path + L".part";
  // The new file is written beside the old one and then moved over it, so a reader finds either
  // the old or the new time and no half-written line.
  if (!writeFile(part, stamp) || !MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    ADD_FAILURE() << "cannot set the clock in " << file;
    return;
  }
  SYSTEMTIME now{};
  // Returns only when this process sees the new date itself, so a test does not go on with the old
  // day.
  EXPECT_TRUE(pollUntil(kTimeoutMs, [&] {
    GetLocalTime(&now);
    return now.wYear == year && now.wMonth == month && now.wDay == day;
  })) << "the clock shows " << now.wYear << "-" << now.wMonth << "-" << now.wDay << ", not " << stamp;
}

// Counts in ticks of 100 ns, 864000000000 for a day, so month ends and leap years come out right:
// 27.2.2009 plus 2 days is 1.3.2009. Negative days work as well, since the unsigned sum wraps
// around to the right value. The time of day is set to noon, and the weekday in the result belongs
// to the new date.
SYSTEMTIME daysAfter(SYSTEMTIME from, int days) {
  from.wHour = 12;
  from.wMinute = from.wSecond = from.wMilliseconds = 0;
  FILETIME time;
  SystemTimeToFileTime(&from, &time);
  ULARGE_INTEGER ticks;
  ticks.LowPart = time.dwLowDateTime;
  ticks.HighPart = time.dwHighDateTime;
  ticks.QuadPart += static_cast<LONGLONG>(days) * 24 * 3600 * 10000000LL;
  time.dwLowDateTime = ticks.LowPart;
  time.dwHighDateTime = ticks.HighPart;
  SYSTEMTIME day{};
  FileTimeToSystemTime(&time, &day);
  return day;
}

// --- Pixels -------------------------------------------------------------------

int Pixels::count(int y, COLORREF colour) const {
  // `y` is a coordinate of the window, not an index. In a picture with top = 19, y = 21 is the
  // third row and starts at 2 * width. A row outside the picture counts as 0.
  if (y < top || y >= top + height) return 0;
  return static_cast<int>(std::count(colours.begin() + (y - top) * width, colours.begin() + (y - top + 1) * width, colour));
}

namespace {

// A 32-bit picture of the size, its rows from the top down.
BITMAPINFO topDown32(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height stores the top row first. With a positive one the rows would come from the
  // bottom up, and copyPixels would return the picture upside down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The pixels of the rectangle of the device context at (left, top).
Pixels copyPixels(HDC dc, int left, int top, int width, int height) {
  // Starts out filled with CLR_INVALID (0xFFFFFFFF), which no RGB value equals. If the bitmap or
  // the copy fails, the pixels therefore match no colour that a test looks for.
  Pixels pixels{left, top, width, height, std::vector<COLORREF>(static_cast<size_t>(width) * height, CLR_INVALID)};
  HDC memory = CreateCompatibleDC(dc);
  BITMAPINFO info = topDown32(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    if (BitBlt(memory, 0, 0, width, height, dc, left, top, SRCCOPY)) {
      // GDI may hold drawing calls back in a batch; it has to be flushed before the bits are read
      // directly from memory.
      GdiFlush();
      const auto* bgrx = static_cast<const std::uint8_t*>(bits);
      for (size_t i = 0; i < pixels.colours.size(); ++i)
        pixels.colours[i] = RGB(bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]);
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the old one is put
    // back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  return pixels;
}

}  // namespace

Pixels capture(HWND window, int left, int top, int width, int height) {
  HDC dc = GetDC(window);
  const Pixels pixels = copyPixels(dc, left, top, width, height);
  ReleaseDC(window, dc);
  return pixels;
}

COLORREF clientPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return colour;
}

// x1 is not included: x0 = 4 and x1 = 10 give six pixels.
std::vector<COLORREF> clientRow(HWND window, int y, int x0, int x1) {
  return capture(window, x0, y, x1 - x0, 1).colours;
}

std::string waitForHeaderLine(HWND window, int y) {
  const COLORREF black = RGB(0, 0, 0);
  const int width = 790 - 4;
  Pixels seen;
  // Looks at the rows 19 to 28. Row `y` must be black over all 786 pixels and the rows next to it
  // must not be, so the line is exactly one pixel high. For any other `y`, row 20 must not be
  // fully black either, so a line still standing at 20 fails the check. `seen` keeps the last
  // picture for the message.
  const bool drawn = waitForPixels(window, 4, 19, width, 10, [&](const Pixels& p) {
    seen = p;
    return p.count(y, black) == width && p.count(y - 1, black) < width && p.count(y + 1, black) < width &&
           (y == 20 || p.count(20, black) < width);
  });
  if (drawn) return std::string();
  return "header line at y = " + std::to_string(y) + ": " + std::to_string(seen.count(y, black)) + " of " +
         std::to_string(width) + " pixels black; at y = 20: " + std::to_string(seen.count(20, black));
}

// --- Daily balance: the GDI objects of the program ---------------------------

std::optional<DWORD> gdiObjectCount(HWND window) { return runProbe(window, "countGdiObjects", nullptr, 0); }

// --- High DPI -----------------------------------------------------------------

void sendDpiChanged(HWND window, int dpi, const RECT& suggested) {
  DpiChangeProbe change{reinterpret_cast<std::uintptr_t>(window), static_cast<std::uint32_t>(dpi), suggested.left,
                        suggested.top, suggested.right, suggested.bottom};
  // The probe returns 1 only after the window has handled the message, so the wait for the
  // painting below starts after the change and not before it.
  EXPECT_EQ(runProbe(window, "sendDpiChanged", &change, sizeof change), std::optional<DWORD>(1))
      << "cannot send WM_DPICHANGED";
  EXPECT_TRUE(waitPainted(window)) << "qiv.exe did not paint after WM_DPICHANGED";
}

// --- Logging in (with the daily balance tests) ------------------------------

Qiv::Files userWithHistory() {
  // Three records in each text. The last weight record and the entry in waga.ASC hold the same
  // day, weight and BMI, and "ewa" is both the name in users.ASC and the folder of the other
  // files.
  const std::string weights = "3.2.2009;71;23.1;\r\n4.2.2009;70.5;22.9;\r\n5.2.2009;70;22.85;\r\n";
  const std::string nutrients = "1900;80;60;250;\r\n2100;90;70;260;\r\n1800;70;65;240;\r\n";
  return {{L"users.ASC", "ewa"},
          {L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"},
          {L"ewa\\wykwag.txt", weights},
          {L"ewa\\wykoda.txt", nutrients},
          {L"ewa\\waga.ASC", "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n"}};
}

void logInFirstUser(Qiv& qiv) {
  qiv.command(200);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login) << "no login dialog";
  selectListItem(login, 700, 0);
  pressDialogButton(login, IDOK);
  // Fails also when the login dialog closes but a message box follows it, since that is a dialog
  // too.
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login";
}

void addUser(Qiv& qiv, const std::wstring& name) {
  qiv.command(202);
  HWND users = qiv.waitForDialog(L"ADD/REMOVE USER");
  ASSERT_TRUE(users) << "no user dialog";
  setControlText(users, 701, name);
  clickButton(users, 702);
  pressDialogButton(users, IDOK);
  // Waits for this one window, so another dialog that is open does not matter here.
  EXPECT_TRUE(waitDestroyed(users)) << "the user dialog stays open";
}

// --- Meal composer: choosing by text, as a click on the item would ----------

namespace {

// Compares the whole text and takes the first of equal items; -1 when there is none.
int indexOf(const std::vector<std::wstring>& items, const std::wstring& item) {
  const auto it = std::find(items.begin(), items.end(), item);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

void chooseComboItem(HWND parent, int id, const std::wstring& item) {
  const int index = indexOf(comboItems(parent, id), item);
  ASSERT_GE(index, 0) << "no item " << testing::PrintToString(item) << " in combo " << id;
  selectComboItem(parent, id, index);
}

void chooseListItem(HWND parent, int id, const std::wstring& item) {
  const int index = indexOf(listItems(parent, id), item);
  ASSERT_GE(index, 0) << "no item " << testing::PrintToString(item) << " in list " << id;
  selectListItem(parent, id, index);
}

void retypeText(HWND parent, int id, const std::wstring& text) {
  HWND edit = control(parent, id);
  ASSERT_TRUE(edit) << "no edit " << id;
  // Selects the whole text, so the first typed character replaces it. With an empty `text` no
  // character is sent and the old text stays.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  typeText(parent, id, text);
}

void pickProduct(HWND window, const std::wstring& main, const std::wstring& sub, const std::wstring& product) {
  // The order matters: every choice searches the items present at that moment, and the helpers
  // wait until the program has handled one choice before the next list is read.
  chooseComboItem(window, 124, main);
  chooseComboItem(window, 125, sub);
  chooseListItem(window, 126, product);
}

// --- Pictures of the docs -------------------------------------------------------

namespace {

// The whole window, frame and menu bar too, as it is on the screen.
Pixels windowOnScreen(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  HDC screen = GetDC(nullptr);
  const Pixels pixels = copyPixels(screen, box.left, box.top, box.right - box.left, box.bottom - box.top);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Writes the pixels to a 24-bit BMP; false when it could not.
bool saveBitmap(const Pixels& pixels, const std::wstring& path) {
  const int width = pixels.width, height = pixels.height;
  // BMP rows take a multiple of 4 bytes. A width of 5 needs 15 bytes and gets 16; a width of 4
  // needs 12 and keeps 12.
  const int stride = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  // The letters "BM" that start a BMP file, as a little-endian number.
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + stride * height;
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = -height;  // top-down
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
  for (int y = 0; y < height; ++y) {
    // Filled with zeros for the full stride, so the padding bytes at the end are defined.
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      // at() takes the coordinates of the captured area, which for a whole window are screen
      // coordinates, so left and top are added.
      const COLORREF c = pixels.at(pixels.left + x, pixels.top + y);
      row[3 * x] = static_cast<char>(GetBValue(c));
      row[3 * x + 1] = static_cast<char>(GetGValue(c));
      row[3 * x + 2] = static_cast<char>(GetRValue(c));
    }
    bytes += row;
  }
  return writeFile(path, bytes);
}

// The folder that QIV_SCREENSHOTS names, as a Windows path; empty when it is
// not set.
std::wstring screenshotFolder() {
  const char* folder = std::getenv("QIV_SCREENSHOTS");
  if (!folder || !*folder) return std::wstring();
  std::wstring path = widen(folder);
  // Done before the first character is tested, and writeFile looks for backslashes as well.
  // "/home/shots" becomes "Z:\home\shots" and "C:/shots" becomes "C:\shots".
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path[0] == L'\\' ? L"Z:" + path : path;
}

}  // namespace

void screenshot(HWND window, const std::string& name, Shot shot) {
  const std::wstring folder = screenshotFolder();
  if (folder.empty()) return;
  Sleep(300);  // the screen follows the program's drawing a little later
  RECT client{};
  GetClientRect(window, &client);
  const Pixels pixels =
      shot == Shot::Window ? windowOnScreen(window) : capture(window, 0, 0, client.right, client.bottom);
  EXPECT_TRUE(saveBitmap(pixels, folder + L"\\" + widen(name.c_str()) + L".bmp")) << "screenshot " << name;
}

// --- Single instance and the installed program --------------------------------

std::wstring qivUnderTest() { return qivExePath(); }

std::wstring computerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  return GetComputerNameW(name, &length) ? std::wstring(name, length) : L"";
}

std::wstring userName() {
  wchar_t name[257];
  DWORD length = 257;
  // GetUserNameW counts the terminating null in the length, so one is taken off; GetComputerNameW
  // above does not count it.
  return GetUserNameW(name, &length) && length > 0 ? std::wstring(name, length - 1) : L"";
}

std::wstring folderInUseText(const std::wstring& computer, const std::wstring& user, const std::wstring& started) {
  return L"This data folder is in use by QIV calorie counter on the computer " + computer + L" (user " + user +
         L", since " + started + L").\n\nClose the program there, then start it here again.";
}

// --- The Unix side of Wine ----------------------------------------------------

std::string unixPath(const std::wstring& windowsPath) {
  using UnixFileName = char* (*)(const wchar_t*);
  // This function exists in Wine's kernel32 only; on Windows the lookup gives null and the result
  // is an empty text. The step through void (*)() avoids a compiler warning about casting between
  // unrelated function types.
  const auto unixFileName =
      reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* name = unixFileName ? unixFileName(windowsPath.c_str()) : nullptr;
  if (!name) return std::string();
  const std::string path = name;
  // The name was allocated on the process heap for the caller, who has to free it; it is copied
  // first.
  HeapFree(GetProcessHeap(), 0, name);
  return path;
}

std::wstring windowsPath(const std::string& unixPath) {
  // Expects an absolute path: "/tmp/a" becomes "Z:\tmp\a".
  std::wstring path = L"Z:" + widen(unixPath.c_str());
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

void startUnixCommand(const std::string& command) {
  // One argument by the rules Wine splits a command line with: backslashes
  // count only before a quote.
  std::wstring commandLine = L"/bin/sh -c \"";
  // Backslashes are held back until the next character shows how they must be written. Before a
  // quote n of them become 2n + 1, so \" turns into \\\"; before any other character they stay n.
  // At the end they are doubled, because the closing quote follows.
  std::size_t backslashes = 0;
  for (const char c : command) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    commandLine.append(c == '"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    commandLine += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  commandLine.append(2 * backslashes, L'\\');
  commandLine += L'"';
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &pi)) {
    ADD_FAILURE() << "cannot start /bin/sh (error " << GetLastError() << ")";
    return;
  }
  // The command runs on after its handles are closed. It belongs to no job and nobody waits for
  // it, so its result has to be looked for in what it does.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

std::string shellWord(const std::string& text) {
  std::string word = "'";
  // Inside single quotes the shell takes everything literally except the quote itself, so a quote
  // closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
  // text gives '', which is still one argument.
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

Program::Program(const std::wstring& exe, const std::wstring& workingDir, const std::wstring& arguments) {
  job_ = newKillOnCloseJob();
  std::wstring commandLine = L"\"" + exe + L"\"";
  // Added as they are, so an argument with spaces must come with its quotes.
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                      workingDir.c_str(), &startup, &pi_)) {
    ADD_FAILURE() << "cannot start the program (error " << GetLastError() << ")";
    pi_ = {};
    return;
  }
  // As in Qiv::start(), the process joins the job while still suspended, so waitForAllToEnd counts
  // whatever it starts as well.
  if (job_) AssignProcessToJobObject(job_, pi_.hProcess);
  ResumeThread(pi_.hThread);
}

Program::~Program() {
  stopProcess(pi_, job_);
}

std::optional<DWORD> Program::waitForExit(DWORD timeoutMs) {
  return exitCodeWithin(pi_.hProcess, timeoutMs);
}

bool Program::waitForAllToEnd(DWORD timeoutMs) const {
  return job_ && pollUntil(timeoutMs, [&] {
           // The job counts the processes that the program has started too, so this can stay false
           // after waitForExit has given an exit code. Without a job the answer is false at once.
           JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
           return QueryInformationJobObject(job_, JobObjectBasicAccountingInformation, &accounting,
                                            sizeof accounting, nullptr) &&
                  accounting.ActiveProcesses == 0;
         });
}

HWND Program::waitForMainWindow(DWORD timeoutMs) const {
  HWND window = nullptr;
  // Unlike Qiv::start(), this does not stop early when the process ends and notes no failure, so a
  // test can also use it to check that no window appears.
  pollUntil(timeoutMs, [&] {
    const std::vector<HWND> found = topLevelWindows(pi_.dwProcessId, kMainClass);
    if (!found.empty()) window = found.front();
    return window != nullptr;
  });
  if (window) waitIdle(window);
  return window;
}

HWND Program::waitForDialog(const std::wstring& text, DWORD timeoutMs) const {
  return waitForDialogOf(pi_.dwProcessId, text, timeoutMs);
}

HWND waitForDialogOf(DWORD processId, const std::wstring& text, DWORD timeoutMs) {
  HWND dialog = nullptr;
  pollUntil(timeoutMs, [&] {
    for (HWND candidate : topLevelWindows(processId, L"#32770")) {
      const std::vector<std::wstring> texts = childTexts(candidate);
      // An empty `text` accepts the first visible dialog of the process. Otherwise the title or
      // the text of a direct child must be equal to it as a whole; a part is not enough.
      if (text.empty() || windowText(candidate) == text || std::find(texts.begin(), texts.end(), text) != texts.end()) {
        dialog = candidate;
        return true;
      }
    }
    return false;
  });
  if (dialog) waitIdle(dialog);
  return dialog;
}

// --- The Wine prefix of the tests at a raised DPI ----------------------------

void setPrefixDpi(DWORD dpi) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  const LONG set = RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  // Closed before the result is checked, because a failing ASSERT returns from the function.
  RegCloseKey(key);
  ASSERT_EQ(set, ERROR_SUCCESS);
}

void setNonClientMetrics(NONCLIENTMETRICSW metrics) {
  // The caller must have set cbSize in `metrics`. The flags store the values in the user's
  // settings and announce the change to running programs, so they last beyond the test until they
  // are set back.
  ASSERT_TRUE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics,
                                    SPIF_UPDATEINIFILE | SPIF_SENDCHANGE));
}

NONCLIENTMETRICSW largeText(NONCLIENTMETRICSW metrics, int dpi) {
  // A negative font height means the height of the characters without the internal leading. At 144
  // dpi the font gets -42 and the bars get 54. The fields not set here keep the caller's values.
  const int font = -MulDiv(28, dpi, 96), bar = MulDiv(36, dpi, 96);
  metrics.lfCaptionFont.lfHeight = font;
  metrics.lfMenuFont.lfHeight = font;
  metrics.lfMessageFont.lfHeight = font;
  metrics.iCaptionHeight = bar;
  metrics.iMenuHeight = bar;
  return metrics;
}

// --- The folder's lock, held as a running copy holds it -----------------------

HeldLock holdLockFile(const std::wstring& folder, const std::string& text) {
  // CREATE_NEW fails if the file is already there, so an existing lock file gives a null lock and
  // is left unchanged.
  const HANDLE file = CreateFileW((folder + L"\\" + kLockFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return HeldLock(nullptr, &CloseHandle);
  HeldLock lock(file, &CloseHandle);
  OVERLAPPED lockedByte{};
  // The locked byte lies 1 GiB into the file, far beyond the text; Windows allows a lock past the
  // end. A lock on the text itself would keep other processes from reading it.
  lockedByte.Offset = 0x40000000;
  DWORD written = 0;
  // The lock is taken before the text is written, so whoever finds the text also finds the byte
  // locked. It lasts as long as the file handle stays open.
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &lockedByte) ||
      !WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written != text.size())
    return HeldLock(nullptr, &CloseHandle);
  return lock;
}

}  // namespace e2e

#include "app/single_instance_win32.h"

#include <string>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "platform/prompts.h"
#include "platform/win32/final_path.h"
#include "platform/win32/text_conversion.h"

namespace qiv {

namespace {

// The locked byte lies far past the text: Windows refuses other processes'
// reads of a locked range (Wine lets them read), and the copies that find
// the lock held must read who holds it.
constexpr DWORD kLockedByte = 0x40000000;
static_assert(kLockTextMax < kLockedByte, "the text lies before the locked byte");
constexpr DWORD kShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE;

// How long a later copy waits for the holder's text, which the holder writes
// right after taking the lock, and for the window of a copy that is still
// starting.
constexpr DWORD kTextWaitMs = 2000;
constexpr DWORD kWindowWaitMs = 3000;

LockHolder thisCopy() {
  LockHolder me;
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (GetComputerNameW(name, &length)) me.computer = fromWide(std::wstring(name, length));
  wchar_t user[257];  // UNLEN + 1
  length = 257;
  if (GetUserNameW(user, &length) && length > 0) me.user = fromWide(std::wstring(user, length - 1));
  SYSTEMTIME now{};
  GetLocalTime(&now);
  me.started = startedText(LocalDate{now.wDay, now.wMonth, now.wYear}, now.wHour, now.wMinute);
  me.process = integerText(GetCurrentProcessId());
  return me;
}

// The lock file itself, never what a link in its place leads to: a link is
// opened as the link (FILE_FLAG_OPEN_REPARSE_POINT), and a missing file is
// made only where no entry is (CREATE_NEW makes no file where a dangling link
// points). `fault` tells what stands in the way when no file comes of it.
HANDLE openLockFile(DWORD access, std::optional<LockFileFault>& fault) {
  const std::wstring name = toWide(kLockFileName);
  constexpr DWORD kFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
  for (int attempt = 0; attempt < 3; ++attempt) {
    HANDLE file = CreateFileW(name.c_str(), access, kShareMode, nullptr, OPEN_EXISTING, kFlags, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    if (GetLastError() == ERROR_FILE_NOT_FOUND && (access & GENERIC_WRITE)) {
      file = CreateFileW(name.c_str(), access, kShareMode, nullptr, CREATE_NEW, kFlags, nullptr);
      if (file != INVALID_HANDLE_VALUE) return file;
      if (GetLastError() == ERROR_FILE_EXISTS) continue;  // another start made it just now
    }
    fault = lockFileFault(entryKind(kLockFileName));
    return INVALID_HANDLE_VALUE;
  }
  fault = LockFileFault::Link;  // there to make and missing to open: a link that leads nowhere
  return INVALID_HANDLE_VALUE;
}

// What is wrong with the open lock file, if anything: it must be the file of
// the folder, not a link or a folder, so that writing it writes nothing else.
// `readOnly` tells whether it has the read-only attribute: Windows refuses to
// open such a file for writing, Wine lets an administrator (root) do it, so
// the refusal is made here, the same on both.
std::optional<LockFileFault> faultOf(HANDLE file, bool& readOnly) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info)) return LockFileFault::NotWritable;
  readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return LockFileFault::Link;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return LockFileFault::Directory;
  if (!resolvesInPlace(kLockFileName, finalPathOf(file))) return LockFileFault::Link;
  return std::nullopt;
}

// The text is rewritten in place, through the locked handle: the lock belongs
// to this open file, so no other file can be swapped in for it. The file is
// emptied first, so a reader finds either no whole text yet (and waits) or
// the new one.
void writeLockText(HANDLE file, const std::string& text) {
  DWORD written = 0;
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(file))
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

bool tryLock(HANDLE file) {
  OVERLAPPED at{};
  at.Offset = kLockedByte;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

void unlock(HANDLE file) {
  OVERLAPPED at{};
  at.Offset = kLockedByte;
  UnlockFileEx(file, 0, 1, 0, &at);
}

// Whether the holder is a copy on this computer whose process has ended (a
// crash, a kill): the system lets go of its lock once it has closed that
// process's files, which may come a moment after the process ended.
bool endedHere(const LockHolder& holder, const std::string& computer) {
  const int id = atoi(holder.process);
  if (holder.computer != computer || id <= 0) return false;
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

// Takes the lock, or finds out who holds it once the holder has written its
// text. A holder that is just closing leaves a text that names nobody and
// lets go a moment later, and so does one whose process has just ended, so
// the lock is tried again meanwhile.
LockState lockOrFindHolder(HANDLE file, const std::string& computer, std::optional<LockHolder>& holder) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (tryLock(file)) return LockState::Taken;
    if (GetLastError() != ERROR_LOCK_VIOLATION) return LockState::Unavailable;
    std::string text;
    if (tryReadFileStart(kLockFileName, kLockTextMax, text)) holder = parseLockFile(text);
    const bool waiting = !holder || endedHere(*holder, computer);
    if (!waiting || GetTickCount() - start > kTextWaitMs) return LockState::HeldByAnother;
    Sleep(20);
  }
}

// The lock file's path as the user is told of it.
std::string lockFilePath() {
  const std::string directory = currentDirectory();
  return directory.empty() ? std::string(kLockFileName) : joinPath(directory, kLockFileName);
}

// When and where this copy closes the folder.
std::string closedText() {
  const LockHolder me = thisCopy();
  return closedLockFileText(me.computer, me.user, me.started);
}

struct Search {
  const wchar_t* windowClass;
  std::string process;
  HWND found;
};

BOOL CALLBACK findHolderWindow(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<Search*>(param);
  wchar_t name[64];
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (integerText(processId) == search.process && GetClassNameW(window, name, 64) && lstrcmpW(name, search.windowClass) == 0) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

SingleInstance::SingleInstance() {
  const LockHolder me = thisCopy();
  LockState state = LockState::Unusable;
  bool writable = true;
  file_ = openLockFile(GENERIC_READ | GENERIC_WRITE, fault_);
  if (file_ == INVALID_HANDLE_VALUE && fault_ == LockFileFault::NotWritable) {
    // One this copy may only read still tells whether a copy holds it.
    std::optional<LockFileFault> readFault;
    file_ = openLockFile(GENERIC_READ, readFault);
    writable = false;
  }
  if (file_ != INVALID_HANDLE_VALUE) {
    bool readOnly = false;
    fault_ = faultOf(file_, readOnly);
    writable = writable && !readOnly;
    if (!fault_) state = lockOrFindHolder(file_, me.computer, holder_);
  }
  // A lock that a copy without write access takes does not keep another
  // such copy out (Wine places a read lock for it, and read locks do not
  // conflict): that copy may only find who holds the folder.
  if (state == LockState::Taken && !writable) {
    unlock(file_);
    state = LockState::Unusable;
    fault_ = LockFileFault::NotWritable;
  }
  if (state == LockState::Taken) writeLockText(file_, lockFileText(me));
  // Only the holder keeps the file open.
  if (state != LockState::Taken && file_ != INVALID_HANDLE_VALUE) {
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
  }
  decision_ = decideStart(state, holder_, me);
}

// The text says when and where the folder was closed before the lock goes:
// a start that finds the lock still held meanwhile tries it again.
SingleInstance::~SingleInstance() {
  if (file_ == INVALID_HANDLE_VALUE) return;
  writeLockText(file_, closedText());
  CloseHandle(file_);
}

bool SingleInstance::bringHolderToFront(const wchar_t* windowClass) const {
  if (!holder_) return false;
  Search search{windowClass, holder_->process, nullptr};
  const DWORD start = GetTickCount();
  for (;;) {
    EnumWindows(findHolderWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found || GetTickCount() - start > kWindowWaitMs) break;
    Sleep(20);
  }
  if (!search.found) return false;
  if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
  SetForegroundWindow(GetLastActivePopup(search.found));
  return true;
}

void SingleInstance::showFolderInUse() const {
  MessageBoxW(nullptr, toWide(folderInUseMessage(holder_)).c_str(), toWide(kWindowTitle).c_str(),
              MB_OK | MB_ICONWARNING);
}

void SingleInstance::showLockFileFault() const {
  MessageBoxW(nullptr, toWide(lockFileFaultMessage(fault_.value_or(LockFileFault::NotWritable), lockFilePath())).c_str(),
              toWide(kWindowTitle).c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace qiv

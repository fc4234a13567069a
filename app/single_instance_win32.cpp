#include "app/single_instance_win32.h"

#include <string>

#include "base/number_text.h"
#include "base/text_file.h"
#include "platform/prompts.h"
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

HANDLE openLockFile() {
  const std::wstring name = toWide(kLockFileName);
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, kShareMode, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) return file;
  // A lock file that this user may only read still carries the lock.
  return CreateFileW(name.c_str(), GENERIC_READ, kShareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The text is rewritten in place, through the locked handle: the lock belongs
// to this open file, so no other file can be swapped in for it. The file is
// emptied first, so a reader finds either no whole text yet (and waits) or
// the new one. A copy that may not write it leaves the old text.
void writeHolderText(HANDLE file, const std::string& text) {
  DWORD written = 0;
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(file))
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// What the lock file of the copy holding the lock says, once it has written it.
std::optional<LockHolder> readHolder() {
  const DWORD start = GetTickCount();
  for (;;) {
    std::string text;
    if (tryReadFileStart(kLockFileName, kLockTextMax, text))
      if (std::optional<LockHolder> holder = parseLockFile(text)) return holder;
    if (GetTickCount() - start > kTextWaitMs) return std::nullopt;
    Sleep(20);
  }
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
  file_ = openLockFile();
  LockState state = LockState::Unavailable;
  if (file_ != INVALID_HANDLE_VALUE) {
    OVERLAPPED at{};
    at.Offset = kLockedByte;
    if (LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
      state = LockState::Taken;
    else if (GetLastError() == ERROR_LOCK_VIOLATION)
      state = LockState::HeldByAnother;
  }
  if (state == LockState::Taken) writeHolderText(file_, lockFileText(me));
  if (state == LockState::HeldByAnother) holder_ = readHolder();
  // Only the holder keeps the file open.
  if (state != LockState::Taken && file_ != INVALID_HANDLE_VALUE) {
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
  }
  decision_ = decideStart(state, holder_, me);
}

SingleInstance::~SingleInstance() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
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

}  // namespace qiv

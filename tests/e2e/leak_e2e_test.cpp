// No leak in the running program: a logged-in user goes through every screen
// by its menu command, and opens and closes the dialogs of the menu and of the
// screens' buttons, round after round; from the end of the first round on, the program holds as many
// GDI and USER objects as it did then.
//
// With QIV_SCREENSHOTS set to a folder, the first round also leaves a picture
// of every screen there (screen-<menu command>.bmp), to compare builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <winternl.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kLogin = 200, kLogout = 201, kUsers = 202, kProfile = 204, kAbout = 250;
constexpr int kAddProduct = 240, kRemoveProduct = 241, kRestoreBackup = 1030;
constexpr int kLoginList = 700;

// Every menu command that enters a screen; the start screen comes after each
// login and logout.
constexpr int kScreenCommands[] = {210, 214, 212, 215, 213, 270, 271, 272, 273, 274,
                                   221, 224, 225, 231, 232, 233, 238, 239, 252, 1040};
// The dialogs of the menu, closed with their close box.
constexpr int kDialogCommands[] = {kProfile, kUsers, kAbout, kAddProduct, kRemoveProduct, kRestoreBackup};
// The dialogs that buttons open: the screen's menu command, the button.
struct DialogButton {
  int screen, button;
};
constexpr DialogButton kDialogButtons[] = {
    {221, 103},  // BMI: Save raport
    {224, 107},  // WHR: Save raport
    {231, 145},  // composer: Save raport
    {231, 147},  // composer: Save food
    {231, 149},  // composer: Find
    {238, 162},  // burned calories: Save raport
};

constexpr int kRounds = 25;  // 25 x (20 + 6 screens + 2 start screens) = 700 paints, 25 x 13 dialogs

// Closes every open dialog or message box of the program with its close box.
void closeDialogs(Qiv& qiv) {
  for (HWND dialog : qiv.dialogs()) PostMessageW(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a dialog did not close";
}

void logIn(Qiv& qiv) {
  qiv.command(kLogin);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kLoginList, 0);
  e2e::pressDialogButton(login, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog());
}

// GDI objects of another process. Windows counts them (GetGuiResources).
// Wine's GetGuiResources is a stub that fails; there the process's GDI handle
// table, which its PEB points to, is read: its live entries that are not stock
// objects, less Wine's cache of window device contexts, which grows now and
// then as windows paint and keeps what it made for reuse: each of its DCs
// comes with a region and a bitmap, so three objects per DC are taken off.
// A DC the program leaked still changes the figure (one more DC, three off).
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;

  std::uint8_t flags;
  std::uint64_t user;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr size_t kGdiHandleCount = 0x10000;
constexpr size_t kPebGdiHandleTable = 0xF8;  // offset in the 64-bit PEB
constexpr std::uint16_t kStockObject = 0x80;   // in `unique`
constexpr std::uint8_t kDeviceContext = 0x01;  // `type`; 0 is a free entry

int gdiHandleTableCount(HANDLE process) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return -1;
  std::uint64_t table = 0;
  const auto* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
  if (!ReadProcessMemory(process, peb + kPebGdiHandleTable, &table, sizeof table, nullptr) || !table) return -1;
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(GdiHandleEntry), nullptr))
    return -1;
  int live = 0, deviceContexts = 0;
  for (const GdiHandleEntry& entry : entries) {
    if (entry.type == 0 || (entry.unique & kStockObject)) continue;
    ++live;
    if (entry.type == kDeviceContext) ++deviceContexts;
  }
  return live - 3 * deviceContexts;
}

// USER objects: GetGuiResources on Windows; under Wine, where it is a stub,
// the windows of the process (top-level ones and all their descendants).
int windowCount(DWORD processId) {
  struct Count {
    DWORD processId;
    int windows;
  } count{processId, 0};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& c = *reinterpret_cast<Count*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != c.processId) return TRUE;
        ++c.windows;
        EnumChildWindows(
            window, [](HWND, LPARAM p) -> BOOL { return ++*reinterpret_cast<int*>(p), TRUE; },
            reinterpret_cast<LPARAM>(&c.windows));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count.windows;
}

struct GuiObjects {
  int gdi = -1, user = -1;
  bool operator==(const GuiObjects& o) const { return gdi == o.gdi && user == o.user; }
};

std::ostream& operator<<(std::ostream& out, const GuiObjects& o) {
  return out << o.gdi << " GDI, " << o.user << " USER objects";
}

GuiObjects guiObjects(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  GuiObjects objects;
  if (!process) return objects;
  SetLastError(ERROR_SUCCESS);
  const DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS);
  const bool counted = gdi != 0 || GetLastError() == ERROR_SUCCESS;
  objects.gdi = counted ? static_cast<int>(gdi) : gdiHandleTableCount(process);
  objects.user = counted ? static_cast<int>(GetGuiResources(process, GR_USEROBJECTS)) : windowCount(processId);
  CloseHandle(process);
  return objects;
}

// The counts once the program has settled: a count taken while it still
// finishes some drawing also counts what that drawing holds for a moment, so
// the least of a few counts, each after the program has gone idle. A leak
// shows in every one of them.
GuiObjects settledObjects(const Qiv& qiv) {
  GuiObjects least = guiObjects(qiv.processId());
  for (int i = 0; i < 5; ++i) {
    qiv.sync();
    const GuiObjects now = guiObjects(qiv.processId());
    least.gdi = std::min(least.gdi, now.gdi);
    least.user = std::min(least.user, now.user);
  }
  return least;
}

TEST(Leak, EveryScreenAndDialogRoundAfterRoundKeepsTheGdiAndUserObjectCounts) {
  Qiv qiv(e2e::userWithHistory());
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::screenshot(window, "screen-start", e2e::Shot::ClientArea);

  GuiObjects afterFirstRound;
  int paints = 0, dialogs = 0;
  for (int round = 0; round < kRounds; ++round) {
    logIn(qiv);
    ++dialogs, ++paints;  // the login dialog, the start screen
    for (int command : kScreenCommands) {
      qiv.command(command);
      closeDialogs(qiv);  // a screen that has nothing to show says so in a message box
      ++paints;
      if (round == 0) e2e::screenshot(window, "screen-" + std::to_string(command), e2e::Shot::ClientArea);
    }
    for (int command : kDialogCommands) {
      qiv.command(command);
      ASSERT_TRUE(qiv.waitForDialog()) << "menu command " << command << " opened no dialog";
      closeDialogs(qiv);
      ++dialogs;
    }
    for (const DialogButton& opener : kDialogButtons) {
      qiv.command(opener.screen);
      closeDialogs(qiv);
      e2e::clickButton(window, opener.button);
      ASSERT_TRUE(qiv.waitForDialog()) << "button " << opener.button << " opened no dialog";
      closeDialogs(qiv);
      ++paints, ++dialogs;
    }
    qiv.command(kLogout);
    ASSERT_TRUE(qiv.waitForDialog());  // the goodbye
    closeDialogs(qiv);
    ++paints;  // the start screen again
    if (HasFatalFailure()) return;
    const GuiObjects now = settledObjects(qiv);
    ASSERT_GT(now.gdi, 0) << "cannot count the GDI objects of qiv.exe";
    ASSERT_GT(now.user, 0) << "cannot count the USER objects of qiv.exe";
    if (round == 0)
      afterFirstRound = now;
    else
      ASSERT_EQ(now, afterFirstRound) << "after round " << round + 1;
  }
  EXPECT_GE(paints, 500);
  EXPECT_GE(dialogs, 50);
  std::printf("after %d paints and %d dialogs: %d GDI objects, %d USER objects, as after the first round\n", paints,
              dialogs, afterFirstRound.gdi, afterFirstRound.user);
}

}  // namespace

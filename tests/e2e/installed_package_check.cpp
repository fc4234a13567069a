// Checks what the Windows installer did (scripts/test-package installs the
// package silently in a throw-away Wine prefix and runs this): the Start-menu
// shortcut, the Add/Remove Programs entry, the installed program started the
// way the shortcut starts it, which keeps its users in the data folder and
// writes nothing into Program Files, and the silent uninstaller, which refuses
// while the program runs, then removes the program and leaves the data.
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "qiv_driver.h"

namespace {

const std::wstring kProduct = L"QIV calorie counter";
// Built from `kProduct`, so it must stay below it: objects in one source file are initialized in
// the order they are written.
const std::wstring kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + kProduct;

constexpr int kAddRemoveUsers = 202, kNameEdit = 701, kAdd = 702;

// Returns an empty string when Windows cannot resolve the folder, so a path built on it then
// starts at the backslash. The buffer is allocated by the shell and is freed on success and
// failure alike.
std::wstring knownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

bool isDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so without the first
  // test a missing path would pass as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// True for a file or a folder; the test uses it for both.
bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Ignores case, as Windows paths do; the shortcut and the registry may spell a path differently.
bool sameText(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

// Names directly inside `dir`, files and folders alike, without descending. A folder that cannot
// be listed gives an empty set, the same as an empty one. Being a set, the result compares equal
// whatever order the file system reports.
std::set<std::wstring> directoryEntries(const std::wstring& dir) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..") names.insert(found.cFileName);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return names;
}

struct Shortcut {
  std::wstring target, workingFolder;
};

// The shortcut's target and working folder, read the way Explorer reads them.
std::optional<Shortcut> readShortcut(const std::wstring& path) {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))))
    return std::nullopt;
  // Stays empty unless loading and both reads succeed, so a caller never sees a half-filled
  // shortcut.
  std::optional<Shortcut> shortcut;
  IPersistFile* file = nullptr;
  // The same shell object loads the .lnk through IPersistFile and answers questions about it
  // through IShellLinkW; each interface holds its own reference and needs its own Release.
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {};
    if (SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
        SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
        SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)))
      shortcut = Shortcut{target, folder};
    file->Release();
  }
  link->Release();
  return shortcut;
}

// Reads from the 64-bit registry view whatever the bitness of this test. A missing value, one that
// is not REG_SZ and one too long for the buffer all come back as an empty string.
std::wstring registryText(const std::wstring& key, const wchar_t* name) {
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value,
                   &size) != ERROR_SUCCESS)
    return L"";
  return value;
}

bool registryKeyExists(const std::wstring& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
    return false;
  RegCloseKey(opened);
  return true;
}

// "major.minor.patch" of the program's version resource.
std::wstring fileVersion(const std::wstring& exe) {
  DWORD ignored = 0;
  // The size is 0 when the file has no version resource, which leaves the block empty and the
  // result an empty string.
  std::string block(GetFileVersionInfoSizeW(exe.c_str(), &ignored), '\0');
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (block.empty() || !GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) ||
      !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &length))
    return L"";
  // Each half of the version packs two 16-bit numbers: 0x00020005 and 0x00010000 give "2.5.1". The
  // lowest word, the fourth number, is left out.
  return std::to_wstring(HIWORD(info->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(info->dwFileVersionMS)) +
         L"." + std::to_wstring(HIWORD(info->dwFileVersionLS));
}

// Adds a user through the program's Add/Remove dialog.
void addUser(const e2e::Program& program, HWND window, const std::wstring& name) {
  // Sent without waiting for the handler, so this thread is free to drive the dialog while the
  // program is still inside the command.
  ASSERT_TRUE(SendNotifyMessageW(window, WM_COMMAND, kAddRemoveUsers, 0));
  HWND users = program.waitForDialog(L"ADD/REMOVE USER");
  ASSERT_TRUE(users) << "no ADD/REMOVE USER dialog";
  e2e::setControlText(users, kNameEdit, name);
  e2e::clickButton(users, kAdd);
  e2e::pressDialogButton(users, IDOK);
  EXPECT_TRUE(e2e::waitDestroyed(users));
}

class InstalledPackage : public testing::Test {
 protected:
  // `readShortcut` creates a COM object, so COM must be running on the test's thread first.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
  void TearDown() override { CoUninitialize(); }

  const std::wstring programFolder = knownFolder(FOLDERID_ProgramFiles) + L"\\" + kProduct;
  const std::wstring dataFolder = knownFolder(FOLDERID_RoamingAppData) + L"\\" + kProduct;
  const std::wstring shortcutPath = knownFolder(FOLDERID_Programs) + L"\\" + kProduct + L".lnk";
};

TEST_F(InstalledPackage, ShortcutStartsTheProgramInTheDataFolderAndTheUninstallerKeepsTheData) {
  // The complete content expected: a missing file fails the comparison and so does an extra one.
  // It is compared again after the refused uninstall and after the program has run.
  const std::set<std::wstring> installed{L"LICENSE.txt", L"README.txt", L"qiv.exe", L"uninstall.exe"};
  ASSERT_EQ(directoryEntries(programFolder), installed);
  const std::wstring exe = programFolder + L"\\qiv.exe";

  const std::optional<Shortcut> shortcut = readShortcut(shortcutPath);
  ASSERT_TRUE(shortcut) << "cannot read the Start-menu shortcut";
  EXPECT_TRUE(sameText(shortcut->target, exe)) << testing::PrintToString(shortcut->target);
  EXPECT_TRUE(sameText(shortcut->workingFolder, dataFolder)) << testing::PrintToString(shortcut->workingFolder);
  ASSERT_TRUE(isDirectory(dataFolder)) << "the installer made no data folder";

  EXPECT_EQ(registryText(kUninstallKey, L"DisplayName"), kProduct);
  EXPECT_EQ(registryText(kUninstallKey, L"DisplayVersion"), fileVersion(exe));
  // Without this, a missing registry value and a missing version resource would both be empty and
  // count as equal above.
  EXPECT_FALSE(fileVersion(exe).empty());
  // The path contains spaces, so the registered command has to be in quotes.
  EXPECT_TRUE(sameText(registryText(kUninstallKey, L"UninstallString"), L"\"" + programFolder + L"\\uninstall.exe\""));

  {
    // Started from what the shortcut really holds rather than from the expected paths, so the
    // files found later show where a user's data would go.
    e2e::Program qiv(shortcut->target, shortcut->workingFolder);
    HWND window = qiv.waitForMainWindow();
    ASSERT_TRUE(window) << "the installed program shows no window";
    addUser(qiv, window, L"anna");

    // While it runs, the uninstaller refuses and changes nothing.
    e2e::Program refused(programFolder + L"\\uninstall.exe", knownFolder(FOLDERID_ProgramFiles), L"/S");
    EXPECT_TRUE(refused.waitForAllToEnd()) << "the uninstaller does not end";
    EXPECT_EQ(directoryEntries(programFolder), installed) << "the uninstaller removed files of the running program";
    EXPECT_TRUE(exists(shortcutPath));

    // Posted, not sent, so the wait for the exit code below does the waiting.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(qiv.waitForExit(), std::optional<DWORD>(0));
  }
  EXPECT_EQ(e2e::readFile(dataFolder + L"\\users.ASC"), std::string("anna"));
  EXPECT_TRUE(isDirectory(dataFolder + L"\\anna"));
  // Checked after the exit, so that files written while closing count too.
  EXPECT_EQ(directoryEntries(programFolder), installed) << "the program wrote into its own folder";

  // The uninstaller runs a copy of itself from the temporary folder and ends;
  // the copy, in the same job, removes the program.
  e2e::Program uninstall(programFolder + L"\\uninstall.exe", knownFolder(FOLDERID_ProgramFiles), L"/S");
  EXPECT_EQ(uninstall.waitForExit(), std::optional<DWORD>(0));
  // The exit code above belongs to the first process only. The removal checks mean something only
  // once the copy has ended too, so a failure here stops the test.
  ASSERT_TRUE(uninstall.waitForAllToEnd()) << "the uninstaller does not end";
  EXPECT_FALSE(exists(programFolder)) << "the program folder stays";
  EXPECT_FALSE(exists(shortcutPath)) << "the shortcut stays";
  EXPECT_FALSE(registryKeyExists(kUninstallKey)) << "the Add/Remove Programs entry stays";
  // The same content as before the uninstall: user data outlives the program.
  EXPECT_EQ(e2e::readFile(dataFolder + L"\\users.ASC"), std::string("anna"));
  EXPECT_TRUE(isDirectory(dataFolder + L"\\anna"));
}

}  // namespace

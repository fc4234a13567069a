// The folder's lock file qiv.lock as the program finds and leaves it: one it
// may not write, a folder or a link in its place refuses the start with a
// message that names the file, and changes nothing (a copy that only read it
// would run unguarded beside another such copy, and writing through a link
// overwrites what it leads to); a normal close leaves a text saying when and
// where the folder was closed; a copy that is just closing lets a start wait
// for it rather than refuse.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "qiv_driver.h"

namespace {

using e2e::Program;
using e2e::Qiv;
using e2e::TempDir;

const Qiv::Files kFiles = {
    {L"users.ASC", "anna"},
    {L"anna\\bilans.ASC", "1.2.2009\r\n1500.\r\n50.\r\n40.\r\n200."},
};

// Today as the program writes dates: "5.2.2009".
std::wstring today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return std::to_wstring(now.wDay) + L"." + std::to_wstring(now.wMonth) + L"." + std::to_wstring(now.wYear);
}

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The message of a start refused for the lock file at `path`.
std::wstring lockFileMessage(const std::wstring& path, const std::wstring& what, const std::wstring& toDo) {
  return L"The lock file " + path + L" " + what +
         L".\n\nQIV calorie counter writes into it which computer has this data folder open, so that two "
         L"computers never work in the folder at once.\n\nClose the program on every computer that uses this "
         L"folder, " +
         toDo + L", then start the program again.";
}

const std::wstring kNotWritable =
    L"cannot be written: it is read-only, it belongs to another Windows account, or its folder cannot be written";
const std::wstring kMakeWritable =
    L"make the file and its folder writable for you (clear \"Read-only\" in the file's Properties) or delete the "
    L"file";

// Runs the Unix command and waits until `done`.
void onTheUnixSide(const std::string& command, const std::function<bool()>& done) {
  e2e::startUnixCommand(command);
  ASSERT_TRUE(e2e::pollUntil(e2e::kTimeoutMs, done)) << command << " did not take effect";
}

std::string unixWord(const std::wstring& path) { return e2e::shellWord(e2e::unixPath(path)); }

bool isReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// The start in `folder` shows `message` in a box of its own, no main window,
// and ends when it is answered.
void expectRefusal(const std::wstring& folder, const std::wstring& message) {
  Program start(e2e::qivUnderTest(), folder);
  HWND box = start.waitForDialog(L"");
  ASSERT_TRUE(box) << "the start did not refuse";
  EXPECT_EQ(e2e::windowText(box), L"QIV calorie counter");
  EXPECT_EQ(e2e::messageBoxText(box), message);
  EXPECT_FALSE(start.waitForMainWindow(0)) << "the program runs beside its refusal";
  e2e::pressDialogButton(box, IDOK);
  EXPECT_EQ(start.waitForExit(), std::optional<DWORD>(0));
}

TEST(LockFile, OneThatCannotBeWrittenAFolderOrALinkRefusesTheStartNamingItAndChangesNothing) {
  const std::string text = "QIV calorie counter has this folder open:\r\ncomputer: OFFICE\r\nuser: piotr\r\n"
                           "started: 5.2.2009 14:03\r\nprocess: 8\r\n";
  const struct Case {
    const char* name;
    // Puts the lock file in place in the folder; `outside` is a folder beside it.
    std::function<void(const TempDir& folder, const TempDir& outside)> make;
    std::wstring what, toDo;
  } cases[] = {
      {"read-only attribute",
       [&](const TempDir& folder, const TempDir&) {
         ASSERT_TRUE(e2e::writeFile(folder.file(e2e::kLockFile), text));
         ASSERT_TRUE(SetFileAttributesW(folder.file(e2e::kLockFile).c_str(), FILE_ATTRIBUTE_READONLY));
       },
       kNotWritable, kMakeWritable},
      {"chmod 444, an empty file",
       [&](const TempDir& folder, const TempDir&) {
         ASSERT_TRUE(e2e::writeFile(folder.file(e2e::kLockFile), ""));
         onTheUnixSide("chmod 444 " + unixWord(folder.file(e2e::kLockFile)),
                       [&] { return isReadOnly(folder.file(e2e::kLockFile)); });
       },
       kNotWritable, kMakeWritable},
      {"a folder",
       [&](const TempDir& folder, const TempDir&) {
         ASSERT_TRUE(CreateDirectoryW(folder.file(e2e::kLockFile).c_str(), nullptr));
         ASSERT_TRUE(e2e::writeFile(folder.file(L"qiv.lock\\mine.txt"), "kept"));
       },
       L"is a folder", L"move or rename that folder"},
      {"a link to a file outside",
       [&](const TempDir& folder, const TempDir& outside) {
         ASSERT_TRUE(e2e::writeFile(outside.file(L"victim.txt"), "precious\r\n"));
         onTheUnixSide("ln -s " + unixWord(outside.file(L"victim.txt")) + " " + unixWord(folder.file(e2e::kLockFile)),
                       [&] { return GetFileAttributesW(folder.file(e2e::kLockFile).c_str()) != INVALID_FILE_ATTRIBUTES; });
       },
       L"is a link to another place", L"delete the link (what it leads to stays as it is)"},
      {"a link to a read-only file outside",
       [&](const TempDir& folder, const TempDir& outside) {
         ASSERT_TRUE(e2e::writeFile(outside.file(L"victim.txt"), text));
         ASSERT_TRUE(SetFileAttributesW(outside.file(L"victim.txt").c_str(), FILE_ATTRIBUTE_READONLY));
         onTheUnixSide("ln -s " + unixWord(outside.file(L"victim.txt")) + " " + unixWord(folder.file(e2e::kLockFile)),
                       [&] { return GetFileAttributesW(folder.file(e2e::kLockFile).c_str()) != INVALID_FILE_ATTRIBUTES; });
       },
       L"is a link to another place", L"delete the link (what it leads to stays as it is)"},
      {"a link that leads nowhere",
       [&](const TempDir& folder, const TempDir& outside) {
         onTheUnixSide("ln -s " + unixWord(outside.file(L"missing.txt")) + " " +
                           unixWord(folder.file(e2e::kLockFile)) + " && touch " + unixWord(folder.file(L"linked")),
                       [&] { return GetFileAttributesW(folder.file(L"linked").c_str()) != INVALID_FILE_ATTRIBUTES; });
       },
       L"is a link to another place", L"delete the link (what it leads to stays as it is)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir outside;
    const TempDir folder;
    for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(e2e::writeFile(folder.file(name), bytes));
    ASSERT_NO_FATAL_FAILURE(c.make(folder, outside));
    const auto before = e2e::filesUnder(folder.path());
    const auto outsideBefore = e2e::filesUnder(outside.path());

    expectRefusal(folder.path(), lockFileMessage(folder.file(e2e::kLockFile), c.what, c.toDo));
    // Twice: the refusal left nothing that lets the next start through.
    expectRefusal(folder.path(), lockFileMessage(folder.file(e2e::kLockFile), c.what, c.toDo));

    EXPECT_EQ(e2e::filesUnder(folder.path()), before) << "the refused start changed a file";
    EXPECT_EQ(e2e::filesUnder(outside.path()), outsideBefore) << "the refused start wrote where the link leads";
    SetFileAttributesW(outside.file(L"victim.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

// The start after one that was refused for a read-only lock file, once the
// file may be written again: the program runs as ever.
TEST(LockFile, OnceTheLockFileMayBeWrittenAgainTheProgramStarts) {
  const TempDir folder;
  for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(e2e::writeFile(folder.file(name), bytes));
  ASSERT_TRUE(e2e::writeFile(folder.file(e2e::kLockFile), ""));
  ASSERT_TRUE(SetFileAttributesW(folder.file(e2e::kLockFile).c_str(), FILE_ATTRIBUTE_READONLY));
  expectRefusal(folder.path(), lockFileMessage(folder.file(e2e::kLockFile), kNotWritable, kMakeWritable));

  ASSERT_TRUE(SetFileAttributesW(folder.file(e2e::kLockFile).c_str(), FILE_ATTRIBUTE_NORMAL));
  Program start(e2e::qivUnderTest(), folder.path());
  EXPECT_TRUE(start.waitForMainWindow());
  EXPECT_FALSE(start.waitForDialog(L"", 0));
  const std::string text = e2e::readFile(folder.file(e2e::kLockFile)).value_or("");
  EXPECT_NE(text.find("\r\ncomputer: " + narrow(e2e::computerName()) + "\r\n"), std::string::npos) << text;
}

// A copy that is running when its lock file turns read-only (another account
// took the folder's rights, a share turned read-only) still holds it: a second
// start on this computer hands over to its window, and it closes as ever.
TEST(LockFile, ASecondStartHandsOverToTheRunningCopyWhenTheLockFileHasTurnedReadOnly) {
  Qiv first(kFiles);
  ASSERT_TRUE(first.window());
  const std::wstring lockFile = first.workingDir().file(e2e::kLockFile);
  ASSERT_TRUE(SetFileAttributesW(lockFile.c_str(), FILE_ATTRIBUTE_READONLY));
  const auto before = e2e::filesUnder(first.workingDir().path());

  Program second(e2e::qivUnderTest(), first.workingDir().path());
  EXPECT_EQ(second.waitForExit(), std::optional<DWORD>(0)) << "the second copy still runs";
  EXPECT_FALSE(e2e::waitForDialogOf(second.processId(), L"", 0)) << "the second start said something";
  EXPECT_EQ(e2e::filesUnder(first.workingDir().path()), before);
  EXPECT_FALSE(first.waitForExit(0));

  PostMessageW(first.window(), WM_CLOSE, 0, 0);
  ASSERT_EQ(first.waitForExit(), std::optional<DWORD>(0));
  const std::string text = e2e::readFile(lockFile).value_or("");
  EXPECT_EQ(text.rfind("QIV calorie counter does not have this folder open. It was last closed:\r\n", 0), 0u) << text;
  SetFileAttributesW(lockFile.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(LockFile, ANormalCloseLeavesATextSayingWhenAndWhereTheFolderWasClosed) {
  const TempDir folder;
  for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(e2e::writeFile(folder.file(name), bytes));
  const std::string computer = narrow(e2e::computerName()), user = narrow(e2e::userName());
  {
    Qiv first(TempDir::Existing{folder.path()});
    ASSERT_TRUE(first.window());
    const std::string open = e2e::readFile(folder.file(e2e::kLockFile)).value_or("");
    EXPECT_EQ(open.rfind("QIV calorie counter has this folder open:\r\ncomputer: " + computer + "\r\nuser: " + user +
                             "\r\nstarted: " + narrow(today()) + " ",
                         0),
              0u)
        << open;
    PostMessageW(first.window(), WM_CLOSE, 0, 0);
    ASSERT_EQ(first.waitForExit(), std::optional<DWORD>(0));
  }
  const std::string closed = e2e::readFile(folder.file(e2e::kLockFile)).value_or("");
  const std::string head = "QIV calorie counter does not have this folder open. It was last closed:\r\ncomputer: " +
                           computer + "\r\nuser: " + user + "\r\nclosed: " + narrow(today()) + " ";
  ASSERT_EQ(closed.substr(0, head.size()), head);
  // The time in hours and minutes, and nothing else after it.
  const std::string time = closed.substr(head.size());
  EXPECT_TRUE(time.size() >= 6 && time.size() <= 7 && time.substr(time.size() - 2) == "\r\n" &&
              time[time.size() - 5] == ':')
      << closed;
  EXPECT_EQ(closed.find("process: "), std::string::npos) << closed;

  // The next start takes the folder without a word and says so in the file.
  Qiv again(TempDir::Existing{folder.path()});
  ASSERT_TRUE(again.window());
  EXPECT_FALSE(again.waitForDialog(L"", 0));
  const std::string open = e2e::readFile(folder.file(e2e::kLockFile)).value_or("");
  EXPECT_EQ(open.rfind("QIV calorie counter has this folder open:\r\n", 0), 0u) << open;
}

// A start that finds the lock held by a copy that has just written its
// closing text (and so names nobody) waits for that copy to let go and then
// runs, rather than refusing for a copy that is gone a moment later. The test
// is that copy: the byte every copy locks, the closing text before it.
TEST(LockFile, AStartWhileTheCopyThereIsClosingWaitsForItAndRuns) {
  const TempDir folder;
  for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(e2e::writeFile(folder.file(name), bytes));
  const std::string text = "QIV calorie counter does not have this folder open. It was last closed:\r\n"
                           "computer: OFFICE\r\nuser: piotr\r\nclosed: 5.2.2009 18:30\r\n";
  e2e::HeldLock closing = e2e::holdLockFile(folder.path(), text);
  ASSERT_TRUE(closing);

  Program start(e2e::qivUnderTest(), folder.path());
  Sleep(500);
  closing.reset();  // the copy there has ended

  EXPECT_TRUE(start.waitForMainWindow()) << "the start did not wait for the closing copy";
  EXPECT_FALSE(e2e::waitForDialogOf(start.processId(), L"", 0)) << "the start refused";
}

// A copy on this computer that was killed or crashed: its process has ended,
// but the system lets go of its lock a moment later. A start meanwhile waits
// for the lock and runs, rather than handing over to a copy that is gone.
TEST(LockFile, AStartRightAfterACopyHereEndedWaitsForItsLockAndRuns) {
  const TempDir folder;
  for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(e2e::writeFile(folder.file(name), bytes));
  // A process of this computer that has ended.
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION ended{};
  std::wstring command = L"cmd.exe /c exit 0";
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                             &startup, &ended));
  ASSERT_EQ(WaitForSingleObject(ended.hProcess, e2e::kTimeoutMs), WAIT_OBJECT_0);
  CloseHandle(ended.hThread);
  CloseHandle(ended.hProcess);

  const std::wstring computer = e2e::computerName(), user = e2e::userName();
  const std::string text = "QIV calorie counter has this folder open:\r\ncomputer: " +
                           std::string(computer.begin(), computer.end()) + "\r\nuser: " +
                           std::string(user.begin(), user.end()) + "\r\nstarted: 5.2.2009 14:03\r\nprocess: " +
                           std::to_string(ended.dwProcessId) + "\r\n";
  e2e::HeldLock stillHeld = e2e::holdLockFile(folder.path(), text);
  ASSERT_TRUE(stillHeld);

  Program start(e2e::qivUnderTest(), folder.path());
  Sleep(500);
  stillHeld.reset();  // the system has closed the ended copy's files

  EXPECT_TRUE(start.waitForMainWindow()) << "the start did not wait for the ended copy's lock";
  EXPECT_FALSE(e2e::waitForDialogOf(start.processId(), L"", 0)) << "the start refused";
}

}  // namespace

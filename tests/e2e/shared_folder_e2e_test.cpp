// A data folder shared by two computers (a network share): while a copy of
// the program works in it on one computer, a start on the other says who has
// the folder open and ends without touching a file; once that copy has
// closed, or crashed, the folder is free for the other computer. The other
// computer is a Wine prefix with a wineserver of its own (second_computer.h).
#include <gtest/gtest.h>

#include <string>

#include "qiv_driver.h"
#include "second_computer.h"

namespace {

using e2e::CopyThere;
using e2e::Program;
using e2e::Qiv;
using e2e::SecondComputer;

const Qiv::Files kFiles = {
    {L"users.ASC", "anna"},
    {L"data.txt", "fruits;fresh;red plums;100;46;0.7;0.3;11.4;\r\n"},
    {L"anna\\bilans.ASC", "1.2.2009\r\n1500.\r\n50.\r\n40.\r\n200."},
};

// The value of the lock file's line "key: value" in the folder, or nothing.
std::optional<std::wstring> lockFileLine(const std::wstring& folder, const std::string& key) {
  const std::string text = e2e::readFile(folder + L"\\" + e2e::kLockFile).value_or("");
  const std::size_t start = text.find("\r\n" + key + ": ");
  if (start == std::string::npos) return std::nullopt;
  const std::size_t value = start + key.size() + 4;
  const std::string line = text.substr(value, text.find("\r\n", value) - value);
  return std::wstring(line.begin(), line.end());
}

// A refusal's message box: the caption, a line, the text.
std::wstring refusal(const std::wstring& computer, const std::wstring& user, const std::wstring& started) {
  return L"QIV calorie counter\n" + e2e::folderInUseText(computer, user, started);
}

// Today as the program writes dates: "5.2.2009".
std::wstring today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return std::to_wstring(now.wDay) + L"." + std::to_wstring(now.wMonth) + L"." + std::to_wstring(now.wYear);
}

TEST(SharedFolder, AStartOnTheOtherComputerSaysWhoHasTheFolderAndTouchesNoFile) {
  const SecondComputer second;
  ASSERT_NE(second.name(), e2e::computerName()) << "the two prefixes must be two computers";
  Qiv first(kFiles, second.sharedFolders());
  ASSERT_TRUE(first.window());
  const std::wstring folder = first.workingDir().path();
  const std::optional<std::wstring> started = lockFileLine(folder, "started");
  ASSERT_TRUE(started) << "the running copy's lock file names no start";
  EXPECT_EQ(started->rfind(today() + L" ", 0), 0u) << *started;
  const auto before = e2e::filesUnder(folder);

  {
    CopyThere there(second, folder);
    const std::optional<std::wstring> message = there.waitFor(L"message");
    ASSERT_TRUE(message) << there.log();
    EXPECT_EQ(*message, refusal(e2e::computerName(), e2e::userName(), *started));
    EXPECT_EQ(there.waitFor(L"exit"), L"0") << there.log();
  }
  EXPECT_EQ(e2e::filesUnder(folder), before) << "the refused start changed a file";

  // The first copy goes on as before.
  EXPECT_FALSE(first.waitForExit(0));
  e2e::addUser(first, L"piotr");
  EXPECT_EQ(first.file(L"users.ASC"), std::string("anna\r\npiotr"));
}

TEST(SharedFolder, TheFolderIsFreeForTheOtherComputerOnceItsCopyHasClosed) {
  const SecondComputer second;
  Qiv first(kFiles, second.sharedFolders());
  ASSERT_TRUE(first.window());
  const std::wstring folder = first.workingDir().path();
  PostMessageW(first.window(), WM_CLOSE, 0, 0);
  ASSERT_EQ(first.waitForExit(), std::optional<DWORD>(0));

  CopyThere there(second, folder);
  ASSERT_TRUE(there.waitFor(L"window")) << "the folder stays taken after its copy has closed\n" << there.log();
  EXPECT_EQ(lockFileLine(folder, "computer"), second.name());
  EXPECT_EQ(lockFileLine(folder, "user"), second.user());

  // Now this computer is the other one.
  {
    Program here(e2e::qivUnderTest(), folder);
    HWND box = here.waitForDialog(L"");
    ASSERT_TRUE(box) << "a start here beside the copy there did not refuse";
    EXPECT_EQ(e2e::windowText(box) + L"\n" + e2e::messageBoxText(box),
              refusal(second.name(), second.user(), lockFileLine(folder, "started").value_or(L"?")));
    e2e::pressDialogButton(box, IDOK);
    EXPECT_EQ(here.waitForExit(), std::optional<DWORD>(0));
  }

  there.close();
  EXPECT_EQ(there.waitFor(L"exit"), L"0") << there.log();
}

TEST(SharedFolder, ALockFileLeftByACrashOnTheOtherComputerIsTakenOverSilently) {
  const SecondComputer second;
  const e2e::TempDir folder(second.sharedFolders());
  for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(e2e::writeFile(folder.file(name), bytes));
  {
    CopyThere there(second, folder.path());
    ASSERT_TRUE(there.waitFor(L"window")) << there.log();
    there.kill();
    ASSERT_EQ(there.waitFor(L"exit"), L"killed") << there.log();
  }
  ASSERT_EQ(lockFileLine(folder.path(), "computer"), second.name()) << "the crash left no lock file";

  Program here(e2e::qivUnderTest(), folder.path());
  EXPECT_TRUE(here.waitForMainWindow()) << "a lock file left by a crash keeps the folder taken";
  EXPECT_TRUE(here.waitForDialog(L"", 0) == nullptr);
  EXPECT_EQ(lockFileLine(folder.path(), "computer"), e2e::computerName());
  EXPECT_EQ(lockFileLine(folder.path(), "user"), e2e::userName());
}

}  // namespace

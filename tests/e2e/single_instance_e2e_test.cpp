// One running copy per working directory: a second start in the same folder,
// however it is spelt or reached (another drive letter, a symbolic link),
// brings the running window to the front and ends; a copy in another folder
// runs beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwctype>
#include <memory>
#include <string>
#include <utility>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

// Long enough for Wine to start and end a process on a busy machine; a copy
// that stays never ends.
constexpr DWORD kHandOverMs = e2e::kTimeoutMs;

std::wstring upperCase(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
  return text;
}

// Waits for the program to end, watching the foreground window meanwhile and
// for a moment after (the running copy activates itself when it gets to the
// request; other tests' windows may take the front a moment later): its exit
// code, or nothing at the timeout, and whether `window` came to the front.
std::optional<DWORD> waitForExitWatching(e2e::Program& program, HWND window, bool& cameToFront) {
  cameToFront = false;
  std::optional<DWORD> code;
  const double end = e2e::nowMs() + kHandOverMs;
  double watchEnd = 0;
  for (;;) {
    cameToFront = cameToFront || GetForegroundWindow() == window;
    if (!code) {
      code = program.waitForExit(1);
      if (code) watchEnd = e2e::nowMs() + 2000;
      else if (e2e::nowMs() > end) return code;
    } else if (cameToFront || e2e::nowMs() > watchEnd) {
      return code;
    } else {
      Sleep(1);
    }
  }
}

// Another way to a folder for the length of a test, made on the Unix side:
// `link` (a Unix path) becomes a link to the folder, and `path` reaches the
// folder through it.
class OtherWay {
 public:
  OtherWay(const std::wstring& folder, std::string link, std::wstring path)
      : link_(std::move(link)), path_(std::move(path)) {
    e2e::startUnixCommand("ln -s " + e2e::shellWord(e2e::unixPath(folder)) + " " + e2e::shellWord(link_));
    EXPECT_TRUE(e2e::pollUntil(kHandOverMs, [&] {
      return GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES;
    })) << "the link did not come";
  }
  ~OtherWay() {
    e2e::startUnixCommand("rm -f " + e2e::shellWord(link_));
    e2e::pollUntil(kHandOverMs, [&] { return GetFileAttributesW(path_.c_str()) == INVALID_FILE_ATTRIBUTES; });
  }
  OtherWay(const OtherWay&) = delete;
  OtherWay& operator=(const OtherWay&) = delete;

  const std::wstring& path() const { return path_; }

 private:
  std::string link_;
  std::wstring path_;
};

// A drive letter no drive has yet: Wine's drives are the links in the
// prefix's dosdevices folder.
OtherWay otherDriveLetter(const std::wstring& folder) {
  wchar_t letter = L'q';
  while (letter < L'y' && (GetLogicalDrives() & (1u << (letter - L'a')))) ++letter;
  const char* prefix = std::getenv("WINEPREFIX");
  return OtherWay(folder, std::string(prefix ? prefix : "") + "/dosdevices/" + static_cast<char>(letter) + ":",
                  std::wstring(1, static_cast<wchar_t>(std::towupper(letter))) + L":\\");
}

TEST(SingleInstance, ASecondStartInTheSameFolderBringsTheRunningWindowToTheFrontAndEnds) {
  Qiv first;
  ASSERT_TRUE(first.window());
  Qiv other;  // another folder: runs beside the first
  ASSERT_TRUE(other.window());
  EXPECT_FALSE(first.waitForExit(0));

  const std::wstring folder = first.workingDir().path();
  const OtherWay drive = otherDriveLetter(folder);
  const e2e::TempDir links;
  const OtherWay link(folder, e2e::unixPath(links.path()) + "/folder", links.file(L"folder"));
  // The running window behind another one, or minimised.
  const struct {
    std::wstring spelling;
    bool minimised;
  } starts[] = {{folder, false}, {upperCase(folder), true}, {folder + L"\\", false},
                {drive.path(), false}, {link.path(), true}};
  for (const auto& [spelling, minimised] : starts) {
    SCOPED_TRACE(testing::PrintToString(spelling));
    // On the shared test display other tests' windows take the front at any
    // moment, now and then just as the running window gets it: a few starts.
    bool cameToFront = false;
    for (int attempt = 0; attempt < 3 && !cameToFront; ++attempt) {
      if (minimised) ShowWindow(first.window(), SW_MINIMIZE);
      SetForegroundWindow(other.window());
      e2e::waitIdle(other.window());
      ASSERT_TRUE(e2e::waitIdle(first.window()));
      ASSERT_EQ(IsIconic(first.window()) != 0, minimised);
      ASSERT_NE(GetForegroundWindow(), first.window());

      e2e::Program second(e2e::qivUnderTest(), spelling);
      const std::optional<DWORD> exitCode = waitForExitWatching(second, first.window(), cameToFront);
      ASSERT_TRUE(exitCode) << "the second copy still runs";
      EXPECT_EQ(*exitCode, 0u);
      first.sync();
      EXPECT_FALSE(IsIconic(first.window())) << "the running window stays minimised";
      EXPECT_TRUE(IsWindowVisible(first.window()));
    }
    EXPECT_TRUE(cameToFront) << "the running window did not come to the front";
  }
  EXPECT_FALSE(other.waitForExit(0));

  // The first copy goes on as before.
  e2e::addUser(first, L"anna");
  EXPECT_EQ(first.file(L"users.ASC"), std::string("anna"));
}

TEST(SingleInstance, TheFolderIsFreeAgainOnceItsCopyHasEnded) {
  e2e::TempDir dir;
  {
    e2e::Program first(e2e::qivUnderTest(), dir.path());
    HWND window = first.waitForMainWindow();
    ASSERT_TRUE(window);
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(first.waitForExit(), std::optional<DWORD>(0));
  }
  e2e::Program again(e2e::qivUnderTest(), dir.path());
  EXPECT_TRUE(again.waitForMainWindow()) << "a copy in a folder whose copy has ended does not start";
  EXPECT_FALSE(again.waitForExit(0));
}

// A copy of this computer and user whose window a start cannot reach (one in
// another session of the same account): the start says who has the folder
// rather than ending unseen. The test holds the lock as such a copy would:
// the byte every copy locks, its text before it.
TEST(SingleInstance, ACopyOfThisUserWhoseWindowIsOutOfReachIsNamedInstead) {
  e2e::TempDir dir;
  const std::wstring computer = e2e::computerName(), user = e2e::userName();
  const std::string text = "QIV calorie counter has this folder open:\r\ncomputer: " +
                           std::string(computer.begin(), computer.end()) + "\r\nuser: " +
                           std::string(user.begin(), user.end()) + "\r\nstarted: 5.2.2009 14:03\r\nprocess: " +
                           std::to_string(GetCurrentProcessId()) + "\r\n";  // this test: no window of the program
  e2e::HeldLock closeAtTheEnd = e2e::holdLockFile(dir.path(), text);
  ASSERT_TRUE(closeAtTheEnd);

  e2e::Program second(e2e::qivUnderTest(), dir.path());
  HWND box = second.waitForDialog(L"");
  ASSERT_TRUE(box) << "the start ended without a word";
  EXPECT_EQ(e2e::messageBoxText(box), e2e::folderInUseText(computer, user, L"5.2.2009 14:03"));
  e2e::pressDialogButton(box, IDOK);
  EXPECT_EQ(second.waitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(e2e::readFile(dir.file(e2e::kLockFile)), text) << "the refused start changed the lock file";
}

}  // namespace

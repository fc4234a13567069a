// One running copy per working directory: a second start in the same folder,
// however it is spelt, brings the running window to the front and ends; a
// copy in another folder runs beside it.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>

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

TEST(SingleInstance, ASecondStartInTheSameFolderBringsTheRunningWindowToTheFrontAndEnds) {
  Qiv first;
  ASSERT_TRUE(first.window());
  Qiv other;  // another folder: runs beside the first
  ASSERT_TRUE(other.window());
  EXPECT_FALSE(first.waitForExit(0));

  const std::wstring folder = first.workingDir().path();
  // The running window behind another one, or minimised.
  const struct {
    std::wstring spelling;
    bool minimised;
  } starts[] = {{folder, false}, {upperCase(folder), true}, {folder + L"\\", false}};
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
  first.command(202);
  HWND users = first.waitForDialog(L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::setControlText(users, 701, L"anna");
  e2e::clickButton(users, 702);
  e2e::pressDialogButton(users, IDOK);
  EXPECT_TRUE(e2e::waitDestroyed(users));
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

}  // namespace

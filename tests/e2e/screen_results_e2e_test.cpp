// What a screen reader reads of a screen's results in the running program, and
// what Copy copies: the main window's client object (MSAA, read from this
// process, another than qiv.exe's) gives the screen's texts as its value, tells
// of each change with EVENT_OBJECT_VALUECHANGE, and Ctrl+C or the context
// menu's "Copy" put the same text on the clipboard.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "msaa_client.h"
#include "qiv_driver.h"

namespace {

using e2e::Qiv;

using e2e::accessibleValue;
using e2e::ComApartment;

// The value-change events for the client object of `watched`, counted by an
// out-of-context hook of this process (delivered between its messages).
HWND watched = nullptr;
int valueChanges = 0;

void CALLBACK onWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (event == EVENT_OBJECT_VALUECHANGE && window == watched && object == OBJID_CLIENT && child == CHILDID_SELF)
    ++valueChanges;
}

// Pumps this thread's messages until `done` or the timeout.
template <typename Done>
bool pumpUntil(Done done, DWORD timeoutMs = 5000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

std::wstring clipboardText() {
  std::wstring text = L"<nothing>";
  if (!OpenClipboard(nullptr)) return L"<not opened>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void setClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

bool contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// The text a copy put on the clipboard, after `before` was put there. The
// clipboard is watched by its sequence number, not opened, until the copy
// has come: a test that opens the clipboard while the program copies makes
// that copy fail (OpenClipboard), as a clipboard manager could.
std::wstring copiedOver(const std::wstring& before, const std::function<void()>& copy) {
  setClipboardText(before);
  const DWORD sequence = GetClipboardSequenceNumber();
  copy();
  if (!pumpUntil([&] { return GetClipboardSequenceNumber() != sequence; })) return L"<no copy>";
  std::wstring text;
  pumpUntil([&] { return (text = clipboardText()) != L"<not opened>"; });
  return text;
}

// After "Count BMI" a screen reader is told, and reads the BMI and its verdict.
// A user logged in, on the BMI screen.
struct ScreenResults : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(window);
    e2e::logInFirstUser(qiv);
    qiv.command(221);
  }
  ComApartment com;
  Qiv qiv{e2e::userWithHistory()};
  HWND window = qiv.window();
};

TEST_F(ScreenResults, TheBmiIsReadAsTextAndItsChangeIsTold) {
  const std::wstring before = accessibleValue(window);
  EXPECT_TRUE(contains(before, L"BMI\r\n(Body Mass Index)\r\n")) << before;
  EXPECT_FALSE(contains(before, L"RESULT:")) << before;

  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  watched = window;
  valueChanges = 0;
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &onWinEvent,
                                       process, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_TRUE(hook);
  e2e::typeText(window, 101, L"67");
  e2e::clickButton(window, 102);
  EXPECT_TRUE(pumpUntil([] { return valueChanges > 0; })) << "no EVENT_OBJECT_VALUECHANGE";
  UnhookWinEvent(hook);

  const std::wstring after = accessibleValue(window);
  EXPECT_TRUE(contains(after, L"BMI = ")) << after;
  EXPECT_TRUE(contains(after, L"RESULT: ")) << after;
  EXPECT_NE(after, before);
}

// Ctrl+C out of an edit copies the results; in an edit, the edit's selection.
// The context menu's "Copy" copies the results too.
TEST_F(ScreenResults, CtrlCAndTheContextMenuCopyTheResults) {
  e2e::typeText(window, 101, L"67");
  e2e::clickButton(window, 102);
  ASSERT_TRUE(pumpUntil([&] { return contains(accessibleValue(window), L"RESULT: "); }));
  const std::wstring shown = accessibleValue(window);  // lines ended by CR LF, as on the clipboard
  EXPECT_TRUE(contains(shown, L"\r\nBMI = ")) << shown;

  // The focus on the button, then in the edit (Tab selects its text).
  if (e2e::focusedControl(window) == 101) e2e::pressKey(window, VK_TAB);
  ASSERT_TRUE(e2e::waitForFocus(window, 102));
  EXPECT_EQ(copiedOver(L"before", [&] { e2e::pressKey(window, 'C', e2e::kControl); }), shown);

  e2e::pressKey(window, VK_TAB, e2e::kShift);
  ASSERT_TRUE(e2e::waitForFocus(window, 101));
  EXPECT_EQ(copiedOver(L"before", [&] { e2e::pressKey(window, 'C', e2e::kControl); }), L"67");

  // Shift+F10 opens the screen's context menu (the edit has its own: out of it first).
  e2e::pressKey(window, VK_TAB);
  ASSERT_TRUE(e2e::waitForFocus(window, 102));
  EXPECT_EQ(copiedOver(L"before",
                       [&] {
                         e2e::pressKey(window, VK_F10, e2e::kShift);
                         ASSERT_TRUE(pumpUntil([] { return FindWindowW(L"#32768", nullptr) != nullptr; }))
                             << "no context menu";
                         e2e::pressKey(window, 'C');  // its item "&Copy"
                       }),
            shown);
}

}  // namespace

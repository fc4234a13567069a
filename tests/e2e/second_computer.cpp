/*
 * Starts qiv.exe in a second Wine prefix by running this same test executable there, and follows
 * it through files in a shared folder. SecondComputer supplies the paths and names, CopyThere
 * launches the peer from them and polls for its reports, and the test at the end is the peer's
 * side. The peer writes "window" or "message", after "window" waits for a "stop" file, and
 * finishes with "exit".
 */
#include "second_computer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace e2e {

namespace {

// The reports are UTF-8 files.
std::string utf8(const std::wstring& text) {
  // The first call only measures, because a character may need several bytes. The length is passed
  // explicitly, so no terminating null is counted.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring fromUtf8(const std::string& bytes) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
  return text;
}

// Writes a report whole: the reader never sees half of one.
void report(const std::wstring& reports, const std::wstring& name, const std::wstring& text) {
  const std::wstring path = reports + L"\\" + name;
  // Without a replace flag the move fails when the name is taken, so a report can be written once
  // per folder.
  EXPECT_TRUE(writeFile(path + L".part", utf8(text)) && MoveFileExW((path + L".part").c_str(), path.c_str(), 0))
      << "cannot write the report " << utf8(name);
}

std::wstring thisProgram() {
  wchar_t path[MAX_PATH + 1];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
  return std::wstring(path, length);
}

// How long the peer waits to be told to stop: longer than any test runs.
constexpr DWORD kPeerLifetimeMs = 120000;

}  // namespace

SecondComputer::SecondComputer() {
  const char* directory = std::getenv("QIV_SECOND_COMPUTER");
  directory_ = directory ? directory : "";
  const std::optional<std::string> names = readFile(windowsPath(directory_ + "/names"));
  if (directory_.empty() || !names) {
    // A constructor cannot use the ASSERT macros, so it records the failure and returns with the
    // names and shared folder empty.
    ADD_FAILURE() << "the second computer is not running (scripts/e2e-second-computer start)";
    return;
  }
  // Its computer name and its user, a line each.
  const std::wstring text = fromUtf8(*names);
  const std::size_t lineEnd = text.find(L'\n');
  name_ = text.substr(0, lineEnd);
  // For "PC2\nguest\n" lineEnd is 3 and the next newline is at 9, so 9 - 3 - 1 = 5 characters are
  // taken. Without a last newline the count is huge and substr stops at the end of the text.
  user_ = lineEnd == std::wstring::npos ? L"" : text.substr(lineEnd + 1, text.find(L'\n', lineEnd + 1) - lineEnd - 1);
  shared_ = windowsPath(directory_ + "/shared");
  CreateDirectoryW(shared_.c_str(), nullptr);
}

CopyThere::CopyThere(const SecondComputer& computer, const std::wstring& folder) : reports_(computer.sharedFolders()) {
  const std::string reports = unixPath(reports_.path());
  // A clean environment: nothing of this computer's Wine reaches the other's.
  startUnixCommand("cd / && exec env -i HOME=\"$HOME\" PATH=/usr/bin:/bin DISPLAY=\"$DISPLAY\" WINEDEBUG=-all" +
                   std::string(" WINEPREFIX=") + shellWord(computer.directory() + "/wineprefix") +
                   " USER=" + shellWord(utf8(computer.user())) + " QIV_EXE=" + shellWord(unixPath(qivUnderTest())) +
                   " QIV_PEER_FOLDER=" + shellWord(unixPath(folder)) + " QIV_PEER_REPORTS=" + shellWord(reports) +
                   " \"${WINE:-wine}\" " + shellWord(unixPath(thisProgram())) +
                   " --gtest_filter=SecondComputerPeer.* >" + shellWord(reports + "/log") + " 2>&1");
}

CopyThere::~CopyThere() {
  // An "exit" report means the program has already ended. Otherwise the wait keeps reports_ alive
  // while the peer writes its last report.
  if (readFile(reports_.file(L"exit"))) return;
  kill();
  waitFor(L"exit");
}

std::optional<std::wstring> CopyThere::waitFor(const std::wstring& name, DWORD timeoutMs) const {
  std::optional<std::string> bytes;
  // Arrival is judged by has_value(), so an empty report such as "window" counts; nullopt means
  // the time ran out.
  pollUntil(timeoutMs, [&] { return (bytes = readFile(reports_.file(name))).has_value(); });
  if (!bytes) return std::nullopt;
  return fromUtf8(*bytes);
}

void CopyThere::stop(const std::string& how) { report(reports_.path(), L"stop", fromUtf8(how)); }

std::string CopyThere::log() const { return "the second computer's peer printed:\n" + readFile(reports_.file(L"log")).value_or(""); }

namespace {

// The peer role, run on the second computer by CopyThere: starts qiv.exe in
// $QIV_PEER_FOLDER, reports what it shows, and ends it when told to.
TEST(SecondComputerPeer, RunsTheProgramInTheSharedFolder) {
  const char* reportsPath = std::getenv("QIV_PEER_REPORTS");
  const char* folder = std::getenv("QIV_PEER_FOLDER");
  if (!reportsPath || !folder) GTEST_SKIP() << "run by the shared-folder tests on their second computer";
  const std::wstring reports = windowsPath(reportsPath);

  // Optional, so that reset() can end the program before the test does.
  std::optional<Program> qiv;
  qiv.emplace(qivUnderTest(), windowsPath(folder));
  HWND window = nullptr;
  HWND box = nullptr;
  ASSERT_TRUE(pollUntil(kTimeoutMs, [&] {
    // The zero timeouts make each call a single look, so both outcomes share one time limit.
    window = qiv->waitForMainWindow(0);
    box = window ? nullptr : qiv->waitForDialog(L"", 0);
    return window || box;
  })) << "qiv.exe showed neither its window nor a message";

  if (box) {
    report(reports, L"message", windowText(box) + L"\n" + messageBoxText(box));
    pressDialogButton(box, IDOK);
  } else {
    report(reports, L"window", L"");
    std::optional<std::string> stop;
    pollUntil(kPeerLifetimeMs, [&] { return (stop = readFile(reports + L"\\stop")).has_value(); });
    // Running out of time leaves stop empty, which also differs from "close", so an abandoned peer
    // still kills its program.
    if (stop != "close") {
      qiv.reset();  // killed
      report(reports, L"exit", L"killed");
      return;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  const std::optional<DWORD> code = qiv->waitForExit();
  report(reports, L"exit", code ? std::to_wstring(*code) : L"still running");
}

}  // namespace

}  // namespace e2e

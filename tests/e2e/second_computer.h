// The second computer of the shared-folder tests: a Wine prefix with a
// wineserver of its own (scripts/e2e-second-computer, which CTest starts
// before the suites that need it and stops after them), with its own computer
// name and Windows user. Two wineservers share nothing but the files and the
// kernel's byte-range locks, as two computers share a network folder.
//
// This test program drives qiv.exe there by running itself there, in its
// peer role (SecondComputerPeer in second_computer.cpp), which starts qiv.exe
// in the folder given and reports what it sees through files; Wine cannot
// wait for that Unix-side process, so the reports are waited for.
#pragma once

#include <optional>
#include <string>

#include "qiv_driver.h"

namespace e2e {

class SecondComputer {
 public:
  // Fails the test when the second computer is not running.
  SecondComputer();

  const std::wstring& name() const { return name_; }
  const std::wstring& user() const { return user_; }
  // A folder that both computers reach by the same path (on drive Z:), for
  // data folders and the peers' reports.
  const std::wstring& sharedFolders() const { return shared_; }
  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;  // Unix path
  std::wstring name_, user_, shared_;
};

// qiv.exe started on the second computer in `folder` (under sharedFolders()).
class CopyThere {
 public:
  CopyThere(const SecondComputer& computer, const std::wstring& folder);
  // Kills it when it still runs.
  ~CopyThere();
  CopyThere(const CopyThere&) = delete;
  CopyThere& operator=(const CopyThere&) = delete;

  // A report of the peer, within the timeout: "window" (empty) once qiv.exe
  // shows its main window; "message", the caption and text of the message box
  // it showed instead (a line between them), which the peer then closes;
  // "exit", its exit code once it has ended, or "killed".
  std::optional<std::wstring> waitFor(const std::wstring& report, DWORD timeoutMs = kTimeoutMs) const;
  // Ends the copy: closing its main window, or killing it as a crash would.
  void close() { stop("close"); }
  void kill() { stop("kill"); }
  // What the peer printed, for a failure message.
  std::string log() const;

 private:
  void stop(const std::string& how);
  TempDir reports_;
};

}  // namespace e2e

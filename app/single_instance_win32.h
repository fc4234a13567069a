// The Win32 side of one running copy per data folder (app/single_instance.h):
// the lock file with its byte-range lock, handing over to the copy already
// running on this computer, and the message of a refused start.
#pragma once

#include <windows.h>

#include <optional>

#include "app/single_instance.h"

namespace qiv {

class SingleInstance {
 public:
  // Takes the lock file of the current directory for this copy, or finds out
  // who holds it or what is wrong with it. Touches no other file, so it
  // comes before anything reads or writes the data. The lock is held until
  // the program ends, when the file's text is left saying so.
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  StartDecision decision() const { return decision_; }

  // Brings the holder's main window, or the dialog open over it, to the
  // front. A copy that is still starting gets a moment to show its window;
  // false when none came.
  bool bringHolderToFront(const wchar_t* windowClass) const;

  // Tells the user who has the folder open.
  void showFolderInUse() const;
  // Tells the user what is wrong with the lock file, naming it.
  void showLockFileFault() const;

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::optional<LockHolder> holder_;
  std::optional<LockFileFault> fault_;
  StartDecision decision_ = StartDecision::Run;
};

}  // namespace qiv

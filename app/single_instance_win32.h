// The Win32 side of one running copy per working directory
// (app/single_instance.h): the named mutex, the mark on the main window and
// handing over to the copy already running.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qiv {

class SingleInstance {
 public:
  // Claims the current working directory for this copy. The mutex is held
  // until the program ends.
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another copy already works in this directory.
  bool anotherIsRunning() const { return anotherIsRunning_; }

  // Marks this copy's main window, so that later copies find it; the mark
  // goes with unmarkMainWindow before the window is destroyed.
  void markMainWindow(HWND window) const;
  static void unmarkMainWindow(HWND window);

  // Brings the other copy's main window, or the dialog open over it, to the
  // front. A copy that is still starting gets a moment to show its window.
  void bringOtherToFront(const wchar_t* windowClass) const;

 private:
  std::uint64_t key_;
  HANDLE mutex_ = nullptr;
  bool anotherIsRunning_ = false;
};

}  // namespace qiv

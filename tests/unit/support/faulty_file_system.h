// A file system for tests that passes every call to the real one, counts the
// calls and fails the one it is told to: the nth call of any kind or of one
// kind, every call from the nth on, or every write once a disk-full budget
// of bytes is spent; or stops the run after the nth call, as a crash does.
//
//   FaultyFileSystem faulty;
//   faulty.failCall(FileCall::Replace, 1);
//   ScopedFileSystem use(faulty);
//   EXPECT_FALSE(writeFileAtomic(path, "new"));
//
// A failed write writes half its bytes (a short write); after a failed flush
// or close (the file is closed all the same) a file opened to be written is
// left empty, as if its bytes never reached the disk; a failed read reads
// nothing; a failed open, replace, remove or directory call does nothing; a
// failed exists answers "missing".
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace qiv {

enum class FileCall {
  Open,
  Read,
  Write,
  Flush,
  Close,
  Exists,
  Replace,
  Remove,
  MakeDirectory,
  RemoveDirectory,
  ListDirectory,
  CurrentDirectory,
  EntryKind,
};
inline constexpr std::size_t kFileCallKinds = 13;

class FaultyFileSystem final : public FileSystem {
 public:
  // Over another FaultyFileSystem, for two faults in one run, the other is
  // passed as a FileSystem&.
  explicit FaultyFileSystem(FileSystem& real = platformFileSystem()) : real_(real) {}
  FaultyFileSystem(const FaultyFileSystem&) = delete;
  FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;

  // Fails the nth call, counted from 1, of any kind.
  void failCall(int n) {
    failKind_.reset();
    failAt_ = n;
  }
  // Fails the nth call of `kind`.
  void failCall(FileCall kind, int n) {
    failKind_ = kind;
    failAt_ = n;
  }
  // Writes fail once `bytes` bytes are written: the write that reaches the
  // limit is short, later ones write nothing.
  void diskFullAfter(std::size_t bytes) { diskRoom_ = bytes; }
  // Stops the run after the nth call, counted from 1, as killing the program
  // would: every later call fails and does nothing. With `powerLoss`, what
  // was written but not flushed is lost too, as when the power goes: such a
  // file (under the name a replace gave it, if one did) is left empty. A
  // replace or a remove that returned counts as done on the disk.
  void crashAfter(int n, bool powerLoss = false) {
    crashAt_ = n;
    powerLoss_ = powerLoss;
  }
  // Every call from the nth on, counted from 1, fails and does nothing, as
  // when the folder turns read-only or its share drops; only `count` of
  // them when given (a folder gone for a moment). The calls before go
  // through, and so do those after the count.
  void failFrom(int n, int count = std::numeric_limits<int>::max()) {
    outageFrom_ = n;
    outageCalls_ = count;
  }
  // The file at `path` is read-only, as Windows keeps such a file: opening it
  // to be written, replacing it and removing it fail every time (no fault).
  void makeReadOnly(const std::string& path) { readOnly_.insert(path); }
  // Flushes count and fail as armed but do not wait for the disk: for sweeps
  // of many runs, whose files need not outlive the test.
  void skipDiskFlushes() { diskFlushes_ = false; }

  // Whether a call failed (a write cut short by the full disk too, or a call
  // stopped by the crash).
  bool faulted() const { return faulted_; }
  // The kind of the first call that failed, if one did.
  std::optional<FileCall> firstFailure() const { return firstFailure_; }
  int calls() const { return calls_; }
  // The size of every write asked for, in order.
  const std::vector<std::size_t>& writeSizes() const { return writeSizes_; }
  int calls(FileCall kind) const { return kindCalls_[static_cast<std::size_t>(kind)]; }

  std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
  bool exists(const std::string& path) override;
  bool replace(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool makeDirectory(const std::string& path) override;
  bool removeDirectory(const std::string& path) override;
  bool listDirectory(const std::string& path, std::vector<std::string>& names) override;
  std::string currentDirectory() override;
  // A failed look answers "missing".
  EntryKind entryKind(const std::string& path) override;

 private:
  friend class FaultyFile;
  // Counts the call; true when it is the one to fail or comes after the crash.
  bool fails(FileCall kind);
  // Whether the crash has come: the call does nothing at all.
  bool halted() const { return (crashAt_ > 0 && calls_ > crashAt_) || inOutage(); }
  // Whether the call being made falls in the failFrom outage.
  bool inOutage() const { return outageFrom_ > 0 && calls_ >= outageFrom_ && calls_ - outageFrom_ < outageCalls_; }
  // How many of `size` bytes the disk takes.
  std::size_t room(std::size_t size);
  void fault(FileCall kind);

  FileSystem& real_;
  int failAt_ = 0;
  std::optional<FileCall> failKind_;
  static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
  std::size_t diskRoom_ = kUnlimited;
  int crashAt_ = 0;
  int outageFrom_ = 0;
  int outageCalls_ = 0;
  bool powerLoss_ = false;
  bool diskFlushes_ = true;
  // The files written to be replaced whole whose bytes are not flushed yet.
  std::set<std::string> unflushed_;
  std::set<std::string> readOnly_;
  bool faulted_ = false;
  std::optional<FileCall> firstFailure_;
  int calls_ = 0;
  std::array<int, kFileCallKinds> kindCalls_{};
  std::vector<std::size_t> writeSizes_;
};

// The kinds of single fault a sweep goes through: a name for the failure
// message and how the nth run is armed.
struct FileFault {
  const char* name;
  void (*arm)(FaultyFileSystem& faulty, int n);
};

// One call failing.
inline const FileFault kCallFaults[] = {
    {"call n fails", [](FaultyFileSystem& f, int n) { f.failCall(n); }},
    {"open n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Open, n); }},
    {"read n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Read, n); }},
    {"write n is short", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Write, n); }},
    {"flush n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Flush, n); }},
    {"close n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Close, n); }},
    {"rename n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Replace, n); }},
    {"remove n fails", [](FaultyFileSystem& f, int n) { f.failCall(FileCall::Remove, n); }},
};
// The nth call of any kind: every single call failing in turn, what the
// sweeps of each kind do together.
inline const FileFault& kAnyCallFault = kCallFaults[0];
// A crash after the nth call: the program killed, or the power gone.
inline const FileFault kCrashFaults[] = {
    {"killed after call n", [](FaultyFileSystem& f, int n) { f.crashAfter(n); }},
    {"power lost after call n", [](FaultyFileSystem& f, int n) { f.crashAfter(n, true); }},
};
// The disk full at every byte.
inline const FileFault kDiskFullFault = {"disk full after n - 1 bytes",
                                         [](FaultyFileSystem& f, int n) { f.diskFullAfter(n - 1); }};

// The room on the disk that cuts the nth of these writes short, counted from
// 1, and lets the ones before it through; all of them fit when there are
// fewer. A full disk once at each write of an operation meets what one at
// each byte meets, in far fewer runs.
inline std::size_t roomCuttingWrite(const std::vector<std::size_t>& sizes, int n) {
  std::size_t room = 0;
  int write = 0;
  for (std::size_t size : sizes) {
    if (size == 0) continue;  // an empty write cannot be cut
    if (++write == n) return room + size / 2;
    room += size;
  }
  return room;
}

// Runs `run(faulty, n)` for n = 1, 2, 3 ... with a fresh file system armed by
// `arm(faulty, n)`, until a run meets no fault: every single fault of that
// kind the operation can meet. Returns the number of runs that met one.
template <typename Arm, typename Run>
int sweepFaults(Arm arm, Run run) {
  constexpr int kMostRuns = 10000;  // an operation that keeps faulting is a fault of its own
  for (int n = 1; n <= kMostRuns; ++n) {
    FaultyFileSystem faulty;
    arm(faulty, n);
    run(faulty, n);
    if (!faulty.faulted()) return n - 1;
  }
  return kMostRuns;
}

}  // namespace qiv

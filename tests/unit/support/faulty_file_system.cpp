/*
 * Forwards each call to a wrapped file system unless the armed fault stops it. Each public
 * operation, and each read, write, flush and close of an open file, passes through fails() first,
 * so counts, crash and outage share one numbering. An opened file is wrapped in a FaultyFile that
 * reports back to the FaultyFileSystem, which must therefore outlive its use. The set of unflushed
 * paths, filled by writes and carried along by renames, decides what a power loss empties.
 */
#include "support/faulty_file_system.h"

#include <algorithm>

namespace qiv {

class FaultyFile final : public File {
 public:
  FaultyFile(FaultyFileSystem& files, std::unique_ptr<File> real, const std::string& path, OpenMode mode)
      : files_(files), real_(std::move(real)), path_(path), mode_(mode) {}

  bool read(char* buffer, std::size_t size, std::size_t& count) override {
    count = 0;
    return !files_.fails(FileCall::Read) && real_->read(buffer, size, count);
  }

  std::size_t write(const char* data, std::size_t size) override {
    files_.writeSizes_.push_back(size);
    // The armed failure and the full disk add up: of 10 bytes a failing write offers 5, and with
    // room for 3 only 3 are written. A halted call returns before it uses any room.
    const bool fail = files_.fails(FileCall::Write);
    if (files_.halted()) return 0;
    if (mode_ == OpenMode::Write) files_.unflushed_.insert(path_);
    const std::size_t take = files_.room(fail ? size / 2 : size);
    return real_->write(data, take);
  }

  bool flush() override {
    if (!files_.fails(FileCall::Flush)) {
      if (files_.diskFlushes_ && !real_->flush()) return false;
      // Only a flush clears the path here; close leaves it, so a file closed without a flush is
      // still emptied by a power loss.
      files_.unflushed_.erase(path_);
      return true;
    }
    if (!files_.halted()) loseWrittenBytes();
    return false;
  }

  bool close() override {
    const bool fail = files_.fails(FileCall::Close);
    if (files_.halted()) return false;  // the system closes the file of a stopped program
    // The real file is closed even when the call is to fail, and before its bytes are dropped.
    const bool closed = real_->close();
    if (!fail) return closed;
    loseWrittenBytes();
    return false;
  }

 private:
  // What a failed flush or close means: the bytes written never reach the
  // disk. A file opened to be written is left empty.
  void loseWrittenBytes() {
    if (mode_ == OpenMode::Write) files_.real_.open(path_, OpenMode::Write);
  }

  FaultyFileSystem& files_;
  std::unique_ptr<File> real_;
  std::string path_;
  OpenMode mode_;
};

void FaultyFileSystem::fault(FileCall kind) {
  if (!faulted_) firstFailure_ = kind;
  faulted_ = true;
}

bool FaultyFileSystem::fails(FileCall kind) {
  // Counting comes before the halt test: after crashAfter(3), calls 1 to 3 go through and call 4
  // is the first halted.
  ++calls_;
  const int n = ++kindCalls_[static_cast<std::size_t>(kind)];
  if (halted()) {
    // Done once, at the first halted call, so it must come before fault() sets the flag.
    if (!faulted_ && powerLoss_) {
      // What only the system's buffers held is gone.
      for (const std::string& path : unflushed_)
        if (real_.exists(path)) real_.open(path, OpenMode::Write);
    }
    fault(kind);
    return true;
  }
  const bool fail = failKind_ ? *failKind_ == kind && n == failAt_ : calls_ == failAt_;
  if (fail) fault(kind);
  return fail;
}

std::size_t FaultyFileSystem::room(std::size_t size) {
  if (diskRoom_ == kUnlimited) return size;
  // With room for 10, writes of 6 and 6 take 6 and 4; the second is the fault.
  const std::size_t taken = std::min(size, diskRoom_);
  diskRoom_ -= taken;
  if (taken < size) fault(FileCall::Write);
  return taken;
}

std::unique_ptr<File> FaultyFileSystem::open(const std::string& path, OpenMode mode) {
  if (fails(FileCall::Open) || (mode != OpenMode::Read && readOnly_.count(path))) return nullptr;
  std::unique_ptr<File> file = real_.open(path, mode);
  if (!file) return nullptr;
  return std::make_unique<FaultyFile>(*this, std::move(file), path, mode);
}

bool FaultyFileSystem::exists(const std::string& path) { return !fails(FileCall::Exists) && real_.exists(path); }

bool FaultyFileSystem::replace(const std::string& from, const std::string& to) {
  if (fails(FileCall::Replace) || readOnly_.count(to) || !real_.replace(from, to)) return false;
  // The old target's state goes with its contents, then the source's unflushed state moves to the
  // new name.
  unflushed_.erase(to);
  if (unflushed_.erase(from)) unflushed_.insert(to);
  return true;
}

bool FaultyFileSystem::remove(const std::string& path) {
  if (fails(FileCall::Remove) || readOnly_.count(path) || !real_.remove(path)) return false;
  unflushed_.erase(path);
  return true;
}

bool FaultyFileSystem::makeDirectory(const std::string& path) {
  return !fails(FileCall::MakeDirectory) && real_.makeDirectory(path);
}

bool FaultyFileSystem::removeDirectory(const std::string& path) {
  return !fails(FileCall::RemoveDirectory) && real_.removeDirectory(path);
}

bool FaultyFileSystem::listDirectory(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  return !fails(FileCall::ListDirectory) && real_.listDirectory(path, names);
}

std::string FaultyFileSystem::currentDirectory() {
  return fails(FileCall::CurrentDirectory) ? std::string() : real_.currentDirectory();
}

EntryKind FaultyFileSystem::entryKind(const std::string& path) {
  return fails(FileCall::EntryKind) ? EntryKind::Missing : real_.entryKind(path);
}

}  // namespace qiv

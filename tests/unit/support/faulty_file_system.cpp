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
    const std::size_t take = files_.room(files_.fails(FileCall::Write) ? size / 2 : size);
    return real_->write(data, take);
  }

  bool flush() override {
    if (!files_.fails(FileCall::Flush)) return real_->flush();
    loseWrittenBytes();
    return false;
  }

  bool close() override {
    const bool fail = files_.fails(FileCall::Close);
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

bool FaultyFileSystem::fails(FileCall kind) {
  ++calls_;
  const int n = ++kindCalls_[static_cast<std::size_t>(kind)];
  const bool fail = failKind_ ? *failKind_ == kind && n == failAt_ : calls_ == failAt_;
  faulted_ = faulted_ || fail;
  return fail;
}

std::size_t FaultyFileSystem::room(std::size_t size) {
  if (diskRoom_ == kUnlimited) return size;
  const std::size_t taken = std::min(size, diskRoom_);
  diskRoom_ -= taken;
  faulted_ = faulted_ || taken < size;
  return taken;
}

std::unique_ptr<File> FaultyFileSystem::open(const std::string& path, OpenMode mode) {
  if (fails(FileCall::Open)) return nullptr;
  std::unique_ptr<File> file = real_.open(path, mode);
  if (!file) return nullptr;
  return std::make_unique<FaultyFile>(*this, std::move(file), path, mode);
}

bool FaultyFileSystem::exists(const std::string& path) { return !fails(FileCall::Exists) && real_.exists(path); }

bool FaultyFileSystem::replace(const std::string& from, const std::string& to) {
  return !fails(FileCall::Replace) && real_.replace(from, to);
}

bool FaultyFileSystem::remove(const std::string& path) { return !fails(FileCall::Remove) && real_.remove(path); }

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

}  // namespace qiv

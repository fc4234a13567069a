// The POSIX file system, over the system calls themselves.
#include "base/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qiv {

namespace {

// Owns one descriptor and closes it once, through close() or else the destructor. Copying is
// deleted because two copies would close the same number twice.
class PosixFile final : public File {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  bool read(char* buffer, std::size_t size, std::size_t& count) override {
    count = 0;
    ssize_t n;
    // A signal that arrives before any byte is read makes the call fail with EINTR, so it is
    // simply repeated.
    do n = ::read(fd_, buffer, size);
    while (n < 0 && errno == EINTR);
    if (n < 0) return false;
    // May be less than `size`; true with a count of 0 is the end of the file.
    count = static_cast<std::size_t>(n);
    return true;
  }

  std::size_t write(const char* data, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::write(fd_, data + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      // The bytes already written still count: if 4096 of 10000 went out before the disk filled,
      // the result is 4096, and the caller sees the failure by comparing it with `size`.
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  bool flush() override { return ::fsync(fd_) == 0; }

  bool close() override {
    const int fd = fd_;
    // Forgotten before the system call, so the destructor never closes the number again, when
    // another open may already have been given it. A second close() returns false.
    fd_ = -1;
    return fd >= 0 && ::close(fd) == 0;
  }

 private:
  int fd_;
};

int openFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::Write: return O_WRONLY | O_CREAT | O_TRUNC;
    case OpenMode::Append: return O_WRONLY | O_CREAT | O_APPEND;
  }
  return O_RDONLY;
}

bool isLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
    // O_NOFOLLOW looks only at the last part of the path; links among its directories are still
    // followed.
    int fd;
    // As on Windows, no file is written through a link.
    do fd = ::open(path.c_str(), openFlags(mode) | O_CLOEXEC | (mode == OpenMode::Read ? 0 : O_NOFOLLOW), 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFile>(fd);
  }

  // Follows links, so a link whose target is gone does not exist here, while entryKind calls it a
  // Link.
  bool exists(const std::string& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

  bool replace(const std::string& from, const std::string& to) override {
    return !isLink(to) && std::rename(from.c_str(), to.c_str()) == 0;
  }

  bool remove(const std::string& path) override { return !isLink(path) && ::unlink(path.c_str()) == 0; }

  bool makeDirectory(const std::string& path) override { return ::mkdir(path.c_str(), 0777) == 0; }

  bool removeDirectory(const std::string& path) override { return ::rmdir(path.c_str()) == 0; }

  bool listDirectory(const std::string& path, std::vector<std::string>& names) override {
    names.clear();
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return true;
  }

  // Empty when getcwd fails, as it does for a path that does not fit the buffer with its
  // terminating zero.
  std::string currentDirectory() override {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
  }

  EntryKind entryKind(const std::string& path) override {
    struct stat st;
    // lstat describes the link itself; with stat the next test could never be true.
    if (::lstat(path.c_str(), &st) != 0) return EntryKind::Missing;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    if (S_ISDIR(st.st_mode)) return EntryKind::Directory;
    return S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Other;
  }
};

}  // namespace

FileSystem& platformFileSystem() {
  static PosixFileSystem posix;  // holds no state
  return posix;
}

}  // namespace qiv

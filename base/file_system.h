// Every file call of the program goes through one small seam, as a database's
// virtual file layer does: `fileSystem()` is the platform's file system
// (platform/posix, platform/win32) unless a test has put another in its place
// with `ScopedFileSystem`. Paths are Windows-1250 byte texts; files are binary,
// so the bytes on disk are the bytes written.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/status.h"

namespace qiv {

// The platform's path separator, which ends `workingDir`.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// An open file. Dropping it closes it; `close` closes it with a status.
class File {
 public:
  virtual ~File() = default;
  // Reads up to `size` bytes into `buffer` and sets `count` to the number read,
  // 0 at the end of the file. False on a read error.
  [[nodiscard]] virtual bool read(char* buffer, std::size_t size, std::size_t& count) = 0;
  // Returns the number of bytes written: fewer than `size` on an error, such
  // as a full disk.
  [[nodiscard]] virtual std::size_t write(const char* data, std::size_t size) = 0;
  // Pushes what was written through to the disk.
  [[nodiscard]] virtual bool flush() = 0;
  [[nodiscard]] virtual bool close() = 0;
};

// What a name of a directory stands for, the entry itself: a symbolic link,
// a junction or any other name the system resolves to somewhere else is a
// Link, never what it leads to; a device or a pipe is Other.
enum class EntryKind { Missing, File, Directory, Link, Other };

enum class OpenMode {
  Read,    // an existing file, from its start
  Write,   // created, or emptied when it exists
  Append,  // created when missing; every write goes to its end
};

// No call changes a file through a link: opening to write, replacing onto or
// removing a name that is a symbolic link or a junction fails and leaves it,
// and what it leads to, as they are (Wine would act on the file a link leads
// to). A caller that copies or shows what it reads looks at its names first
// (entryKind).
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The open file, or none when it cannot be opened (for Read, a missing file).
  virtual std::unique_ptr<File> open(const std::string& path, OpenMode mode) = 0;
  [[nodiscard]] virtual bool exists(const std::string& path) = 0;
  // Puts `from` in the place of `to` in one step; when this fails, `to` stays whole.
  [[nodiscard]] virtual bool replace(const std::string& from, const std::string& to) = 0;
  [[nodiscard]] virtual bool remove(const std::string& path) = 0;
  [[nodiscard]] virtual bool makeDirectory(const std::string& path) = 0;
  // Succeeds only for an empty directory.
  [[nodiscard]] virtual bool removeDirectory(const std::string& path) = 0;
  // The names of the directory's entries, without "." and "..", in no
  // particular order.
  [[nodiscard]] virtual bool listDirectory(const std::string& path, std::vector<std::string>& names) = 0;
  // The current directory, or an empty text.
  virtual std::string currentDirectory() = 0;
  // What `path` is, without following a link; Missing when it cannot be told.
  virtual EntryKind entryKind(const std::string& path) = 0;
};

// The platform's file system.
FileSystem& platformFileSystem();

// The file system every file call goes through.
FileSystem& fileSystem();

// Puts another file system in place while it lives (tests).
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& use);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* previous_;
};

// The seam's calls answer yes or no, as the system calls they stand for do;
// the helpers built on them (base/text_file.h, base/file_commit.h) return a
// Status that names the file and why.
[[nodiscard]] inline bool pathExists(const std::string& path) { return fileSystem().exists(path); }
[[nodiscard]] inline bool replaceFile(const std::string& from, const std::string& to) {
  return fileSystem().replace(from, to);
}
[[nodiscard]] inline bool removeFile(const std::string& path) { return fileSystem().remove(path); }
[[nodiscard]] inline bool makeDirectory(const std::string& path) { return fileSystem().makeDirectory(path); }
[[nodiscard]] inline bool removeDirectory(const std::string& path) { return fileSystem().removeDirectory(path); }
inline std::string currentDirectory() { return fileSystem().currentDirectory(); }
inline EntryKind entryKind(const std::string& path) { return fileSystem().entryKind(path); }

// directory + separator + name; a directory that ends with its separator, as
// the working directory does, keeps just the one.
inline std::string joinPath(const std::string& directory, const std::string& name) {
  return !directory.empty() && directory.back() == kPathSeparator ? directory + name
                                                                  : directory + kPathSeparator + name;
}
// The last part of a path: the file's name.
inline std::string fileNameOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}
// The status with its file named by the file's name alone, as the user is
// told of it.
inline Status namingFile(const Status& status) { return status.about(fileNameOf(status.what())); }

// Whether the path names a directory that can be listed.
[[nodiscard]] inline bool isDirectory(const std::string& path) {
  std::vector<std::string> names;
  return fileSystem().listDirectory(path, names);
}
// Makes the directory unless it is there already.
inline Status makeDirectoryIfMissing(const std::string& path) {
  return Status::from(makeDirectory(path) || isDirectory(path), path, kNotCreated);
}

}  // namespace qiv

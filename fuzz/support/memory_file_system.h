// A file system held in memory, for the fuzz targets: every file the program
// reads comes from here and every file it writes lands here, so one input
// runs in microseconds and leaves nothing on disk. It keeps the rules of a
// real one that the program relies on: a file can only be made in an
// existing directory, a directory can only be removed when empty, a read
// sees the bytes written so far.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace qiv {

class MemoryFileSystem final : public FileSystem {
 public:
  // The root directory exists from the start.
  explicit MemoryFileSystem(std::string root = "/fuzz");

  const std::string& root() const { return root_; }
  // root + separator + name.
  std::string path(const std::string& name) const { return root_ + kPathSeparator + name; }

  // Puts a file in place without going through the program.
  void put(const std::string& path, const std::string& bytes) { files_[path] = std::make_shared<std::string>(bytes); }
  // The bytes of a file; false when there is none.
  bool get(const std::string& path, std::string& bytes) const;

  std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
  bool exists(const std::string& path) override;
  bool replace(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool makeDirectory(const std::string& path) override;
  bool removeDirectory(const std::string& path) override;
  bool listDirectory(const std::string& path, std::vector<std::string>& names) override;
  std::string currentDirectory() override { return root_; }
  // Holds no links: a name is a file, a directory or missing.
  EntryKind entryKind(const std::string& path) override;

 private:
  bool parentExists(const std::string& path) const;
  bool renameDirectory(const std::string& from, const std::string& to);

  std::string root_;
  // A file open while it is replaced or removed keeps its bytes, as on POSIX.
  std::map<std::string, std::shared_ptr<std::string>> files_;
  std::set<std::string> directories_;
};

}  // namespace qiv

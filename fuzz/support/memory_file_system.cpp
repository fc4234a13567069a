/*
 * Keeps a flat map from file path to shared bytes and a flat set of directory paths; the tree
 * exists only in the text of the paths. An open file shares its string with the map, so a write is
 * seen at once by other handles on that string. Creating, moving and listing compare the parent
 * part of a path with the directory set.
 */
#include "support/memory_file_system.h"

#include <algorithm>
#include <cstring>

namespace qiv {

namespace {

// One open handle with its own position over bytes it shares with the map and with other handles.
class MemoryFile final : public File {
 public:
  MemoryFile(std::shared_ptr<std::string> bytes, bool append) : held_(std::move(bytes)), bytes_(*held_), append_(append) {}

  bool read(char* buffer, std::size_t size, std::size_t& count) override {
    // Gives what is left, up to size: at position 7 of 10 bytes, a request for 5 gets 3. At the
    // end count is 0 and the read still succeeds.
    count = std::min(size, bytes_.size() - std::min(position_, bytes_.size()));
    if (count) std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return true;
  }
  std::size_t write(const char* data, std::size_t size) override {
    // Moves to the current end before each write, so appending handles on the same file don't
    // overwrite each other.
    if (append_) position_ = bytes_.size();
    // Overwrites what is there and grows past the end: "XYZ" written at position 4 of "abcdef"
    // gives "abcdXYZ".
    bytes_.replace(std::min(position_, bytes_.size()), size, data, size);
    position_ += size;
    return size;
  }
  bool flush() override { return true; }
  bool close() override { return true; }

 private:
  // Must be declared before bytes_, which is bound to the string held here; it also keeps that
  // string alive after the map drops it.
  std::shared_ptr<std::string> held_;
  std::string& bytes_;
  bool append_;
  std::size_t position_ = 0;
};

// A directory's path may end with the separator, as workingDir does.
std::string withoutFinalSeparator(std::string path) {
  while (path.size() > 1 && path.back() == kPathSeparator) path.pop_back();
  return path;
}

// With "/" as separator, "/fuzz/ann/z1.ASC" gives "/fuzz/ann"; a path without a separator gives an
// empty parent.
std::string parentOf(const std::string& path) {
  const std::size_t last = path.rfind(kPathSeparator);
  return last == std::string::npos ? std::string() : path.substr(0, last);
}

}  // namespace

MemoryFileSystem::MemoryFileSystem(std::string root) : root_(std::move(root)) { directories_.insert(root_); }

bool MemoryFileSystem::get(const std::string& path, std::string& bytes) const {
  const auto file = files_.find(path);
  if (file == files_.end()) return false;
  bytes = *file->second;
  return true;
}

bool MemoryFileSystem::parentExists(const std::string& path) const { return directories_.count(parentOf(path)) != 0; }

// Read needs an existing file; the other modes create a missing one if its parent exists. A
// directory can't be opened.
std::unique_ptr<File> MemoryFileSystem::open(const std::string& path, OpenMode mode) {
  if (directories_.count(path)) return nullptr;
  auto file = files_.find(path);
  if (mode == OpenMode::Read) {
    if (file == files_.end()) return nullptr;
  } else {
    if (file == files_.end()) {
      if (!parentExists(path)) return nullptr;
      file = files_.emplace(path, std::make_shared<std::string>()).first;
    }
    // A file emptied by a new open is a new file: a reader of the old one keeps its bytes.
    if (mode == OpenMode::Write) file->second = std::make_shared<std::string>();
  }
  return std::make_unique<MemoryFile>(file->second, mode == OpenMode::Append);
}

bool MemoryFileSystem::exists(const std::string& path) {
  return files_.count(path) || directories_.count(withoutFinalSeparator(path));
}

bool MemoryFileSystem::replace(const std::string& from, const std::string& to) {
  if (directories_.count(from)) return renameDirectory(from, to);
  const auto file = files_.find(from);
  // All refusals come before the first change, so a failed move leaves both paths as they were.
  if (file == files_.end() || directories_.count(to) || !parentExists(to)) return false;
  // Held across the erase, so the bytes survive even when from and to are the same path.
  std::shared_ptr<std::string> bytes = file->second;
  files_.erase(file);
  files_[to] = std::move(bytes);
  return true;
}

// A directory moves with everything in it, onto nothing or an empty directory.
bool MemoryFileSystem::renameDirectory(const std::string& from, const std::string& to) {
  std::vector<std::string> inTarget;
  if (files_.count(to) || !parentExists(to) || (listDirectory(to, inTarget) && !inTarget.empty())) return false;
  // The separator is part of the comparison: "/fuzz/ann" can't move to "/fuzz/ann/old" but can
  // move to "/fuzz/anna".
  if (to.compare(0, from.size() + 1, from + kPathSeparator) == 0) return false;  // into itself
  // Swaps the prefix only: moving "/fuzz/ann" to "/fuzz/bob" turns "/fuzz/ann/z1.ASC" into
  // "/fuzz/bob/z1.ASC".
  const auto moved = [&](const std::string& path) { return to + path.substr(from.size()); };
  const auto inside = [&](const std::string& path) {
    return path == from || path.compare(0, from.size() + 1, from + kPathSeparator) == 0;
  };
  // Keys of a set or map can't be edited in place, so both are rebuilt and then swapped in
  // together. An empty target directory merges with the moved one.
  std::set<std::string> directories;
  for (const std::string& directory : directories_)
    directories.insert(inside(directory) ? moved(directory) : directory);
  std::map<std::string, std::shared_ptr<std::string>> files;
  for (const auto& file : files_) files[inside(file.first) ? moved(file.first) : file.first] = file.second;
  directories_ = std::move(directories);
  files_ = std::move(files);
  return true;
}

bool MemoryFileSystem::remove(const std::string& path) { return files_.erase(path) != 0; }

bool MemoryFileSystem::makeDirectory(const std::string& given) {
  const std::string path = withoutFinalSeparator(given);
  // Makes one level only, and fails when a file or directory already has the name.
  if (exists(path) || !parentExists(path)) return false;
  directories_.insert(path);
  return true;
}

bool MemoryFileSystem::removeDirectory(const std::string& given) {
  const std::string path = withoutFinalSeparator(given);
  if (!directories_.count(path) || path == root_) return false;
  std::vector<std::string> names;
  listDirectory(path, names);
  if (!names.empty()) return false;
  directories_.erase(path);
  return true;
}

bool MemoryFileSystem::listDirectory(const std::string& given, std::vector<std::string>& names) {
  const std::string path = withoutFinalSeparator(given);
  names.clear();
  if (!directories_.count(path)) return false;
  // Only direct children match: "/fuzz/ann/z1.ASC" is listed under "/fuzz/ann" as "z1.ASC" and not
  // under "/fuzz". Files come first, then directories, each in path order.
  for (const auto& file : files_)
    if (parentOf(file.first) == path) names.push_back(file.first.substr(path.size() + 1));
  for (const std::string& directory : directories_)
    if (directory != path && parentOf(directory) == path) names.push_back(directory.substr(path.size() + 1));
  return true;
}

EntryKind MemoryFileSystem::entryKind(const std::string& path) {
  if (files_.count(path)) return EntryKind::File;
  return directories_.count(withoutFinalSeparator(path)) ? EntryKind::Directory : EntryKind::Missing;
}

}  // namespace qiv

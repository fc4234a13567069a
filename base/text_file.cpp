#include "base/text_file.h"

#include <algorithm>
#include <memory>

#include "base/file_system.h"

namespace qiv {

namespace {

constexpr std::size_t kChunkBytes = 4096;

// Hands the file's bytes to `take(chunk, count)` while it returns true and
// sets `present` to whether the file is there. A missing file has no bytes;
// false when the file is there but cannot be read.
template <typename Take>
bool readChunks(const std::string& path, Take take, bool& present) {
  FileSystem& files = fileSystem();
  const std::unique_ptr<File> file = files.open(path, OpenMode::Read);
  present = file || files.exists(path);
  if (!file) return !present;
  char chunk[kChunkBytes];
  for (std::size_t count;;) {
    if (!file->read(chunk, sizeof chunk, count)) return false;
    if (count == 0 || !take(chunk, count)) return true;
  }
}

template <typename Take>
bool readChunks(const std::string& path, Take take) {
  bool present;
  return readChunks(path, take, present);
}

bool readStart(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& present) {
  bytes.clear();
  const bool read = readChunks(
      path,
      [&](const char* chunk, std::size_t count) {
        bytes.append(chunk, std::min(count, maxBytes - bytes.size()));
        return bytes.size() < maxBytes;
      },
      present);
  if (!read) bytes.clear();
  return read;
}

}  // namespace

bool tryReadLines(const std::string& path, std::size_t maxLines, std::size_t maxChars,
                  std::vector<std::string>& lines) {
  bool present;
  return tryReadLines(path, maxLines, maxChars, lines, present);
}

bool tryReadLines(const std::string& path, std::size_t maxLines, std::size_t maxChars,
                  std::vector<std::string>& lines, bool& present) {
  lines.clear();
  if (maxLines == 0) {
    present = fileSystem().exists(path);
    return true;
  }
  std::string line;
  bool inLine = false;
  const bool read = readChunks(path, [&](const char* chunk, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const char c = chunk[i];
      inLine = true;
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
        inLine = false;
        if (lines.size() == maxLines) return false;
      } else if (c != '\r' && line.size() < maxChars) {
        line.push_back(c);
      }
    }
    return true;
  }, present);
  if (!read) {
    lines.clear();
    return false;
  }
  if (inLine) lines.push_back(line);
  return true;
}

std::vector<std::string> readLines(const std::string& path, std::size_t maxLines, std::size_t maxChars) {
  std::vector<std::string> lines;
  tryReadLines(path, maxLines, maxChars, lines);
  return lines;
}

bool tryReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bool present;
  return readStart(path, maxBytes, bytes, present);
}

std::string readFileStart(const std::string& path, std::size_t maxBytes) {
  std::string bytes;
  tryReadFileStart(path, maxBytes, bytes);
  return bytes;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += kLineEnd;
    text += lines[i];
  }
  return text;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(kLineEnd, start)) != std::string::npos; start = end + 2)
    pieces.push_back(text.substr(start, end - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

namespace {

std::string stagedPath(const std::string& path) { return path + kRewriteSuffix; }

}  // namespace

bool writeFileFlushed(const std::string& path, const std::string& content) {
  FileSystem& files = fileSystem();
  const std::unique_ptr<File> file = files.open(path, OpenMode::Write);
  if (!file) return false;
  const bool written = file->write(content.data(), content.size()) == content.size() && file->flush();
  const bool closed = file->close();
  if (written && closed) return true;
  files.remove(path);
  return false;
}

bool stageFile(const std::string& path, const std::string& content) {
  return writeFileFlushed(stagedPath(path), content);
}

bool commitStaged(const std::string& path) {
  if (fileSystem().replace(stagedPath(path), path)) return true;
  dropStaged(path);
  return false;
}

void dropStaged(const std::string& path) { fileSystem().remove(stagedPath(path)); }

bool writeFileAtomic(const std::string& path, const std::string& content) {
  return stageFile(path, content) && commitStaged(path);
}

bool readWholeFile(const std::string& path, std::string& bytes) { return tryReadFileStart(path, kWholeFile, bytes); }

bool readWholeFile(const std::string& path, std::string& bytes, bool& present) {
  return readStart(path, kWholeFile, bytes, present);
}

bool appendToFile(const std::string& path, const std::string& content) {
  std::string old;
  return readWholeFile(path, old) && writeFileAtomic(path, old + content);
}

bool appendLinesToFile(const std::string& path, const std::string& lines) {
  std::string old;
  if (!tryReadFileStart(path, kWholeFile, old)) return false;
  const bool lastLineOpen = !old.empty() && old.back() != '\n';
  return writeFileAtomic(path, old + (lastLineOpen ? kLineEnd : "") + lines);
}

bool createIfMissing(const std::string& path) {
  FileSystem& files = fileSystem();
  if (files.exists(path)) return true;
  // Nothing is written, so nothing can be lost when the file closes.
  return files.open(path, OpenMode::Append) != nullptr;
}

Status rewriteFile(const std::string& path, const std::function<Status(std::string& bytes)>& change) {
  std::string old;
  if (!readWholeFile(path, old)) return Status::failed(path, "could not be read");
  std::string bytes = old;
  const Status changed = change(bytes);
  if (!changed || bytes == old) return changed;
  return Status::from(writeFileAtomic(path, bytes), path, "could not be written");
}

}  // namespace qiv

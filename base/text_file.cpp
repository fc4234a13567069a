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

Status tryReadLines(const std::string& path, std::size_t maxLines, std::size_t maxChars,
                    std::vector<std::string>& lines) {
  lines.clear();
  if (maxLines == 0) return Status::ok();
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
  });
  if (!read) {
    lines.clear();
    return Status::failed(path, kNotRead);
  }
  if (inLine) lines.push_back(line);
  return Status::ok();
}

std::vector<std::string> readLines(const std::string& path, std::size_t maxLines, std::size_t maxChars) {
  std::vector<std::string> lines;
  ignoreFailure(tryReadLines(path, maxLines, maxChars, lines), "a file that cannot be read shows no lines");
  return lines;
}

Status tryReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bool present;
  return Status::from(readStart(path, maxBytes, bytes, present), path, kNotRead);
}

std::string readFileStart(const std::string& path, std::size_t maxBytes) {
  std::string bytes;
  ignoreFailure(tryReadFileStart(path, maxBytes, bytes), "a file that cannot be read shows no bytes");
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

Status writeFileFlushed(const std::string& path, const std::string& content) {
  FileSystem& files = fileSystem();
  const std::unique_ptr<File> file = files.open(path, OpenMode::Write);
  if (!file) return Status::failed(path, kNotWritten);
  const bool written = file->write(content.data(), content.size()) == content.size() && file->flush();
  const bool closed = file->close();
  if (written && closed) return Status::ok();
  files.remove(path);
  return Status::failed(path, kNotWritten);
}

Status writeFileAtomic(const std::string& path, const std::string& content) {
  const std::string temporary = path + kRewriteSuffix;
  if (!writeFileFlushed(temporary, content)) return Status::failed(path, kNotWritten);
  if (replaceFile(temporary, path)) return Status::ok();
  removeFile(temporary);
  return Status::failed(path, kNotWritten);
}

Status readWholeFile(const std::string& path, std::string& bytes) { return tryReadFileStart(path, kWholeFile, bytes); }

Status readWholeFile(const std::string& path, std::string& bytes, bool& present) {
  return Status::from(readStart(path, kWholeFile, bytes, present), path, kNotRead);
}

Status appendToFile(const std::string& path, const std::string& content) {
  std::string old;
  const Status read = readWholeFile(path, old);
  return read ? writeFileAtomic(path, old + content) : read;
}

Status appendLinesToFile(const std::string& path, const std::string& lines) {
  std::string old;
  const Status read = readWholeFile(path, old);
  if (!read) return read;
  const bool lastLineOpen = !old.empty() && old.back() != '\n';
  return writeFileAtomic(path, old + (lastLineOpen ? kLineEnd : "") + lines);
}

Status createIfMissing(const std::string& path) {
  FileSystem& files = fileSystem();
  if (files.exists(path)) return Status::ok();
  // Nothing is written, so nothing can be lost when the file closes.
  return Status::from(files.open(path, OpenMode::Append) != nullptr, path, kNotCreated);
}

Status rewriteFile(const std::string& path, const std::function<Status(std::string& bytes)>& change) {
  std::string old;
  const Status read = readWholeFile(path, old);
  if (!read) return read;
  std::string bytes = old;
  const Status changed = change(bytes);
  if (!changed || bytes == old) return changed;
  return writeFileAtomic(path, bytes);
}

}  // namespace qiv

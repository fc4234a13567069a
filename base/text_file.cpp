#include "base/text_file.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/file_system.h"

namespace qiv {

namespace {

constexpr std::size_t kChunkBytes = 4096;

// Whether the listing of the entry's folder lacks it. A folder that cannot
// be listed holds nothing only when its own folder's listing lacks it, and so
// on up to the root: a look that fails answers "missing" (a share gone for a
// moment), and a file taken for missing would be written anew without its
// old lines. A name without a folder is taken as missing, as before.
bool listedAsMissing(FileSystem& files, std::string path, bool top) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  const std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos) return top;
  const std::string folder = separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
  std::vector<std::string> names;
  if (files.listDirectory(folder, names))
    return std::find(names.begin(), names.end(), path.substr(separator + 1)) == names.end();
  // The root ("/", "C:" or "C:\\") cannot be proved missing.
  if (separator == 0 || folder.back() == ':' || (folder.size() == 3 && folder[1] == ':')) return false;
  return listedAsMissing(files, folder, false);
}

// Hands the file's bytes to `take(chunk, count)` while it returns true and
// sets `present` to whether the file is there. A missing file has no bytes;
// false when the file is there but cannot be read.
template <typename Take>
bool readChunks(const std::string& path, Take take, bool& present) {
  FileSystem& files = fileSystem();
  const std::unique_ptr<File> file = files.open(path, OpenMode::Read);
  present = file || files.exists(path) || !listedAsMissing(files, path, true);
  if (!file) return !present;
  char chunk[kChunkBytes];
  for (std::size_t count;;) {
    if (!file->read(chunk, sizeof chunk, count)) return false;
    if (count == 0 || !take(chunk, count)) return true;
  }
}

bool readStart(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& present) {
  bytes.clear();
  const bool read = readChunks(
      path,
      [&](const char* chunk, std::size_t count) {
        // The buffer never grows past maxBytes, so the subtraction cannot wrap. With maxBytes 5000
        // the first full chunk adds 4096 bytes, the second 904, and the reading stops.
        bytes.append(chunk, std::min(count, maxBytes - bytes.size()));
        return bytes.size() < maxBytes;
      },
      present);
  // Chunks read before the failure are dropped, so a caller never takes part of a file for the
  // whole.
  if (!read) bytes.clear();
  return read;
}

}  // namespace

namespace {

// Cuts bytes into lines as every reader does: a line feed ends a line,
// carriage returns are dropped, a line keeps its first `maxChars` characters,
// and no more than `maxLines` lines are taken.
class LineCutter {
 public:
  // maxLines must be at least 1: the limit is tested for equality after a line is added, so 0
  // would never match. Both users of the class return early for 0. `lines` is held by reference
  // and must outlive the cutter.
  LineCutter(std::size_t maxLines, std::size_t maxChars, std::vector<std::string>& lines)
      : maxLines_(maxLines), maxChars_(maxChars), lines_(lines) {}

  // False once the last line wanted is cut.
  bool take(const char* bytes, std::size_t count) {
    const char* const end = bytes + count;
    while (bytes < end) {
      const char* lineEnd = static_cast<const char*>(std::memchr(bytes, '\n', end - bytes));
      const char* pieceEnd = lineEnd ? lineEnd : end;
      keep(bytes, pieceEnd);
      // Set even when keep stored nothing, so an unended last line that is empty after its
      // carriage returns are dropped still counts as a line.
      inLine_ = true;
      // The line goes on in the next chunk: line_ and inLine_ carry it over, so a line may span
      // any number of chunks.
      if (!lineEnd) return true;
      lines_.push_back(std::move(line_));
      // A moved-from string has no specified content, so it is cleared before the next line is
      // gathered.
      line_.clear();
      inLine_ = false;
      if (lines_.size() == maxLines_) return false;
      bytes = lineEnd + 1;
    }
    return true;
  }
  // The last line, when no line end follows it.
  void finish() {
    if (inLine_ && lines_.size() < maxLines_) lines_.push_back(std::move(line_));
  }

 private:
  // The characters of [from, to) but carriage returns, as far as the line has room.
  void keep(const char* from, const char* to) {
    // Carriage returns take no room: with maxChars 3, "a\rbcd" keeps "abc". Characters beyond the
    // limit are passed over, as take moves on to the line end by itself.
    while (from < to && line_.size() < maxChars_) {
      const char* cr = static_cast<const char*>(std::memchr(from, '\r', to - from));
      const char* stop = cr ? cr : to;
      line_.append(from, std::min<std::size_t>(stop - from, maxChars_ - line_.size()));
      from = cr ? cr + 1 : to;
    }
  }

  std::size_t maxLines_, maxChars_;
  std::vector<std::string>& lines_;
  std::string line_;
  bool inLine_ = false;
};

}  // namespace

bool surelyMissing(const std::string& path) { return listedAsMissing(fileSystem(), path, true); }

Status tryReadLines(const std::string& path, std::size_t maxLines, std::size_t maxChars,
                    std::vector<std::string>& lines) {
  bool present;
  return tryReadLines(path, maxLines, maxChars, lines, present);
}

Status tryReadLines(const std::string& path, std::size_t maxLines, std::size_t maxChars,
                    std::vector<std::string>& lines, bool& present) {
  lines.clear();
  if (maxLines == 0) {
    present = pathExists(path) || !surelyMissing(path);
    return Status::ok();
  }
  LineCutter cutter(maxLines, maxChars, lines);
  if (!readChunks(path, [&](const char* chunk, std::size_t count) { return cutter.take(chunk, count); }, present)) {
    lines.clear();
    return Status::failed(path, kNotRead);
  }
  cutter.finish();
  return Status::ok();
}

std::vector<std::string> textLines(const std::string& bytes, std::size_t maxLines, std::size_t maxChars) {
  std::vector<std::string> lines;
  if (maxLines == 0) return lines;
  LineCutter cutter(maxLines, maxChars, lines);
  if (cutter.take(bytes.data(), bytes.size())) cutter.finish();
  return lines;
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
  // The step of 2 is the length of kLineEnd. A lone CR or LF does not split and stays inside its
  // piece.
  for (std::size_t end; (end = text.find(kLineEnd, start)) != std::string::npos; start = end + 2)
    pieces.push_back(text.substr(start, end - start));
  // Runs for every text, so an empty text gives one empty piece and "a\r\n" gives "a" and "".
  pieces.push_back(text.substr(start));
  return pieces;
}

Status writeFileFlushed(const std::string& path, const std::string& content) {
  FileSystem& files = fileSystem();
  // The seam writes through no link, and a directory cannot be written: a
  // temporary file's name taken by one of them is named for the person to move it.
  const std::unique_ptr<File> file = files.open(path, OpenMode::Write);
  if (!file) {
    const EntryKind kind = files.entryKind(path);
    return Status::failed(path, kind == EntryKind::Missing || kind == EntryKind::File ? kNotWritten : kNotMadeByProgram);
  }
  const bool written = file->write(content.data(), content.size()) == content.size() && file->flush();
  const bool closed = file->close();
  if (written && closed) return Status::ok();
  ignoreFailure(files.remove(path), "the failure is told; what is left is written over or removed next time");
  return Status::failed(path, kNotWritten);
}

Status writeFileAtomic(const std::string& path, const std::string& content) {
  const std::string temporary = path + kRewriteSuffix;
  if (!writeFileFlushed(temporary, content)) return Status::failed(path, kNotWritten);
  if (replaceFile(temporary, path)) return Status::ok();
  ignoreFailure(removeFile(temporary), "the failure is told; a temporary file left is written over next time");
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
  // An empty or missing file has no open line, so no blank line is put in front. "a" with "b\r\n"
  // added becomes "a\r\nb\r\n".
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
  // Covers two cases with one status: a refusal returns its failure, unchanged bytes return ok,
  // and neither touches the file.
  if (!changed || bytes == old) return changed;
  return writeFileAtomic(path, bytes);
}

}  // namespace qiv

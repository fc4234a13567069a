#include "base/text_file.h"

#include <cstdio>

#include "base/file_system.h"

namespace qiv {

namespace {

struct FileCloser {
  std::FILE* f;
  ~FileCloser() {
    if (f) std::fclose(f);
  }
};

}  // namespace

std::vector<std::string> readLines(const std::string& path, std::size_t maxLines, std::size_t maxChars) {
  std::vector<std::string> lines;
  FileCloser file{openFile(path, "rb")};
  if (!file.f || maxLines == 0) return lines;
  std::string line;
  bool inLine = false;
  for (int c; (c = std::fgetc(file.f)) != EOF;) {
    inLine = true;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
      inLine = false;
      if (lines.size() == maxLines) return lines;
    } else if (c != '\r' && line.size() < maxChars) {
      line.push_back(static_cast<char>(c));
    }
  }
  if (inLine) lines.push_back(line);
  return lines;
}

std::string readFileStart(const std::string& path, std::size_t maxBytes) {
  FileCloser file{openFile(path, "rb")};
  if (!file.f) return std::string();
  std::string bytes(maxBytes, '\0');
  bytes.resize(std::fread(&bytes[0], 1, maxBytes, file.f));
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

bool writeFileAtomic(const std::string& path, const std::string& content) {
  const std::string temp = path + ".new";
  {
    FileCloser file{openFile(temp, "wb")};
    if (!file.f) return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), file.f) == content.size();
    ok = std::fflush(file.f) == 0 && ok;
    std::FILE* f = file.f;
    file.f = nullptr;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
      removeFile(temp);
      return false;
    }
  }
  if (replaceFile(temp, path)) return true;
  removeFile(temp);
  return false;
}

bool appendToFile(const std::string& path, const std::string& content) {
  FileCloser file{openFile(path, "ab")};
  if (!file.f) return false;
  return std::fwrite(content.data(), 1, content.size(), file.f) == content.size();
}

bool createIfMissing(const std::string& path) {
  if (pathExists(path)) return true;
  FileCloser file{openFile(path, "ab")};
  return file.f != nullptr;
}

}  // namespace qiv

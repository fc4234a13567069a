// Text files of the program: single-byte Windows-1250 text, lines ended by
// CR LF on disk on every platform. Every format reads and writes through here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qiv {

inline constexpr const char* kLineEnd = "\r\n";

// Up to `maxLines` lines, each cut to `maxChars` characters, CR and LF
// dropped. A missing or empty file gives no lines. A final line end does not
// start another line.
std::vector<std::string> readLines(const std::string& path, std::size_t maxLines, std::size_t maxChars);

// At most the first `maxBytes` bytes of the file; empty when it is missing.
std::string readFileStart(const std::string& path, std::size_t maxBytes);

// The lines joined with CR LF between them and none after the last.
std::string joinLines(const std::vector<std::string>& lines);

// Splits at CR LF; every piece counts, a last empty one after a final CR LF too.
std::vector<std::string> splitLines(const std::string& text);

// Replaces the whole file: writes a temporary file beside it, then swaps it in,
// so a crash or a full disk never leaves a half-written file.
bool writeFileAtomic(const std::string& path, const std::string& content);

bool appendToFile(const std::string& path, const std::string& content);

// Creates the file empty when it does not exist; an existing file is kept.
bool createIfMissing(const std::string& path);

}  // namespace qiv

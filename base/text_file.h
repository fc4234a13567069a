// Text files of the program: single-byte Windows-1250 text, lines ended by
// CR LF on disk on every platform. Every format reads and writes through here.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/status.h"

namespace qiv {

inline constexpr const char* kLineEnd = "\r\n";
// A limit of lines, characters or bytes that reads a file whole.
inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// The readers and writers name the file's path in the status they return,
// and why it failed (kNotRead, kNotWritten, ...).

// Whether `path` is surely not there: the listing of its folder lacks it, or
// that folder is surely not there. A look that fails (an open, an exists, an
// entryKind) answers "missing" as a file that is not there does; only a
// listing tells them apart. False when nothing can be listed.
bool surelyMissing(const std::string& path);

// Up to `maxLines` lines, each cut to `maxChars` characters, CR and LF
// dropped. A missing or empty file gives no lines. A final line end does not
// start another line. Failed, and no lines, when the file is there but
// cannot be read.
Status tryReadLines(const std::string& path, std::size_t maxLines, std::size_t maxChars,
                    std::vector<std::string>& lines);
// The same, telling whether the file is there at all.
Status tryReadLines(const std::string& path, std::size_t maxLines, std::size_t maxChars,
                    std::vector<std::string>& lines, bool& present);
// The lines of bytes already read, cut as readLines cuts a file's.
std::vector<std::string> textLines(const std::string& bytes, std::size_t maxLines, std::size_t maxChars);
// The same for a reader to whom a file that cannot be read is one without
// lines, by design (a paint shows it empty; the next look tries again).
std::vector<std::string> readLines(const std::string& path, std::size_t maxLines, std::size_t maxChars);

// At most the first `maxBytes` bytes of the file; none when it is missing.
// Failed, and no bytes, when the file is there but cannot be read.
Status tryReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes);
// The same for a reader to whom a file that cannot be read is an empty one, by design.
std::string readFileStart(const std::string& path, std::size_t maxBytes);

// The lines joined with CR LF between them and none after the last.
std::string joinLines(const std::vector<std::string>& lines);

// Splits at CR LF; every piece counts, a last empty one after a final CR LF too.
std::vector<std::string> splitLines(const std::string& text);

// The writers are ok when the file now holds what they wrote; when they fail,
// the file keeps its old bytes and no temporary file is left.

// The temporary file of a whole-file rewrite: "name.new" beside the file.
inline constexpr const char* kRewriteSuffix = ".new";

// Replaces the whole file: writes a temporary file beside it ("name.new"),
// pushes it to the disk, then swaps it in, so a crash or a full disk never
// leaves a half-written file. A change of several files that must happen
// whole or not at all is a FileCommit (base/file_commit.h).
Status writeFileAtomic(const std::string& path, const std::string& content);

// Writes a file that nothing reads yet (a temporary file) and pushes it to the
// disk; when that fails, the file is removed again.
Status writeFileFlushed(const std::string& path, const std::string& content);

// The file's every byte; failed, and no bytes, when it is there but cannot be
// read. A missing file has none.
Status readWholeFile(const std::string& path, std::string& bytes);
// The same, telling whether the file is there at all.
Status readWholeFile(const std::string& path, std::string& bytes, bool& present);

// Adds the content at the end of the file, creating it when missing. The file
// is rewritten whole through writeFileAtomic, so a failed append never leaves
// part of the content behind.
Status appendToFile(const std::string& path, const std::string& content);

// The same for content that is whole lines: when the file's last line has no
// line end (an edit by hand), one is put after it first, so the new first
// line is not glued to it.
Status appendLinesToFile(const std::string& path, const std::string& lines);

// Creates the file empty when it does not exist; an existing file is kept.
Status createIfMissing(const std::string& path);

// Changes a file that others change too, from its bytes as they are now:
// reads it whole (a missing file has none), lets `change` turn the bytes into
// the new ones, and writes them through writeFileAtomic. Every byte `change`
// leaves alone stays as it stands. Nothing is written when the file cannot be
// read, when `change` refuses (its status is returned) or when the bytes stay
// the same.
Status rewriteFile(const std::string& path, const std::function<Status(std::string& bytes)>& change);

}  // namespace qiv

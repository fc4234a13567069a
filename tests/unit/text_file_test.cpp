#include "base/text_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/file_system.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace qiv {
namespace {

using TextFileTest = TempDir;

TEST_F(TextFileTest, ReadLinesDropsLineEndsAndCutsLongLines) {
  write("a.txt", "one\r\ntwo\nthree-is-long\r\n\r\nlast");
  // At most 10 lines of at most 5 characters: "three-is-long" is cut to "three", the blank line
  // stays, and "last" counts without a line end.
  EXPECT_EQ(readLines(path("a.txt"), 10, 5), (std::vector<std::string>{"one", "two", "three", "", "last"}));
  // Here the line limit stops the reading after two of the five lines.
  EXPECT_EQ(readLines(path("a.txt"), 2, 99), (std::vector<std::string>{"one", "two"}));
}

// Unlike splitLines(), which gives an empty last piece after a final line end, readLines() gives
// one line here.
TEST_F(TextFileTest, FinalLineEndStartsNoLine) {
  write("a.txt", "one\r\n");
  EXPECT_EQ(readLines(path("a.txt"), 10, 99), std::vector<std::string>{"one"});
}

TEST_F(TextFileTest, MissingFileReadsEmpty) {
  EXPECT_TRUE(readLines(path("none"), 10, 99).empty());
  EXPECT_EQ(readFileStart(path("none"), 100), "");
}

TEST_F(TextFileTest, AFileThatCannotBeReadIsToldFromAMissingOne) {
  // The old contents show that the calls clear their output when the file is missing.
  std::vector<std::string> lines{"stale"};
  std::string start = "stale";
  // A missing file counts as success with nothing in it; only a path that exists but cannot be
  // read gives false.
  EXPECT_TRUE(tryReadLines(path("none"), 10, 99, lines));
  EXPECT_TRUE(tryReadFileStart(path("none"), 100, start));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(start, "");
  ASSERT_TRUE(makeDirectory(path("dir")));  // there, but no file to read
  EXPECT_FALSE(tryReadLines(path("dir"), 10, 99, lines));
  EXPECT_FALSE(tryReadFileStart(path("dir"), 100, start));
}

// A share gone for a moment fails every look: an open, an exists and a
// listing of the folder that all failed prove nothing, however many of them
// fail in a row. The file is read whole or not read, never read as missing
// (which would have it written anew without its old lines); a file that is
// not there reads as missing once a listing above it shows that.
TEST_F(TextFileTest, AFileIsTakenForMissingOnlyWhenAListingLacksIt) {
  ASSERT_TRUE(makeDirectory(path("ann")));
  write("ann/a.txt", "kept");
  // The file read while the first `calls` calls fail.
  const auto readFailing = [&](int calls, const char* name, std::vector<std::string>& lines, bool& present) {
    FaultyFileSystem faulty;
    faulty.failFrom(1, calls);
    ScopedFileSystem use(faulty);
    return tryReadLines(path(name), 10, 99, lines, present);
  };
  std::vector<std::string> lines;
  bool present = false;
  for (int calls = 1; calls <= 8; ++calls) {
    if (readFailing(calls, "ann/a.txt", lines, present)) {
      EXPECT_EQ(lines, std::vector<std::string>{"kept"}) << calls;
    }
    EXPECT_TRUE(present) << calls << " calls";
  }
  // The open, the exists and the listing of gone/ fail: the temporary
  // directory's listing lacks gone/.
  for (int calls = 1; calls <= 3; ++calls) {
    EXPECT_TRUE(readFailing(calls, "gone/a.txt", lines, present)) << calls << " calls";
    EXPECT_FALSE(present) << calls << " calls";
  }
}

TEST_F(TextFileTest, ReadFileStartTakesAtMostTheLimit) {
  write("a.txt", std::string(1500, 'x'));
  // The file holds 1500 bytes, so the limit of 1000 decides the size.
  EXPECT_EQ(readFileStart(path("a.txt"), 1000).size(), 1000u);
}

TEST(LinesTest, SplitKeepsEveryPieceAndJoinPutsNoFinalLineEnd) {
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b", ""}));
  // Empty text still splits into one empty piece, though joining no pieces also gives empty text.
  EXPECT_EQ(splitLines(""), std::vector<std::string>{""});
  EXPECT_EQ(joinLines({"a", "b", "c"}), "a\r\nb\r\nc");
  EXPECT_EQ(joinLines({}), "");
}

TEST_F(TextFileTest, AtomicRewriteReplacesWholeAndLeavesNoTemporaryFile) {
  write("a.txt", "old content that is longer");
  // The new text is shorter than the old, so bytes left over from the old file would show in the
  // comparison.
  write("a.txt", "new");
  EXPECT_EQ(bytes("a.txt"), "new");
  EXPECT_FALSE(pathExists(path("a.txt.new")));
}

TEST_F(TextFileTest, FailedRewriteKeepsTheOldFile) {
  write("a.txt", "keep me");
  // A directory under the temporary file's name makes the write fail before the old file is
  // touched.
  ASSERT_TRUE(makeDirectory(path("a.txt.new")));  // the temporary file cannot be made
  EXPECT_FALSE(writeFileAtomic(path("a.txt"), "lost"));
  EXPECT_EQ(bytes("a.txt"), "keep me");
}

TEST_F(TextFileTest, AppendAndCreateIfMissingKeepExistingContent) {
  ASSERT_TRUE(createIfMissing(path("a.txt")));
  EXPECT_TRUE(pathExists(path("a.txt")));
  ASSERT_TRUE(appendToFile(path("a.txt"), "x\r\n"));
  // The second call finds the file with "x" in it and must succeed without emptying it.
  ASSERT_TRUE(createIfMissing(path("a.txt")));
  ASSERT_TRUE(appendToFile(path("a.txt"), "y"));
  EXPECT_EQ(bytes("a.txt"), "x\r\ny");
}

TEST_F(TextFileTest, AppendedLinesStartOnALineOfTheirOwn) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {nullptr, "new\r\n"},          // no file
      {"", "new\r\n"},
      {"old\r\n", "old\r\nnew\r\n"},
      {"old", "old\r\nnew\r\n"},    // a last line without its line end
      {"old\r", "old\r\r\nnew\r\n"},  // a carriage return alone ends no line
      {"old\n", "old\nnew\r\n"},
  };
  for (const auto& c : cases) {
    ignoreFailure(removeFile(path("a.txt")), "the first case has none: only its absence counts");
    if (c.before) write("a.txt", c.before);
    ASSERT_TRUE(appendLinesToFile(path("a.txt"), "new\r\n"));
    EXPECT_EQ(bytes("a.txt"), c.after) << (c.before ? c.before : "(none)");
  }
}

// A rewrite of a shared file starts from its bytes on disk and writes only
// when they change: not for a change that leaves them, a refused one, or a
// file that cannot be read.
TEST_F(TextFileTest, RewriteChangesTheBytesAsTheyAreNowAndOnlyWhenTheyChange) {
  const auto appendB = [](std::string& bytes) {
    bytes += "b";
    return Status::ok();
  };
  const auto leave = [](std::string&) { return Status::ok(); };
  // Changes the bytes before it refuses, so the test shows that a refused change is not written.
  const auto refuse = [](std::string& bytes) {
    bytes = "refused";
    return Status::failed("a.txt", "is full");
  };
  enum Before { NoFile, Bytes, Directory };
  struct Case {
    const char* name;
    Before before;
    std::function<Status(std::string&)> change;
    bool ok, written;
    std::string after;
  };
  // The length is given because the NUL would otherwise end the text after three of its five
  // bytes.
  const std::string binary("a\r\n\0x", 5);
  const Case cases[] = {
      {"changed", Bytes, appendB, true, true, binary + "b"},
      {"missing", NoFile, appendB, true, true, "b"},
      {"unchanged", Bytes, leave, true, false, binary},
      {"refused", Bytes, refuse, false, false, binary},
      {"unreadable", Directory, appendB, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The starting file is written before the counting begins, so its own replace is not counted.
    if (c.before == Bytes) write(c.name, binary);
    if (c.before == Directory) {
      ASSERT_TRUE(makeDirectory(path(c.name)));
    }
    FaultyFileSystem counted;
    Status status;
    {
      // In force for this block only, so the bytes() check below does not go through the counting
      // file system.
      ScopedFileSystem use(counted);
      status = rewriteFile(path(c.name), c.change);
    }
    EXPECT_EQ(status.isOk(), c.ok);
    // A rewrite reaches the disk through a replace, so a count of zero means the file was left
    // alone.
    EXPECT_EQ(counted.calls(FileCall::Replace) > 0, c.written);
    // For the directory, bytes() has no file to read and gives the empty text expected.
    EXPECT_EQ(bytes(c.name), c.after);
  }
}

}  // namespace
}  // namespace qiv

#include "base/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/faulty_file_system.h"
#include "support/symbolic_link.h"
#include "support/temp_dir.h"

namespace qiv {
namespace {

class PlatformFileSystem : public TempDir {
 protected:
  FileSystem& files = platformFileSystem();
  // A name relative to the temporary directory: it goes to write as it is, but through path before
  // it reaches the file system.
  const std::string annFile = std::string("ann") + kPathSeparator + "a.txt";
  // Sorted because the order in which a directory lists its entries is not fixed.
  std::vector<std::string> list(const std::string& dir) {
    std::vector<std::string> names;
    EXPECT_TRUE(files.listDirectory(dir, names));
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(PlatformFileSystem, WritesReadsAndAppendsBytesAsTheyAre) {
  std::unique_ptr<File> file = files.open(path("a.txt"), OpenMode::Write);
  ASSERT_TRUE(file);
  // The six bytes are the three letters, CR, LF and 0x1A. Text mode on Windows would change the
  // line end and take 0x1A for the end of the file, so they show that the file is opened as
  // binary.
  EXPECT_EQ(file->write("one\r\n\x1a", 6), 6u);
  EXPECT_TRUE(file->flush());
  EXPECT_TRUE(file->close());
  file = files.open(path("a.txt"), OpenMode::Append);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->write("two", 3), 3u);
  EXPECT_TRUE(file->close());
  // The hex escape stops at the "t", which is no hex digit, so the appended "two" stays apart from
  // the 0x1A byte.
  EXPECT_EQ(bytes("a.txt"), "one\r\n\x1atwo");

  file = files.open(path("a.txt"), OpenMode::Write);  // emptied
  ASSERT_TRUE(file);
  // Drops the file without an explicit close, so that the emptied file is looked at with no handle
  // left on it.
  file.reset();
  EXPECT_EQ(bytes("a.txt"), "");
  EXPECT_FALSE(files.open(path("none"), OpenMode::Read));
}

TEST_F(PlatformFileSystem, ReplaceSwapsAFileInOverAnother) {
  write("a.txt", "old");
  write("b.txt", "new");
  // The first path is the source, which is gone afterwards, and the second is the file it takes
  // the place of.
  EXPECT_TRUE(files.replace(path("b.txt"), path("a.txt")));
  EXPECT_EQ(bytes("a.txt"), "new");
  EXPECT_FALSE(files.exists(path("b.txt")));
  // With the source already moved away the call must fail, and the failure must not cost the
  // target its bytes.
  EXPECT_FALSE(files.replace(path("b.txt"), path("a.txt")));
  EXPECT_EQ(bytes("a.txt"), "new");
}

TEST_F(PlatformFileSystem, DirectoriesListTheirEntriesAndGoOnlyWhenEmpty) {
  // An empty directory lists nothing, so the "." and ".." entries must be left out.
  EXPECT_EQ(list(dir_), std::vector<std::string>{});
  ASSERT_TRUE(files.makeDirectory(path("ann")));
  EXPECT_FALSE(files.makeDirectory(path("ann")));
  write(annFile, "a");
  write("b.txt", "b");
  // Names come back without their path and from one level only: ann/a.txt is not among them.
  EXPECT_EQ(list(dir_), (std::vector<std::string>{"ann", "b.txt"}));
  EXPECT_EQ(list(path("ann")), std::vector<std::string>{"a.txt"});
  std::vector<std::string> names;
  // A missing directory is a failure and not an empty list, so callers can tell the two apart.
  EXPECT_FALSE(files.listDirectory(path("none"), names));

  // The folder still holds a.txt. It goes only after that file has been removed below.
  EXPECT_FALSE(files.removeDirectory(path("ann")));
  EXPECT_FALSE(files.remove(path("ann")));  // a directory is no file
  EXPECT_TRUE(files.remove(path(annFile)));
  EXPECT_TRUE(files.removeDirectory(path("ann")));
  EXPECT_FALSE(files.exists(path("ann")));
}

TEST_F(PlatformFileSystem, PolishLettersInNamesComeBackAsTheyWent) {
  const std::string name = "\xa3ukasz \xbf\xf3\xb3w";  // "Łukasz żółw" in Windows-1250
  ASSERT_TRUE(files.makeDirectory(path(name)));
  write(name + kPathSeparator + "info.ASC", "x");
  // The listing must return the very bytes the folder was made with, or a path built from a listed
  // name would not find it.
  EXPECT_EQ(list(dir_), std::vector<std::string>{name});
  EXPECT_EQ(bytes(name + kPathSeparator + "info.ASC"), "x");
}

TEST_F(PlatformFileSystem, AnEntryIsToldWithoutFollowingALink) {
  write("a.txt", "x");
  ASSERT_TRUE(files.makeDirectory(path("ann")));
  EXPECT_EQ(files.entryKind(path("a.txt")), EntryKind::File);
  EXPECT_EQ(files.entryKind(path("ann")), EntryKind::Directory);
  // A separator at the end must not change the answer.
  EXPECT_EQ(files.entryKind(path("ann") + kPathSeparator), EntryKind::Directory);
  EXPECT_EQ(files.entryKind(path("none")), EntryKind::Missing);
  // A link to a file or to a directory is a link, whether it leads into the folder or out of it.
  if (!makeSymbolicLink("a.txt", path("to-file")) || !makeSymbolicLink("ann", path("to-dir")))
    GTEST_SKIP() << "no symbolic links can be made here";
  // This link holds a full path, while the two above hold names relative to the folder they stand
  // in.
  ASSERT_TRUE(makeSymbolicLink(path("a.txt"), path("ann") + kPathSeparator + "absolute"));
  EXPECT_EQ(files.entryKind(path("to-file")), EntryKind::Link);
  EXPECT_EQ(files.entryKind(path("to-dir")), EntryKind::Link);
  EXPECT_EQ(files.entryKind(path("ann") + kPathSeparator + "absolute"), EntryKind::Link);
  EXPECT_EQ(files.entryKind(path("a.txt")), EntryKind::File);  // the target is no link
}

// Wine acts on the file a link leads to: its DeleteFileW deletes the target,
// CREATE_ALWAYS empties it and MoveFileExW moves it. No call goes through one.
TEST_F(PlatformFileSystem, NoCallGoesThroughALink) {
  write("a.txt", "keep");
  write("b.txt", "other");
  if (!makeSymbolicLink("a.txt", path("link"))) GTEST_SKIP() << "no symbolic links can be made here";
  // Both modes that could change the target are refused, so a.txt is neither emptied nor added to.
  EXPECT_FALSE(files.open(path("link"), OpenMode::Write));
  EXPECT_FALSE(files.open(path("link"), OpenMode::Append));
  EXPECT_FALSE(files.remove(path("link")));
  EXPECT_FALSE(files.replace(path("b.txt"), path("link")));
  EXPECT_EQ(bytes("a.txt"), "keep");
  EXPECT_EQ(bytes("b.txt"), "other");
  EXPECT_EQ(files.entryKind(path("link")), EntryKind::Link);
}

// The working directory ends with its separator: a name joined to it makes
// one path of the folder, as a file system that compares paths as texts holds it.
TEST(FileSystemSeam, AJoinedPathHasOneSeparator) {
  const std::string sep(1, kPathSeparator);
  // The separator is added only where the directory lacks one, so both forms give the same path.
  EXPECT_EQ(joinPath("data", "users.ASC"), "data" + sep + "users.ASC");
  EXPECT_EQ(joinPath("data" + sep, "users.ASC"), "data" + sep + "users.ASC");
}

TEST(FileSystemSeam, AScopedFileSystemTakesEveryCallWhileItLives) {
  FaultyFileSystem outer, inner;
  {
    ScopedFileSystem useOuter(outer);
    // The answer doesn't matter here; the call is made so that the file system in force counts it.
    ignoreFailure(pathExists("/"), "only the call is counted");
    {
      ScopedFileSystem useInner(inner);
      EXPECT_EQ(&fileSystem(), &inner);
      ignoreFailure(pathExists("/"), "only the call is counted");
    }
    // Leaving the inner scope brings back the outer file system, not the platform's, so scopes can
    // be nested.
    EXPECT_EQ(&fileSystem(), &outer);
  }
  EXPECT_EQ(&fileSystem(), &platformFileSystem());
  // Two calls were made in all, yet each file system counted one: the inner one's call never
  // reached the outer.
  EXPECT_EQ(outer.calls(FileCall::Exists), 1);
  EXPECT_EQ(inner.calls(FileCall::Exists), 1);
}

}  // namespace
}  // namespace qiv

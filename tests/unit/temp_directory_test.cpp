// The tests' own temporary directories.
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_system.h"
#include "support/native_path.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;

// Two calls in a row show that names differ; each directory is then checked for kind, content and
// parent.
TEST(TempDirectoryTest, EachCallMakesItsOwnEmptyDirectoryUnderTheTemporaryOne) {
  // The temporary directory as parent_path() gives it: no final separator.
  const fs::path temporary = (fs::temp_directory_path() / "").parent_path();
  const std::string first = makeTempDirectory();
  const std::string second = makeTempDirectory();
  EXPECT_NE(first, second);
  for (const std::string& made : {first, second}) {
    // Stops the test on an empty path, on which back() below would be undefined.
    ASSERT_FALSE(made.empty());
    EXPECT_NE(made.back(), kPathSeparator);
    const fs::path path = toNativePath(made);
    EXPECT_TRUE(fs::is_directory(path)) << made;
    EXPECT_TRUE(fs::is_empty(path)) << made;
    EXPECT_EQ(path.parent_path(), temporary) << made;
  }
  // fs::remove takes a directory only when it is empty, which the checks above expect of both.
  fs::remove(toNativePath(first));
  fs::remove(toNativePath(second));
}

}  // namespace
}  // namespace qiv

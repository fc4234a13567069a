// Where the system resolves an open file to, under Wine: a file opened
// through a symbolic link in its place is told apart from the file itself,
// which the lock file's check of its open handle relies on.
#ifdef _WIN32

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/win32/final_path.h"
#include "platform/win32/text_conversion.h"
#include "support/symbolic_link.h"
#include "support/temp_dir.h"

namespace qiv {
namespace {

class FinalPath : public TempDir {
 protected:
  // The link goes first: the removal of the directory under Wine never ends
  // on a link whose target it has already removed.
  void TearDown() override { DeleteFileW(toWide(path("linked.lock")).c_str()); }

  // Whether the file opened by `name` is the entry `name` itself.
  bool opensInPlace(const std::string& name) {
    const HANDLE file = CreateFileW(toWide(path(name)).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << name;
    const bool inPlace = resolvesInPlace(path(name), finalPathOf(file));
    CloseHandle(file);
    return inPlace;
  }
};

TEST_F(FinalPath, AnOpenFileIsInPlaceUnlessALinkLedToIt) {
  write("qiv.lock", "text");
  write("target.txt", "text");
  ASSERT_TRUE(makeSymbolicLink("target.txt", path("linked.lock")));
  EXPECT_TRUE(opensInPlace("qiv.lock"));
  EXPECT_TRUE(opensInPlace("target.txt"));
  EXPECT_FALSE(opensInPlace("linked.lock"));
}

}  // namespace
}  // namespace qiv

#endif  // _WIN32

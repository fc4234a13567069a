// Temporary directories of the tests: each test's own, removed at its end.
// Builds on every platform.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/file_system.h"
#include "base/text_file.h"

namespace qiv {

// A new directory of the caller's own under the system's temporary folder,
// without a final separator; never a shared one, since its owner removes it.
std::string makeTestDirectory();
// Removes the directory with everything in it.
void removeTestDirectory(const std::string& dir);

// A fixture with a temporary directory and short ways to put and read the
// bytes of its files.
class TempDir : public ::testing::Test {
 protected:
  TempDir() : dir_(makeTestDirectory() + kPathSeparator) {}
  ~TempDir() override { removeTestDirectory(dir_); }
  std::string path(const std::string& name) const { return dir_ + name; }
  std::string bytes(const std::string& name) const { return readFileStart(path(name), 1 << 20); }
  void write(const std::string& name, const std::string& content) { ASSERT_TRUE(writeFileAtomic(path(name), content)); }

  const std::string dir_;
};

}  // namespace qiv

// A fixture with a temporary directory of the test's own, removed at its end,
// and short ways to put and read the bytes of its files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/file_system.h"
#include "base/text_file.h"
#include "support/temp_directory.h"

namespace qiv {

class TempDir : public ::testing::Test {
 protected:
  TempDir() : dir_(makeTempDirectory() + kPathSeparator) {}
  ~TempDir() override { removeTempDirectory(dir_); }
  std::string path(const std::string& name) const { return dir_ + name; }
  std::string bytes(const std::string& name) const { return readFileStart(path(name), 1 << 20); }
  void write(const std::string& name, const std::string& content) { ASSERT_TRUE(writeFileAtomic(path(name), content)); }

  const std::string dir_;
};

}  // namespace qiv

// A fixture with a fresh temporary directory, removed afterwards, and short
// ways to put and read the bytes of its files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/text_file.h"

namespace qiv {

class TempDir : public ::testing::Test {
 protected:
  TempDir() {
    char pattern[] = "/tmp/qiv-files-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    dir_ = std::string(made ? made : "/tmp") + '/';
  }
  ~TempDir() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string path(const std::string& name) const { return dir_ + name; }
  std::string bytes(const std::string& name) const { return readFileStart(path(name), 1 << 20); }
  void write(const std::string& name, const std::string& content) { ASSERT_TRUE(writeFileAtomic(path(name), content)); }

  std::string dir_;
};

}  // namespace qiv

// A fixture with a fresh temporary directory, removed afterwards, and short
// ways to put and read the bytes of its files. Builds on every platform.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/file_system.h"
#include "base/text_file.h"

namespace qiv {

class TempDir : public ::testing::Test {
 protected:
  TempDir() {
    std::random_device random;
    for (int tries = 0; tries < 100 && dir_.empty(); ++tries) {
      const std::filesystem::path dir =
          std::filesystem::temp_directory_path() / ("qiv-files-" + std::to_string(random()));
      if (makeDirectory(dir.string())) dir_ = dir.string() + kPathSeparator;
    }
  }
  void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no temporary directory"; }
  ~TempDir() override {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  std::string path(const std::string& name) const { return dir_ + name; }
  std::string bytes(const std::string& name) const { return readFileStart(path(name), 1 << 20); }
  void write(const std::string& name, const std::string& content) { ASSERT_TRUE(writeFileAtomic(path(name), content)); }

  std::string dir_;
};

}  // namespace qiv

/*
 * Makes a randomly named directory under the system's temporary one, and removes such a directory
 * with its contents.
 */
#include "support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace qiv {

std::string makeTestDirectory() {
  namespace fs = std::filesystem;
  std::mt19937_64 random(std::random_device{}() ^
                         static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path dir = fs::temp_directory_path() / ("qiv-test-" + std::to_string(random()));
    std::error_code error;
    // False for a taken name and for an error alike; both lead to another name.
    if (fs::create_directory(dir, error)) return dir.string();
  }
  throw std::runtime_error("no temporary directory for the test");
}

void removeTestDirectory(const std::string& dir) {
  // Receives a removal error, which is then dropped.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace qiv

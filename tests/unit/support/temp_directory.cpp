/*
 * Makes uniquely named directories for tests, removes them and writes their starting files. Paths
 * are handed out and taken as the program's byte text and converted at the edge by the native path
 * functions, while failures to make or write something are thrown.
 */
#include "support/temp_directory.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "base/text_file.h"
#include "support/native_path.h"

namespace qiv {

namespace {

namespace fs = std::filesystem;

constexpr int kAttempts = 100;

std::string randomName(std::mt19937_64& generator) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = "qiv-test-";
  // The array's size includes the closing NUL, so one less leaves the 36 digits and letters.
  for (int i = 0; i < 12; ++i) name += kDigits[generator() % (sizeof kDigits - 1)];
  return name;
}

}  // namespace

std::string makeTempDirectory() {
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  if (error) throw std::runtime_error("no temporary directory: " + error.message());
  fromNativePath(base);  // throws before anything is made when the path is no byte text
  std::random_device seed;
  // Two draws fill the upper and lower halves of a 64-bit seed.
  std::mt19937_64 generator((static_cast<unsigned long long>(seed()) << 32) ^ seed());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path path = base / randomName(generator);
    // create_directory is false without an error when the name is taken.
    if (fs::create_directory(path, error)) return fromNativePath(path);
    // Only a taken name leads to another attempt; a real error ends the search at once.
    if (error) throw std::runtime_error("cannot create " + path.string() + ": " + error.message());
  }
  throw std::runtime_error("no free temporary directory name under " + base.string());
}

void removeTempDirectory(const std::string& dir) {
  std::error_code ignored;
  // A failed removal is ignored, so cleaning up does not fail a test.
  fs::remove_all(toNativePath(dir), ignored);
}

void putFile(const std::string& path, const std::string& bytes) {
  if (const Status written = writeFileAtomic(path, bytes); !written) throw std::runtime_error(written.text());
}

}  // namespace qiv

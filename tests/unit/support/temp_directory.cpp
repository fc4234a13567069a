#include "support/temp_directory.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "base/file_system.h"
#include "base/text_file.h"
#include "support/native_path.h"
#include "support/wine_unix.h"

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
  std::mt19937_64 generator((static_cast<unsigned long long>(seed()) << 32) ^ seed());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path path = base / randomName(generator);
    // create_directory is false without an error when the name is taken.
    if (fs::create_directory(path, error)) return fromNativePath(path);
    if (error) throw std::runtime_error("cannot create " + path.string() + ": " + error.message());
  }
  throw std::runtime_error("no free temporary directory name under " + base.string());
}

#ifdef _WIN32
namespace {

// Under Wine a Windows program deletes the file a Unix link leads to, not the
// link, and std::filesystem never gets past a link whose target is gone: the
// Unix rm takes the tree as it is, links as links.
bool removedByUnix(const fs::path& dir) {
  const std::string unixDir = wine::unixPathOf(dir.wstring());
  if (unixDir.empty() || unixDir.find("qiv-test-") == std::string::npos) return false;  // only the tests' own
  const int length = MultiByteToWideChar(CP_UTF8, 0, unixDir.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, unixDir.c_str(), -1, &wide[0], length);
  wide.resize(wide.size() - 1);
  if (!wine::runUnixCommand(L"/bin/rm -rf \"" + wide + L"\"")) return false;
  for (int tries = 0; tries < 500; ++tries) {
    if (GetFileAttributesW(dir.wstring().c_str()) == INVALID_FILE_ATTRIBUTES) return true;
    Sleep(20);
  }
  return false;
}

}  // namespace
#endif

void removeTempDirectory(const std::string& dir) {
#ifdef _WIN32
  if (removedByUnix(toNativePath(dir))) return;
#endif
  std::error_code ignored;
  fs::remove_all(toNativePath(dir), ignored);
}

void putFile(const std::string& path, const std::string& bytes) {
  if (const Status written = writeFileAtomic(path, bytes); !written) throw std::runtime_error(written.text());
}

void putDirectory(const std::string& path) {
  if (!makeDirectory(path)) throw std::runtime_error(path + " " + kNotCreated);
}

}  // namespace qiv

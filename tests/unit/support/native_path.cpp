/*
 * Converts paths through wide text on Windows and passes the bytes on unchanged elsewhere.
 */
#include "support/native_path.h"

#include <stdexcept>

#ifdef _WIN32
#include "platform/win32/text_conversion.h"
#endif

namespace qiv {

std::filesystem::path toNativePath(const std::string& bytes) {
#ifdef _WIN32
  return std::filesystem::path(toWide(bytes));
#else
  return std::filesystem::path(bytes);
#endif
}

std::string fromNativePath(const std::filesystem::path& path) {
#ifdef _WIN32
  std::string bytes = fromWide(path.native());
  // Converting back and comparing finds characters the byte text could not hold.
  if (toWide(bytes) != path.native()) throw std::runtime_error("a path with characters outside Windows-1250");
  return bytes;
#else
  return path.string();
#endif
}

}  // namespace qiv

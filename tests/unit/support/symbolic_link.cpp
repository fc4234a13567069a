#include "support/symbolic_link.h"

#ifdef _WIN32
#include <windows.h>

#include "support/native_path.h"
#include "support/wine_unix.h"
#else
#include <unistd.h>
#endif

namespace qiv {

#ifdef _WIN32

namespace {

// The Unix path of a Windows path under Wine, "" when there is none.
std::string unixPath(const std::string& path) { return wine::unixPathOf(toNativePath(path).wstring()); }

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// Runs a Unix command and awaits its effect: `path` there (or gone, when
// `comes` is false).
bool ranAndAwaited(const std::wstring& command, const std::string& path, bool comes) {
  if (!wine::runUnixCommand(command)) return false;
  for (int tries = 0; tries < 100; ++tries) {
    if ((GetFileAttributesW(toNativePath(path).wstring().c_str()) != INVALID_FILE_ATTRIBUTES) == comes) return true;
    Sleep(20);
  }
  return false;
}

}  // namespace

bool makeSymbolicLink(const std::string& target, const std::string& link) {
  const std::string linkPath = unixPath(link);
  if (linkPath.empty()) return false;
  // An absolute target is a Windows path too; a relative one keeps its "/" or "\" as the test wrote it.
  std::string unixTarget = target;
  if (target.size() > 1 && target[1] == ':') unixTarget = unixPath(target);
  for (char& c : unixTarget)
    if (c == '\\') c = '/';
  return ranAndAwaited(L"/bin/ln -s " + toNativePath(inQuotes(unixTarget)).wstring() + L" " +
                           toNativePath(inQuotes(linkPath)).wstring(),
                       link, true);
}

bool removeSymbolicLink(const std::string& link) {
  const std::string linkPath = unixPath(link);
  if (linkPath.empty()) return false;
  return ranAndAwaited(L"/bin/rm -f " + toNativePath(inQuotes(linkPath)).wstring(), link, false);
}

#else

bool makeSymbolicLink(const std::string& target, const std::string& link) {
  return ::symlink(target.c_str(), link.c_str()) == 0;
}

bool removeSymbolicLink(const std::string& link) { return ::unlink(link.c_str()) == 0; }

#endif

}  // namespace qiv

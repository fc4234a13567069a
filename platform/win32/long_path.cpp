/*
 * Widens a byte path and, from kLongPathFrom characters on, rewrites it. extendedLengthPath tells
 * share from drive paths by their first characters, has resolvedParts split and resolve the rest,
 * and joins the parts behind the new prefix. It works on the text alone and never asks the file
 * system.
 */
#include "platform/win32/long_path.h"

#include <vector>

#include "platform/win32/text_conversion.h"

namespace qiv {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool isDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// The parts between the separators from `from` on, "." and ".." resolved;
// the first `kept` parts (a share's server and name) are never taken away.
std::vector<std::wstring> resolvedParts(const std::wstring& path, std::size_t from, std::size_t kept) {
  std::vector<std::wstring> parts;
  std::size_t start = from;
  // One step past the end, so that the end closes the last part as a separator would.
  for (std::size_t i = from; i <= path.size(); ++i) {
    if (i < path.size() && !isSeparator(path[i])) continue;
    const std::wstring part = path.substr(start, i - start);
    start = i + 1;
    if (part.empty() || part == L".") continue;
    if (part == L"..") {
      // With `kept` 2, "\\srv\share\..\x" keeps both names and becomes "\\?\UNC\srv\share\x".
      if (parts.size() > kept) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  return parts;
}

}  // namespace

std::wstring extendedLengthPath(const std::wstring& path) {
  std::wstring form;
  std::vector<std::wstring> parts;
  if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
    // "\\?\..." is the form already; "\\.\..." names a device.
    if (path.size() >= 3 && (path[2] == L'?' || path[2] == L'.')) return path;
    parts = resolvedParts(path, 2, 2);
    if (parts.size() < 2) return path;  // no share
    form = L"\\\\?\\UNC";
  } else if (path.size() >= 3 && isDriveLetter(path[0]) && path[1] == L':' && isSeparator(path[2])) {
    parts = resolvedParts(path, 3, 0);
    form = L"\\\\?\\" + path.substr(0, 2);
  } else {
    return path;
  }
  for (const std::wstring& part : parts) form += L"\\" + part;
  // A drive root has no parts, so "C:\" would end as "\\?\C:" without this; a separator at the
  // path's end is kept too.
  if (parts.empty() || isSeparator(path.back())) form += L"\\";
  return form;
}

std::wstring apiPath(const std::string& path) {
  const std::wstring wide = toWide(path);
  return wide.size() >= kLongPathFrom ? extendedLengthPath(wide) : wide;
}

}  // namespace qiv

#include "app/single_instance.h"

namespace qiv {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr char kHexDigits[] = "0123456789abcdef";

char16_t folded(char16_t c) {
  if (c == u'/') return u'\\';
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  return c;
}

}  // namespace

std::uint64_t workingFolderKey(const std::u16string& directory) {
  std::size_t length = directory.size();
  while (length > 0 && folded(directory[length - 1]) == u'\\') --length;
  // FNV-1a over the two bytes of every folded code unit.
  std::uint64_t hash = kFnvOffset;
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t c = folded(directory[i]);
    for (const unsigned byte : {c & 0xFFu, (c >> 8) & 0xFFu}) hash = (hash ^ byte) * kFnvPrime;
  }
  return hash;
}

std::string instanceMutexName(std::uint64_t key) {
  std::string name = "Local\\QIV calorie counter ";
  for (int shift = 60; shift >= 0; shift -= 4) name += kHexDigits[(key >> shift) & 0xF];
  return name;
}

}  // namespace qiv

/*
 * Judges a name by its text alone, without looking at the disk: first its characters, then its
 * stem against a device table.
 */
#include "base/plain_name.h"

#include <algorithm>
#include <iterator>

namespace qiv {

namespace {

const char* const kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM0", "COM1", "COM2", "COM3",
                                    "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "LPT0", "LPT1",
                                    "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The sizes are compared first, since std::equal would otherwise read past a shorter `b`.
bool sameAscii(const std::string& a, const char* b) {
  const std::string other(b);
  return a.size() == other.size() &&
         std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

// Without the cast, bytes from 128 up would be negative where char is signed and count as control
// characters.
bool isPathSign(char c) { return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32; }

}  // namespace

// "nul.tar.gz" is cut to "nul"; without a dot, find gives npos and the whole name is compared.
bool isReservedDeviceName(const std::string& name) {
  const std::string stem = name.substr(0, name.find('.'));
  return std::any_of(std::begin(kDeviceNames), std::end(kDeviceNames),
                     [&](const char* device) { return sameAscii(stem, device); });
}

// The empty test must stay first: back() on an empty string is undefined.
bool isPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.back() != '.' && name.back() != ' ' &&
         std::none_of(name.begin(), name.end(), isPathSign) && !isReservedDeviceName(name);
}

}  // namespace qiv

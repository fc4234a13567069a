#include "platform/win32/text_conversion.h"

#include <windows.h>

namespace qiv {

namespace {
constexpr UINT kCodePage = 1250;
}

std::wstring toWide(const std::string& cp1250) {
  if (cp1250.empty()) return std::wstring();
  int n = MultiByteToWideChar(kCodePage, 0, cp1250.data(), static_cast<int>(cp1250.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage, 0, cp1250.data(), static_cast<int>(cp1250.size()), &wide[0], n);
  return wide;
}

std::string fromWide(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  int n = WideCharToMultiByte(kCodePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(kCodePage, 0, wide.data(), static_cast<int>(wide.size()), &bytes[0], n, nullptr, nullptr);
  return bytes;
}

}  // namespace qiv

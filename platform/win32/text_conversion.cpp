/*
 * Both directions call the API twice, first to measure and then to fill a string of that size.
 * Empty input returns before that, since the API treats a length of zero as an error.
 */
#include "platform/win32/text_conversion.h"

#include <windows.h>

namespace qiv {

namespace {
constexpr UINT kCodePage = 1250;
constexpr char kNoByte[] = "?";  // for a character the code page lacks
}  // namespace

std::wstring toWide(const std::string& cp1250) {
  if (cp1250.empty()) return std::wstring();
  int n = MultiByteToWideChar(kCodePage, 0, cp1250.data(), static_cast<int>(cp1250.size()), nullptr, 0);
  // The length was given explicitly, so `n` counts no terminating null.
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage, 0, cp1250.data(), static_cast<int>(cp1250.size()), &wide[0], n);
  return wide;
}

std::string fromWide(const std::wstring& wide, bool* complete) {
  if (complete) *complete = true;
  if (wide.empty()) return std::string();
  const int length = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, kNoByte,
                                    &usedDefault);
  std::string bytes(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), length, &bytes[0], n, kNoByte, &usedDefault);
  // A failed conversion gives an empty string and false here, which tells it from empty input.
  if (complete) *complete = n > 0 && !usedDefault;
  return bytes;
}

}  // namespace qiv

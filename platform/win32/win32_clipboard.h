// Text onto the clipboard, as CF_UNICODETEXT.
#pragma once

#include <windows.h>

#include <string>

namespace qiv {

// False when the clipboard is held by another program or the memory is not there.
bool copyToClipboard(HWND owner, const std::wstring& text);

}  // namespace qiv

/*
 * Finds a window's DPI and converts its outer size from 96 DPI to another scale. Both paths look
 * up the newer user32 functions at run time and fall back to the older calls.
 */
#include "platform/win32/win32_dpi.h"

namespace qiv {

namespace {

// A function of user32.dll that older Windows lack, or nullptr.
template <typename Function>
Function user32Function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

// The frame around a client area at `dpi`: what AdjustWindowRectEx adds.
SIZE frameSize(HWND window, int dpi) {
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  const BOOL menu = GetMenu(window) != nullptr;
  // Growing an empty rectangle moves its left and top below zero, so right minus left is the whole
  // frame width, both borders together.
  RECT frame{};
  if (const auto adjust = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi"))
    adjust(&frame, style, menu, exStyle, static_cast<UINT>(dpi));
  else
    AdjustWindowRectEx(&frame, style, menu, exStyle);
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

int windowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  // A result of 0 means the call failed, and the device context is asked instead.
  if (const auto getDpi = user32Function<GetDpiForWindowFunction>("GetDpiForWindow"))
    if (const UINT dpi = getDpi(window)) return static_cast<int>(dpi);
  HDC dc = GetDC(window);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
  if (dc) ReleaseDC(window, dc);
  return dpi > 0 ? dpi : kLayoutDpi;
}

// Only the client area scales; the frame is measured anew. With a 16-pixel-wide frame at 96 DPI, a
// width of 816 at 144 DPI gives 800 * 1.5 = 1200 plus the new frame.
SIZE windowSizeAt(HWND window, SIZE size96, DpiScale scale) {
  const SIZE frame96 = frameSize(window, kLayoutDpi), frame = frameSize(window, scale.dpi());
  return SIZE{scale(size96.cx - frame96.cx) + frame.cx, scale(size96.cy - frame96.cy) + frame.cy};
}

}  // namespace qiv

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

SIZE windowSizeForClient(HWND window, SIZE client96, DpiScale scale) {
  const SIZE frame = frameSize(window, scale.dpi());
  return SIZE{scale(client96.cx) + frame.cx, scale(client96.cy) + frame.cy};
}

void fitToClientArea(HWND window, SIZE client96, DpiScale scale) {
  constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  if (IsIconic(window)) return;  // a minimised window has no client area to measure
  SIZE size = windowSizeForClient(window, client96, scale);
  const SIZE wanted{scale(client96.cx), scale(client96.cy)};
  // The second and third rounds only when the menu bar took another line.
  for (int round = 0; round < 3; ++round) {
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, kResizeOnly);
    RECT client{};
    if (!GetClientRect(window, &client)) return;
    const SIZE lacking{wanted.cx - client.right, wanted.cy - client.bottom};
    if (lacking.cx == 0 && lacking.cy == 0) return;
    size.cx += lacking.cx;
    size.cy += lacking.cy;
  }
}

}  // namespace qiv

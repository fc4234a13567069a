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
SIZE frameSize(DWORD style, DWORD exStyle, bool menu, int dpi) {
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  RECT frame{};
  if (const auto adjust = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi"))
    adjust(&frame, style, menu ? TRUE : FALSE, exStyle, static_cast<UINT>(dpi));
  else
    AdjustWindowRectEx(&frame, style, menu ? TRUE : FALSE, exStyle);
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

int windowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  if (const auto getDpi = user32Function<GetDpiForWindowFunction>("GetDpiForWindow"))
    if (const UINT dpi = getDpi(window)) return static_cast<int>(dpi);
  HDC dc = GetDC(window);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
  if (dc) ReleaseDC(window, dc);
  return dpi > 0 ? dpi : kLayoutDpi;
}

int systemDpi() {
  using GetDpiForSystemFunction = UINT(WINAPI*)();
  if (const auto getDpi = user32Function<GetDpiForSystemFunction>("GetDpiForSystem"))
    if (const UINT dpi = getDpi()) return static_cast<int>(dpi);
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kLayoutDpi;
}

SIZE windowSizeForClient(DWORD style, DWORD exStyle, bool menu, SIZE client96, DpiScale scale) {
  const SIZE frame = frameSize(style, exStyle, menu, scale.dpi());
  return SIZE{scale(client96.cx) + frame.cx, scale(client96.cy) + frame.cy};
}

SIZE windowSizeForClient(HWND window, SIZE client96, DpiScale scale) {
  return windowSizeForClient(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)),
                             static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), GetMenu(window) != nullptr,
                             client96, scale);
}

void fitToClientArea(HWND window, SIZE client96, DpiScale scale) {
  constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  if (IsIconic(window)) return;  // a minimised window has no client area to measure
  const SIZE wanted{scale(client96.cx), scale(client96.cy)};
  RECT now{};
  if (GetClientRect(window, &now) && now.right == wanted.cx && now.bottom == wanted.cy) return;  // made at its size
  SIZE size = windowSizeForClient(window, client96, scale);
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

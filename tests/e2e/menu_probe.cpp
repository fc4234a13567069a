// Loaded into the running qiv.exe by the driver (menus cannot be read from
// another process under Wine): describes the window's menu bar as text.
#include <windows.h>

#include <cwchar>

#include "menu_probe.h"

namespace {

struct Writer {
  MenuProbeBuffer* buffer;
  size_t used = 0;
  void put(const wchar_t* text) {
    for (; *text && used + 1 < kMenuProbeTextSize; ++text) buffer->text[used++] = *text;
    buffer->text[used] = L'\0';
  }
};

void describe(HMENU menu, Writer& out, bool inPopup) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t caption[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = caption;
    info.cch = 255;
    if (!GetMenuItemInfoW(menu, i, TRUE, &info)) continue;
    wchar_t line[320];
    if (info.fType & MFT_SEPARATOR)
      swprintf(line, 320, L"S\n");
    else if (info.hSubMenu)
      swprintf(line, 320, L"P\t%d\t%ls\n", (info.fState & MFS_GRAYED) ? 1 : 0, caption);
    else
      swprintf(line, 320, L"I\t%u\t%d\t%ls\n", info.wID, (info.fState & MFS_GRAYED) ? 1 : 0, caption);
    out.put(line);
    if (info.hSubMenu && !inPopup) {
      describe(info.hSubMenu, out, true);
      out.put(L"E\n");
    }
  }
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI describeMenuBar(void* parameter) {
  auto* buffer = static_cast<MenuProbeBuffer*>(parameter);
  HMENU menu = GetMenu(reinterpret_cast<HWND>(buffer->window));
  if (!menu) return 0;
  Writer out{buffer};
  describe(menu, out, false);
  return 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) { return TRUE; }

// --- Daily balance: the GDI objects of the program ---
// GetGuiResources where it counts them. Wine's counts nothing, so there every
// GDI handle index is asked for its object type: a handle value without its
// upper word names whatever object holds that index.
extern "C" __declspec(dllexport) DWORD WINAPI countGdiObjects(void*) {
  DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (count) return count;
  for (ULONG_PTR index = 1; index < 0x10000; ++index)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index))) ++count;
  return count;
}

// --- High DPI: a move to a screen of another DPI ---
// Wine sends no WM_DPICHANGED (all its screens share one DPI), so the probe
// sends it from inside the program, where its rectangle pointer is valid.
extern "C" __declspec(dllexport) DWORD WINAPI sendDpiChanged(void* parameter) {
  const auto* change = static_cast<const DpiChangeProbe*>(parameter);
  RECT suggested{change->left, change->top, change->right, change->bottom};
  SendMessageW(reinterpret_cast<HWND>(change->window), WM_DPICHANGED, MAKEWPARAM(change->dpi, change->dpi),
               reinterpret_cast<LPARAM>(&suggested));
  return 1;
}

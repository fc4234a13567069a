// One paint of a window that shows the application's screens through the
// Win32 backend, as the main window's WM_PAINT makes it: the controls'
// visibility held through the screen's paint, then the picture presented
// around the controls shown.
#pragma once

#ifdef _WIN32

#include <windows.h>

#include "app/application.h"
#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_controls.h"

namespace qiv {

inline void paintWindow(HWND window, Win32Canvas& canvas, Win32Controls& controls, Application& app) {
  InvalidateRect(window, nullptr, FALSE);
  controls.holdVisibility();
  app.paint(canvas);
  controls.releaseVisibility();
  const Win32Controls::Shown shown = controls.shown();
  canvas.present(shown.kept, shown.covered);
}

}  // namespace qiv

#endif  // _WIN32

// The DPI of a window and the size of a window at a DPI, on every Windows the
// program runs on: the per-monitor functions of Windows 10 are looked up when
// the program runs, and where they are missing the system's DPI and metrics
// are taken.
#pragma once

#include <windows.h>

#include "platform/dpi_scale.h"

namespace qiv {

// The DPI the window is shown at (the system's, where windows have none of their own).
int windowDpi(HWND window);

// The outer size at `scale` of the window (with its style and menu) that
// measures `size96` at 96 DPI: its client area scaled, and around it the frame
// the system draws at that DPI.
SIZE windowSizeAt(HWND window, SIZE size96, DpiScale scale);

}  // namespace qiv

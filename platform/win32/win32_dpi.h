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

// The outer size at `scale` of the window (with its style and menu) whose
// client area measures `client96` at 96 DPI: that client area scaled, and
// around it the frame, caption and menu bar the system draws at that DPI with
// its present metrics (the user's caption and menu fonts).
SIZE windowSizeForClient(HWND window, SIZE client96, DpiScale scale);

// Gives the window the outer size whose client area is `client96` scaled,
// keeping its place. A menu bar that wraps to more lines than the frame
// computation counts is caught by measuring the client area afterwards and
// growing the window by what it lacks.
void fitToClientArea(HWND window, SIZE client96, DpiScale scale);

}  // namespace qiv

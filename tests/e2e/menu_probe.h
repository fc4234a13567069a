// What the driver and the menu probe inside qiv.exe exchange.
//
// The text holds one line per menu entry: "P\t<grayed>\t<caption>" opens a
// popup, "E" ends it, "I\t<id>\t<grayed>\t<caption>" is an item, "S" a
// separator.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kMenuProbeTextSize = 16384;

struct MenuProbeBuffer {
  std::uint64_t window;  // in: the window whose menu bar is described
  wchar_t text[kMenuProbeTextSize];
};

// What sendDpiChanged sends: WM_DPICHANGED to `window` with `dpi` and the
// suggested rectangle, as Windows does when the window moves to a screen of
// another DPI.
struct DpiChangeProbe {
  std::uint64_t window;
  std::uint32_t dpi;
  std::int32_t left, top, right, bottom;
};

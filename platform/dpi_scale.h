// The program lays out and draws in the pixels of a 96-DPI screen. On a screen
// of another DPI the Win32 backends scale every place, size, font and pen by
// DPI / 96 with these rules, so a screen keeps its proportions at any DPI and
// no screen's code knows of it.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace qiv {

inline constexpr int kLayoutDpi = 96;

// A rectangle of the layout: its top left corner and its size.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

class DpiScale {
 public:
  constexpr explicit DpiScale(int dpi = kLayoutDpi) : dpi_(dpi > 0 ? dpi : kLayoutDpi) {}

  constexpr int dpi() const { return dpi_; }
  // At 96 DPI everything stays as the layout gives it.
  constexpr bool isLayoutDpi() const { return dpi_ == kLayoutDpi; }

  // A coordinate or a length, to the nearest pixel, halves away from zero
  // (as Windows' MulDiv rounds).
  constexpr int operator()(int value) const {
    const std::int64_t product = static_cast<std::int64_t>(value) * dpi_;
    return static_cast<int>((product + (product < 0 ? -kLayoutDpi / 2 : kLayoutDpi / 2)) / kLayoutDpi);
  }

  constexpr Point point(Point p) const { return Point{(*this)(p.x), (*this)(p.y)}; }

  // Both edges are scaled, not the size: rectangles that touch or line up at
  // 96 DPI touch and line up at every DPI.
  constexpr Rect rect(Rect r) const {
    const int x = (*this)(r.x), y = (*this)(r.y);
    return Rect{x, y, (*this)(r.x + r.width) - x, (*this)(r.y + r.height) - y};
  }

  // The cell height scales; weight and italic stay.
  FontSpec font(FontSpec font) const {
    font.height = (*this)(font.height);
    return font;
  }

  // The line width scales; the colour stays.
  Pen pen(Pen pen) const {
    pen.width = (*this)(pen.width);
    return pen;
  }

 private:
  int dpi_;
};

}  // namespace qiv

// What a screen's paint asks of the platform. Stateless but for its palette:
// every call carries its own pen or font and the role of its text's colour,
// so a recorded paint reads like the layout it draws. The palette turns the
// roles into colours and, in high contrast, leaves out the background
// pictures and draws every line in one colour. The Win32 backend creates,
// caches and releases the GDI objects.
#pragma once

#include <string>
#include <vector>

#include "platform/palette.h"

namespace qiv {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Pen {
  int width = 1;
  Color color = kBlack;
  bool operator==(const Pen& o) const { return width == o.width && color == o.color; }
};

inline constexpr Pen kDefaultPen{1, kBlack};

// The headerFont settings of one text: height in pixels, weight (0 default,
// 700 bold), italic. Everything else is fixed: character set 238, quality 4,
// empty face name.
struct FontSpec {
  int height = 14;
  int weight = 0;
  bool italic = false;
  bool operator==(const FontSpec& o) const { return height == o.height && weight == o.weight && italic == o.italic; }
};

inline constexpr int kBold = 700;

class Canvas {
 public:
  virtual ~Canvas() = default;
  void setPalette(const Palette& palette) { palette_ = palette; }
  const Palette& palette() const { return palette_; }

  // Blits the whole named background bitmap with its top left at (x, y);
  // nothing in high contrast.
  void blitBitmap(const std::string& name, int x, int y) {
    if (!palette_.highContrast) drawBitmap(name, x, y);
  }
  void line(Point from, Point to, const Pen& pen) { drawLine(from, to, shown(pen)); }
  void polyline(const std::vector<Point>& points, const Pen& pen) { drawPolyline(points, shown(pen)); }
  // Transparent text, top left at (x, y), in the palette's colour of `ink`.
  // `text` is Windows-1250.
  void text(int x, int y, const std::string& text, const FontSpec& font, Ink ink = Ink::Text) {
    drawText(x, y, text, font, ink, palette_.of(ink));
  }

 protected:
  virtual void drawBitmap(const std::string& name, int x, int y) = 0;
  virtual void drawLine(Point from, Point to, const Pen& pen) = 0;
  virtual void drawPolyline(const std::vector<Point>& points, const Pen& pen) = 0;
  virtual void drawText(int x, int y, const std::string& text, const FontSpec& font, Ink ink, Color color) = 0;

 private:
  Pen shown(const Pen& pen) const { return palette_.highContrast ? Pen{pen.width, palette_.lines} : pen; }
  Palette palette_ = normalPalette();
};

}  // namespace qiv

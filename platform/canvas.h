// What a screen's paint asks of the platform. Stateless: every call carries
// its own pen or font and colour, so a recorded paint reads like the layout it
// draws. The Win32 backend creates, caches and releases the GDI objects.
#pragma once

#include <string>
#include <vector>

namespace qiv {

struct Color {
  unsigned char r = 0, g = 0, b = 0;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
};

inline constexpr Color kBlack{0, 0, 0};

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
  bool operator==(const FontSpec& o) const {
    return height == o.height && weight == o.weight && italic == o.italic;
  }
};

inline constexpr int kBold = 700;

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Blits the whole named background bitmap with its top left at (x, y).
  virtual void blitBitmap(const std::string& name, int x, int y) = 0;
  virtual void line(Point from, Point to, const Pen& pen) = 0;
  virtual void polyline(const std::vector<Point>& points, const Pen& pen) = 0;
  // Transparent text, top left at (x, y). `text` is Windows-1250.
  virtual void text(int x, int y, const std::string& text, const FontSpec& font, Color color = kBlack) = 0;
};

}  // namespace qiv

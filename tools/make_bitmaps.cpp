// make_bitmaps: draws the program's background pictures and its icon.
//
//   make_bitmaps OUT_DIR
//
// writes OUT_DIR/<name>.bmp for every background of ui/backgrounds.def and
// OUT_DIR/qiv.ico. Everything is drawn by code (gradients, soft
// anti-aliased shapes, a small built-in pixel font), so the output is the same
// bytes on every run. Each file is read back and its headers checked; any
// mismatch makes the tool fail, and so the build.
//
// Host tool: standard library and ui/backgrounds.h only, no Windows headers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/backgrounds.h"

using qiv::kBackgroundNames;
namespace background = qiv::background;

namespace {

constexpr float kPi = 3.14159265358979f;

// ---------------------------------------------------------------- geometry

struct Vec {
  float x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
float length(Vec a) { return std::sqrt(dot(a, a)); }
// A zero vector has no direction, so the result falls back to {1, 0} instead of dividing by zero.
// Callers can build a perpendicular from it without a test of their own.
Vec normalized(Vec a) {
  float l = length(a);
  return l > 0 ? a * (1 / l) : Vec{1, 0};
}
// A quarter turn, with the length kept. Because y grows downward on the canvas, {1, 0} becomes {0,
// 1}, which is straight down: the result lies to the right of someone walking along a. The tape's
// ticks and figures depend on this side.
Vec perpendicular(Vec a) { return {-a.y, a.x}; }

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
// e0 may be larger than e1, which gives a falling ramp: drawRequirement calls smoothstep(538, 488,
// y), which is 0 at y = 538 and 1 at y = 488. The two edges must differ, since their difference is
// the divisor.
float smoothstep(float e0, float e1, float v) {
  float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// A rotated frame: local coordinates (u along the angle, v across it).
struct Frame {
  Vec origin;
  float angle = 0;  // radians
  Vec toLocal(Vec p) const {
    Vec d = p - origin;
    float c = std::cos(angle), s = std::sin(angle);
    return {d.x * c + d.y * s, -d.x * s + d.y * c};
  }
  Vec toWorld(Vec l) const {
    float c = std::cos(angle), s = std::sin(angle);
    return origin + Vec{l.x * c - l.y * s, l.x * s + l.y * c};
  }
};

// Signed distances: negative inside, in pixels.
float sdCircle(Vec p, Vec c, float r) { return length(p - c) - r; }
// The point is scaled so that the ellipse becomes a unit circle, and the result is scaled back by
// the shorter radius. It is exactly 0 on the outline but too small along the long axis: with radii
// 58 and 38, a point 116 to the side gives 38, though the outline is 58 away. Wide blurs therefore
// spread unevenly.
float sdEllipse(Vec p, Vec c, float rx, float ry) {  // close enough for edges
  Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
  return (length(q) - 1) * std::min(rx, ry);
}
// half is half the full size, rounded corners included, and r must not exceed its smaller part. q
// is measured from a rectangle shrunk by r: outside it the length of the positive parts counts,
// inside it the larger negative part. For the sheet of paper, half {185, 228} and r 4, the centre
// gives q = {-181, -224} and so -181 - 4 = -185.
float sdRoundRect(Vec p, Vec centre, Vec half, float r) {
  Vec q{std::fabs(p.x - centre.x) - half.x + r, std::fabs(p.y - centre.y) - half.y + r};
  Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// h is the position of the nearest point along the segment, held to 0..1 so that the ends come out
// round. When a equals b the result is the distance to that point, which glyphStrokes uses to make
// dots.
float distSegment(Vec p, Vec a, Vec b) {
  Vec pa = p - a, ba = b - a;
  float bb = dot(ba, ba);
  float h = bb > 0 ? clamp01(dot(pa, ba) / bb) : 0;
  return length(pa - ba * h);
}
// Needs at least one vertex and no two equal neighbours, because each edge's squared length is a
// divisor. d stays a squared distance until the last line, so one square root is enough.
float sdPolygon(Vec p, const std::vector<Vec>& v) {
  float d = dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec e = v[j] - v[i], w = p - v[i];
    Vec b = w - e * clamp01(dot(w, e) / dot(e, e));
    d = std::min(d, dot(b, b));
    // The sign flips for each edge crossed at the point's height on one side of it, so an odd
    // number of crossings leaves it negative, meaning inside. Using >= for one end and < for the
    // other counts a vertex shared by two edges once.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
// Union of two shapes with a rounded seam k pixels wide.
float smoothUnion(float a, float b, float k) {
  // Where a and b differ by k or more, h is 0 or 1 and the result is the plain minimum. Where they
  // are equal, h is 0.5 and the result is k / 4 lower, so a seam with k = 3 bulges by 0.75 pixels.
  // k must not be 0.
  float h = clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1 - h);
}
// The outline of a shape as a band of the given width.
float ring(float d, float width) { return std::fabs(d) - width / 2; }

// ---------------------------------------------------------------- colours

struct Color {
  float r = 0, g = 0, b = 0;
};
Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
// t is not clamped here, so a value outside 0..1 goes past the end colours. Callers clamp where
// that would show, and quantize limits the final channel.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Color scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s}; }

// Pixel-space bounding box [x0, x1) x [y0, y1).
struct Box {
  int x0, y0, x1, y1;
};
// Rounds outward, and the margin leaves room for the anti-aliased edge, which reaches half a pixel
// past the outline. The box limits where a shape is painted, so one that is too small cuts the
// shape off. For x from 22 to 31 the default margin gives columns 20 to 32.
Box boxOf(float x0, float y0, float x1, float y1, float margin = 2) {
  return {static_cast<int>(std::floor(x0 - margin)), static_cast<int>(std::floor(y0 - margin)),
          static_cast<int>(std::ceil(x1 + margin)), static_cast<int>(std::ceil(y1 + margin))};
}
Box boxAround(Vec c, float r, float margin = 2) {
  return boxOf(c.x - r, c.y - r, c.x + r, c.y + r, margin);
}
// pts must not be empty, since the first point starts the minimum and maximum. The margin has no
// default because a stroke's half width has to be part of it.
Box boxOfPoints(const std::vector<Vec>& pts, float margin) {
  float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
  for (Vec p : pts) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return boxOf(x0, y0, x1, y1, margin);
}

// Edge coverage from a signed distance: a one-pixel anti-aliased edge, or a soft
// edge 'blur' pixels wide.
float coverage(float d, float blur) {
  // With the sharp edge, a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. With blur 10 the
  // same fall runs from -5 to 5, so a blurred shape reaches blur / 2 beyond its outline and thins
  // by as much inside it.
  if (blur <= 1) return clamp01(0.5f - d);
  return smoothstep(0, 1, 0.5f - d / blur);
}

// ---------------------------------------------------------------- canvas

// Premultiplied RGBA picture. Backgrounds are opaque; layers and the icon start
// transparent.
class Canvas {
 public:
  struct Pixel {
    float r, g, b, a;
  };

  Canvas(int width, int height) : width_(width), height_(height), px_(width * height, Pixel{0, 0, 0, 0}) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels are stored row by row from the top, and x and y are not checked. The colour channels
  // have already been multiplied by a.
  const Pixel& at(int x, int y) const { return px_[y * width_ + x]; }

  // Paints every pixel opaquely with fn(point).
  template <class Paint>
  void fillAll(Paint paint) {
    // Points are sampled at pixel centres, half a pixel in from the corner. draw and
    // Mask::addStroke do the same, so distances and masks line up with what is painted here.
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        Color c = paint(Vec{x + 0.5f, y + 0.5f});
        px_[y * width_ + x] = {c.r, c.g, c.b, 1};
      }
  }

  // Paints the shape sdf < 0 inside box with paint(point), 'over' what is there.
  template <class Sdf, class Paint>
  void draw(Box box, Sdf sdf, Paint paint, float opacity = 1, float blur = 1) {
    // box is a copy, so clipping it leaves the caller's box alone. A shape wholly off the canvas
    // ends up with x0 >= x1 or y0 >= y1 and the loops do nothing, which lets pictures place things
    // across the border.
    clip(box);
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) {
        Vec p{x + 0.5f, y + 0.5f};
        float a = coverage(sdf(p), blur) * opacity;
        // paint is called just for pixels with some coverage. Shading functions can thus be
        // costly, but they still see points up to half a pixel outside a sharp shape, or further
        // outside a blurred one.
        if (a > 0) blend(px_[y * width_ + x], paint(p), a);
      }
  }
  // Chosen over the general template when the paint is a Color, being the more specialised of the
  // two. It wraps the colour in a function, so the inner call lands on the general one and does
  // not recurse.
  template <class Sdf>
  void draw(Box box, Sdf sdf, Color color, float opacity = 1, float blur = 1) {
    draw(box, sdf, [color](Vec) { return color; }, opacity, blur);
  }

  // Paints through a coverage mask of the same size.
  template <class Paint>
  void drawMask(const std::vector<float>& mask, Paint paint, float opacity = 1) {
    // mask must hold width * height values in the canvas's row order, as Mask::values() does for a
    // mask built with the same size. The size is not checked.
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        float a = mask[y * width_ + x] * opacity;
        if (a > 0) blend(px_[y * width_ + x], paint(Vec{x + 0.5f, y + 0.5f}), a);
      }
  }

  // Lays a (transparent) layer of the same size over this one, faded to
  // 'opacity' and washed toward grey by 'desaturate'.
  void composite(const Canvas& layer, float opacity, float desaturate = 0) {
    // Both canvases must have the same size, because one index serves both. Since layer colours
    // are premultiplied, multiplying colour and alpha by the same factor fades a pixel correctly:
    // opaque white at opacity 0.5 over a grey of 0.5 gives 0.5 + 0.25 = 0.75.
    for (size_t i = 0; i < px_.size(); ++i) {
      const Pixel& s = layer.px_[i];
      if (s.a <= 0) continue;
      // The grey is taken from premultiplied channels, so it is itself premultiplied and can be
      // mixed with them without dividing by alpha.
      float grey = 0.3f * s.r + 0.59f * s.g + 0.11f * s.b;
      float k = opacity;
      Pixel& d = px_[i];
      d.r = (s.r + (grey - s.r) * desaturate) * k + d.r * (1 - s.a * k);
      d.g = (s.g + (grey - s.g) * desaturate) * k + d.g * (1 - s.a * k);
      d.b = (s.b + (grey - s.b) * desaturate) * k + d.b * (1 - s.a * k);
      d.a = s.a * k + d.a * (1 - s.a * k);
    }
  }

 private:
  void clip(Box& b) const {
    b.x0 = std::max(b.x0, 0), b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, width_), b.y1 = std::min(b.y1, height_);
  }
  // c is a plain colour and is multiplied by a here, which keeps the stored pixel premultiplied.
  // An opaque pixel stays opaque, as a + 1 * (1 - a) is 1; a transparent one takes on alpha a.
  static void blend(Pixel& d, Color c, float a) {
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
  }

  int width_, height_;
  std::vector<Pixel> px_;
};

// A coverage mask: the union of many strokes without double blending where they
// overlap.
class Mask {
 public:
  Mask(int width, int height) : width_(width), height_(height), a_(width * height, 0.0f) {}
  void addStroke(Vec a, Vec b, float width) {
    Box box = boxOfPoints({a, b}, width / 2 + 2);
    box.x0 = std::max(box.x0, 0), box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, width_), box.y1 = std::min(box.y1, height_);
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) {
        float c = coverage(distSegment(Vec{x + 0.5f, y + 0.5f}, a, b) - width / 2, 1);
        float& m = a_[y * width_ + x];
        // Keeping the maximum, not adding or blending, makes a chain of overlapping strokes count
        // as one shape. The tape's shadow at opacity 0.12 would otherwise grow darker at each
        // joint, and its smooth edges would thicken.
        m = std::max(m, c);
      }
  }
  const std::vector<float>& values() const { return a_; }

 private:
  int width_, height_;
  std::vector<float> a_;
};

// Fixed-seed hash for small, repeatable irregularities (handwriting).
float hashUnit(uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return (n & 0xffffffu) / float(0x1000000) * 2 - 1;  // -1 .. 1
}

// ---------------------------------------------------------------- pixel font

// 5 columns by 9 rows; row 6 sits on the base line, rows 7 and 8 are descenders.
struct Glyph {
  char ch;
  // Letters without a descender list seven rows, and the two left out become null pointers, which
  // lit() tests for. A row that is given must have five characters, since lit() indexes it without
  // looking at its length.
  const char* rows[9];
};

const Glyph kGlyphs[] = {
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'b', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."}},
    {'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {'d', {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {'f', {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {'g', {".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'j', {"...#.", ".....", "..##.", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'k', {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"}},
    {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'p', {".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."}},
    {'q', {".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", "....#"}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'t', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'y', {".....", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
    {':', {".....", ".....", "..#..", ".....", ".....", ".....", "..#.."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
};

// Null for a character that is not in the table, such as a space or a capital letter.
// textWidthCells and drawText both turn that into a gap three cells wide.
const Glyph* findGlyph(char ch) {
  for (const Glyph& g : kGlyphs)
    if (g.ch == ch) return &g;
  return nullptr;
}

bool lit(const Glyph& g, int col, int row) {
  // Cells outside the grid count as unlit. glyphStrokes relies on this when it asks for the column
  // to the right and the row below at the edge of the grid.
  if (col < 0 || col > 4 || row < 0 || row > 8 || g.rows[row] == nullptr) return false;
  return g.rows[row][col] == '#';
}

// Columns a glyph uses, so that narrow letters take less room.
void glyphColumns(const Glyph& g, int& first, int& last) {
  // The start values make last < first for a glyph without lit cells, which callers take as the
  // sign for a blank. For 'i' the result is 1 and 3, so it advances 3 + 1 = 4 cells where 'm'
  // advances 6.
  first = 5, last = -1;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 5; ++c)
      if (lit(g, c, r)) first = std::min(first, c), last = std::max(last, c);
}

// The strokes of a glyph: every lit cell is a round dot, joined to its lit
// neighbours; diagonals only where no square corner exists, which rounds the
// pixel shapes into smooth strokes.
std::vector<std::pair<Vec, Vec>> glyphStrokes(const Glyph& g) {
  std::vector<std::pair<Vec, Vec>> s;
  auto node = [](int c, int r) { return Vec{c + 0.5f, r + 0.5f}; };
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 5; ++c) {
      if (lit(g, c, r)) {
        // A stroke of no length becomes a round dot. It keeps cells without neighbours visible,
        // such as the full stop or the dot of an 'i'.
        s.push_back({node(c, r), node(c, r)});
        if (lit(g, c + 1, r)) s.push_back({node(c, r), node(c + 1, r)});
        if (lit(g, c, r + 1)) s.push_back({node(c, r), node(c, r + 1)});
        // With a lit cell beside or below, the two are already joined around the corner, and a
        // diagonal would fill that corner in.
        if (lit(g, c + 1, r + 1) && !lit(g, c + 1, r) && !lit(g, c, r + 1))
          s.push_back({node(c, r), node(c + 1, r + 1)});
      }
      // The other diagonal of the same 2 by 2 block, from top right to bottom left. It stands
      // outside the test above because here the block's own top-left cell is the unlit one.
      if (lit(g, c + 1, r) && lit(g, c, r + 1) && !lit(g, c, r) && !lit(g, c + 1, r + 1))
        s.push_back({node(c + 1, r), node(c, r + 1)});
    }
  return s;
}

// Font measures are in cells and are multiplied by cell at the end, while stroke is in pixels and
// does not grow with the font. With slant and wobble at 0 the letters come out upright and
// regular, whatever the seed.
struct TextStyle {
  float cell = 2;       // pixels per font cell
  float stroke = 1.6f;  // stroke width in pixels
  Color color = rgb(60, 60, 60);
  float opacity = 1;
  float slant = 0;   // cells of lean per cell of height
  float wobble = 0;  // cells of hand-made irregularity
  uint32_t seed = 1;
};

float textWidthCells(const std::string& text) {
  float w = 0;
  for (char ch : text) {
    const Glyph* g = findGlyph(ch);
    int first, last;
    if (g) glyphColumns(*g, first, last);
    // This advance has to match the pen movement in drawText, because right-aligned and centred
    // text is placed from this width. Each glyph adds its used columns and one column of space,
    // and the last space is taken off at the end: "50g" is 6 + 6 + 6 - 1 = 17 cells, or 39.1
    // pixels at 2.3 pixels per cell. Slant and wobble are not included.
    w += (g && last >= first) ? float(last - first + 2) : 3.0f;
  }
  return w > 0 ? w - 1 : 0;
}
float textWidth(const std::string& text, const TextStyle& st) { return textWidthCells(text) * st.cell; }

// Draws text whose top-left corner (cap line) is at 'origin', along 'angle'.
void drawText(Canvas& canvas, const std::string& text, Vec origin, const TextStyle& st, float angle = 0) {
  Frame frame{origin, angle};
  float pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph* g = findGlyph(text[i]);
    int first = 0, last = -1;
    if (g) glyphColumns(*g, first, last);
    if (!g || last < first) {
      pen += 3;
      continue;
    }
    // The character's index is part of the key, so two equal letters in one text get different
    // lifts and leans. The same style, seed and text still repeat exactly.
    uint32_t key = st.seed * 7919u + static_cast<uint32_t>(i) * 131u;
    float lift = st.wobble * hashUnit(key);
    float lean = st.slant + st.wobble * 0.15f * hashUnit(key + 1);
    std::vector<std::pair<Vec, Vec>> strokes = glyphStrokes(*g);
    std::vector<Vec> pts;
    auto place = [&](Vec n) {
      // The node's own position goes into the key, so strokes that share a node move it by the
      // same amount and stay joined. Node coordinates end in .5, so doubling them gives whole
      // numbers.
      uint32_t nk = key + static_cast<uint32_t>(n.x * 2) * 17u + static_cast<uint32_t>(n.y * 2) * 257u;
      // Subtracting first moves the glyph's leftmost used column to the pen. The lean turns about
      // n.y = 7, the bottom of the base line row, so tops move right and descenders move left:
      // with lean 0.22, a top cell at 0.5 shifts by 1.43 cells.
      Vec local{pen + n.x - first + lean * (7 - n.y) + st.wobble * 0.25f * hashUnit(nk),
                n.y + lift + st.wobble * 0.25f * hashUnit(nk + 5)};
      return frame.toWorld(local * st.cell);
    };
    for (auto& s : strokes) {
      s.first = place(s.first), s.second = place(s.second);
      pts.push_back(s.first), pts.push_back(s.second);
    }
    float half = st.stroke / 2;
    // The whole glyph is one shape, the minimum over its strokes, and is painted once. Painting
    // the strokes singly would show darker spots at the joints when the opacity is below 1. pts
    // has points in it, since blank glyphs were skipped above.
    canvas.draw(boxOfPoints(pts, half + 2),
                [&](Vec p) {
                  float d = 1e9f;
                  for (auto& s : strokes) d = std::min(d, distSegment(p, s.first, s.second));
                  return d - half;
                },
                st.color, st.opacity);
    pen += float(last - first + 2);
  }
}

// ---------------------------------------------------------------- shared drawing

Color verticalGradient(float y, float height, Color top, Color bottom) {
  // The clamp lets callers pass a y that starts before or runs past the gradient; the colour then
  // stays at top or bottom. drawCycling uses this by giving the sky a height of 340 on a canvas of
  // 550.
  return mix(top, bottom, clamp01(y / height));
}

void softShadow(Canvas& c, Box box, const std::function<float(Vec)>& sdf, Vec offset, float blur,
                float opacity) {
  // The box moves with the shadow and grows by the full blur on each side, more than the blur / 2
  // that the soft edge needs. Call this before drawing the shape itself, which is meant to cover
  // the middle of the shadow.
  box = {box.x0 + int(offset.x) - int(blur), box.y0 + int(offset.y) - int(blur),
         box.x1 + int(offset.x) + int(blur), box.y1 + int(offset.y) + int(blur)};
  c.draw(box, [&](Vec p) { return sdf(p - offset); }, rgb(0, 0, 0), opacity, blur);
}

// A light rounded panel with a soft shadow and a fine border.
void panel(Canvas& c, float x0, float y0, float x1, float y1, float radius, Color fill, Color border) {
  // Shadow, fill, border and highlight share one distance function, so they stay aligned. The
  // highlight is a one-pixel band 1.5 pixels inside the outline, and taking the maximum with a
  // height test keeps just its part above y0 + radius.
  Vec centre{(x0 + x1) / 2, (y0 + y1) / 2}, half{(x1 - x0) / 2, (y1 - y0) / 2};
  auto sdf = [=](Vec p) { return sdRoundRect(p, centre, half, radius); };
  Box box = boxOf(x0, y0, x1, y1);
  softShadow(c, box, sdf, {0, 3}, 10, 0.16f);
  c.draw(box, sdf, [&](Vec p) { return mix(fill, scaled(fill, 0.985f), (p.y - y0) / (y1 - y0)); });
  c.draw(box, [&](Vec p) { return ring(sdf(p), 1); }, border);
  // A faint highlight along the inner top edge.
  c.draw(box, [&](Vec p) { return std::max(ring(sdf(p) + 1.5f, 1), p.y - (y0 + radius)); },
         rgb(255, 255, 255), 0.8f);
}

// A round shaded body: lighter toward the top left.
std::function<Color(Vec)> roundShade(Vec centre, float r, Color light, Color dark) {
  // Captured by value, because the returned function outlives the parameters. The light spot lies
  // 0.35 r left and 0.4 r above the centre; the farthest rim point is about 1.53 r from it, so t
  // reaches about 0.96 there and the rim is almost fully dark.
  return [=](Vec p) {
    float t = clamp01(length(p - (centre + Vec{-0.35f * r, -0.4f * r})) / (1.6f * r));
    return mix(light, dark, t);
  };
}

// ---------------------------------------------------------------- the pictures

// Start screen: a sheet of paper with handwritten portions, a pen and the logo.
Canvas drawTitle() {
  const int w = 800, h = 550;
  Canvas c(w, h);
  c.fillAll([&](Vec p) {
    Color base = verticalGradient(p.y, h, rgb(234, 233, 230), rgb(207, 206, 203));
    float glow = std::exp(-dot(p - Vec{330, 260}, p - Vec{330, 260}) / (2 * 320.0f * 320.0f));
    return mix(base, rgb(244, 243, 240), 0.6f * glow);
  });

  // The paper.
  Frame paper{{285, 312}, -5 * kPi / 180};
  Vec half{185, 228};
  auto paperSdf = [&](Vec p) { return sdRoundRect(paper.toLocal(p), {0, 0}, half, 4); };
  // The radius has to cover the sheet at its tilt. Half its diagonal is sqrt(185 * 185 + 228 *
  // 228), about 294, so 300 is enough at any angle.
  Box paperBox = boxAround(paper.origin, 300);
  softShadow(c, paperBox, paperSdf, {7, 10}, 22, 0.22f);
  c.draw(paperBox, paperSdf, [&](Vec p) {
    Vec l = paper.toLocal(p);
    return mix(rgb(253, 253, 251), rgb(242, 242, 239), (l.y + half.y) / (2 * half.y));
  });
  // Ruled lines and the margin.
  const float firstRule = -150, ruleStep = 34;
  for (int i = 0; i < 12; ++i) {
    float y = firstRule + i * ruleStep;
    Vec a = paper.toWorld({-half.x + 8, y}), b = paper.toWorld({half.x - 8, y});
    c.draw(boxOfPoints({a, b}, 3), [&](Vec p) { return distSegment(p, a, b) - 0.6f; }, rgb(196, 206, 220));
  }
  {
    Vec a = paper.toWorld({-120, -half.y + 4}), b = paper.toWorld({-120, half.y - 4});
    c.draw(boxOfPoints({a, b}, 3), [&](Vec p) { return distSegment(p, a, b) - 0.6f; }, rgb(226, 196, 196));
  }
  // Handwritten portions, sitting on the rules.
  struct Entry {
    const char* item;
    const char* amount;
  };
  const Entry entries[] = {{"roll", "50g"},    {"butter", "5g"},  {"ham", "35g"},
                           {"cheese", "15g"},  {"apple", "140g"}, {"milk", "250ml"},
                           {"rice", "60g"},    {"chicken", "120g"}};
  TextStyle hand;
  hand.cell = 2.3f;
  hand.stroke = 1.7f;
  hand.color = rgb(62, 68, 84);
  hand.opacity = 0.9f;
  hand.slant = 0.22f;
  hand.wobble = 0.35f;
  const float capHeight = 7 * hand.cell;
  for (size_t i = 0; i < std::size(entries); ++i) {
    // Entry i sits two pixels above rule i + 1, so the first has its base line at -150 + 34 - 2 =
    // -118. drawText wants the top of the letters, hence capHeight is taken off: -118 - 16.1 =
    // -134.1.
    float baseline = firstRule + (i + 1) * ruleStep - 2;
    hand.seed = static_cast<uint32_t>(11 + i);
    drawText(c, entries[i].item, paper.toWorld({-105, baseline - capHeight}), hand, paper.angle);
    // Item and amount get seeds from separate ranges, 11 and up and 51 and up, so the
    // irregularities are not the same in both columns or from line to line.
    hand.seed = static_cast<uint32_t>(51 + i);
    // The width is needed first because amounts are right-aligned at local x = 95. The seed does
    // not affect it.
    float aw = textWidth(entries[i].amount, hand);
    drawText(c, entries[i].amount, paper.toWorld({95 - aw, baseline - capHeight}), hand, paper.angle);
  }
  {  // The sum, underlined.
    float baseline = firstRule + 10 * ruleStep - 2;
    Vec a = paper.toWorld({20, baseline - ruleStep + 6}), b = paper.toWorld({100, baseline - ruleStep + 4});
    c.draw(boxOfPoints({a, b}, 3), [&](Vec p) { return distSegment(p, a, b) - 0.9f; }, hand.color, 0.85f);
    hand.seed = 97;
    // A fixed text that equals the figures above added up, with 250ml counted as 250: 50 + 5 + 35
    // + 15 + 140 + 250 + 60 + 120 = 675. It has to be changed by hand together with the entries.
    const char* sum = "675g";
    drawText(c, sum, paper.toWorld({95 - textWidth(sum, hand), baseline - capHeight}), hand, paper.angle);
  }

  // The pen, lying across the sheet.
  Vec tip{372, 468}, back{668, 318};
  // The pen's frame starts at the writing tip with u running toward the back end, so parts of the
  // pen are told apart by u alone.
  Frame pen{tip, std::atan2(back.y - tip.y, back.x - tip.x)};
  const float len = length(back - tip);
  auto penSdf = [&](Vec p) {
    Vec l = pen.toLocal(p);
    // The body starts at u = 34 and the cone ends at 36. The overlap of two pixels keeps the union
    // from showing a gap where they meet.
    float body = sdRoundRect(l, {(34 + len) / 2, 0}, {(len - 34) / 2, 8.5f}, 7);
    float cone = sdPolygon(l, {{0, -0.8f}, {36, -7.5f}, {36, 7.5f}, {0, 0.8f}});
    return std::min(body, cone);
  };
  Box penBox = boxOfPoints({tip, back}, 30);
  softShadow(c, penBox, penSdf, {6, 9}, 12, 0.28f);
  auto cylinder = [&](Vec p, Color base, float hw) {
    // t runs from -1 to 1 across the pen. The clamp is needed because edge pixels lie slightly
    // outside hw, where 1 - t * t would be negative under the square root. The last term below is
    // a narrow gleam at t = -0.45, on the upper side, where light reaches about 1.21.
    float t = std::max(-1.0f, std::min(1.0f, pen.toLocal(p).y / hw));
    float light = 0.72f + 0.3f * std::sqrt(1 - t * t) + 0.22f * std::exp(-(t + 0.45f) * (t + 0.45f) / 0.03f);
    return scaled(base, light);
  };
  c.draw(penBox, penSdf, [&](Vec p) {
    float u = pen.toLocal(p).x;
    if (u < 10) return cylinder(p, rgb(70, 72, 76), 3);         // writing tip
    if (u < 36) return cylinder(p, rgb(168, 170, 174), 7.5f);   // metal cone
    if (u < 96) {                                               // ribbed grip
      float rib = 0.92f + 0.08f * std::cos(u * 1.4f);
      return scaled(cylinder(p, rgb(112, 116, 122), 8.5f), rib);
    }
    if (u < 104) return cylinder(p, rgb(176, 178, 182), 8.5f);  // ring
    return cylinder(p, rgb(92, 96, 104), 8.5f);                 // barrel
  });
  {  // The clip.
    auto clipSdf = [&](Vec p) {
      return sdRoundRect(pen.toLocal(p), {len - 46, -3}, {36, 2.6f}, 2.5f);
    };
    // The clip and its shadow come after the barrel, because the shadow is meant to fall on it.
    softShadow(c, penBox, clipSdf, {1, 2}, 3, 0.25f);
    c.draw(penBox, clipSdf, [&](Vec p) { return cylinder(p, rgb(190, 192, 196), 4); });
  }

  // The logo: QIV with a leaf, and the program's purpose beneath.
  const Color logo = rgb(84, 146, 100), logoDark = rgb(64, 118, 80);
  const float stroke = 13;
  Vec q{592, 176};
  auto logoSdf = [&](Vec p) {
    // The strokes of all letters are joined by taking the minimum, so the logo has one shadow and
    // one gradient, and crossing strokes are not blended twice.
    float d = ring(sdCircle(p, q, 38), stroke);
    d = std::min(d, distSegment(p, q + Vec{18, 20}, q + Vec{46, 48}) - stroke / 2);
    d = std::min(d, distSegment(p, {664, 138}, {664, 214}) - stroke / 2);
    d = std::min(d, distSegment(p, {694, 138}, {721, 214}) - stroke / 2);
    d = std::min(d, distSegment(p, {748, 138}, {721, 214}) - stroke / 2);
    return d;
  };
  Box logoBox = boxOf(540, 100, 770, 240);
  softShadow(c, logoBox, logoSdf, {2, 4}, 8, 0.2f);
  c.draw(logoBox, logoSdf, [&](Vec p) { return mix(rgb(112, 176, 124), logo, clamp01((p.y - 130) / 90)); });
  auto leafSdf = [&](Vec p) {
    Vec a{600, 136}, b{632, 110};
    Vec m = (a + b) * 0.5f, n = perpendicular(normalized(b - a));
    float r = 22;
    // The leaf is the overlap of two circles of radius r that both pass through a and b, and off
    // is how far their centres lie from the midpoint. Half the chord is {16, -13}, so off =
    // sqrt(484 - 425), about 7.7. r must be at least half the length from a to b, or the root has
    // no real value.
    float off = std::sqrt(r * r - dot(b - m, b - m));
    return std::max(sdCircle(p, m + n * off, r), sdCircle(p, m - n * off, r));
  };
  c.draw(boxOf(590, 100, 640, 145), leafSdf, roundShade({616, 123}, 18, rgb(140, 196, 130), logoDark));
  // The maximum of two distances is their overlap: the vein is drawn where it also lies at least
  // two pixels inside the leaf.
  c.draw(boxOf(590, 100, 640, 145),
         [&](Vec p) { return std::max(distSegment(p, {602, 135}, {628, 113}) - 0.7f, leafSdf(p) + 2); },
         rgb(230, 244, 226), 0.7f);
  TextStyle sub;
  sub.cell = 2.4f;
  sub.stroke = 2.0f;
  sub.color = rgb(104, 110, 116);
  const std::string tag = "calorie counter";
  drawText(c, tag, {655 - textWidth(tag, sub) / 2, 250}, sub);
  return c;
}

// BMI screen: a faded bathroom scale and a light panel for the BMI scale.
Canvas drawBmi() {
  // This picture is 799 by 553, unlike its neighbours. The size has to agree with its entry in the
  // table in main, which compares the two before writing.
  const int w = 799, h = 553;
  Canvas c(w, h);
  c.fillAll([&](Vec p) {
    Color base = verticalGradient(p.y, h, rgb(238, 240, 243), rgb(216, 220, 226));
    float glow = std::exp(-dot(p - Vec{600, 280}, p - Vec{600, 280}) / (2 * 260.0f * 260.0f));
    return mix(base, rgb(246, 247, 249), 0.5f * glow);
  });

  // The scale is painted at full strength on its own transparent layer and faded once at the end.
  // Fading each shape singly would let the covered parts show through.
  Canvas layer(w, h);
  Frame sc{{596, 252}, 7 * kPi / 180};
  Vec half{110, 118};
  auto bodySdf = [&](Vec p) { return sdRoundRect(sc.toLocal(p), {0, 0}, half, 36); };
  Box box = boxAround(sc.origin, 200);
  softShadow(layer, box, bodySdf, {8, 14}, 26, 0.35f);
  layer.draw(box, bodySdf, rgb(186, 194, 204));
  auto topSdf = [&](Vec p) { return sdRoundRect(sc.toLocal(p), {0, -3}, half - Vec{7, 10}, 30); };
  layer.draw(box, topSdf, [&](Vec p) {
    Vec l = sc.toLocal(p);
    return mix(rgb(250, 251, 252), rgb(222, 227, 234), clamp01((l.y + l.x * 0.3f + 130) / 260));
  });
  // The dial window.
  Vec dial = sc.toWorld({0, -60});
  const float dr = 40;
  layer.draw(boxAround(dial, dr + 6), [&](Vec p) { return sdCircle(p, dial, dr + 4); }, rgb(168, 176, 188));
  layer.draw(boxAround(dial, dr + 6), [&](Vec p) { return sdCircle(p, dial, dr); },
             roundShade(dial, dr, rgb(255, 255, 255), rgb(232, 235, 240)));
  for (int i = 0; i < 40; ++i) {
    float a = sc.angle + i * 2 * kPi / 40;
    // An angle of 0 points up and grows clockwise on screen. Starting at sc.angle makes the dial
    // lean with the scale, and every fifth of the 40 ticks is longer and thicker.
    Vec dir{std::sin(a), -std::cos(a)};
    float inner = (i % 5 == 0) ? dr - 13 : dr - 8;
    Vec p0 = dial + dir * inner, p1 = dial + dir * (dr - 4);
    layer.draw(boxOfPoints({p0, p1}, 3), [&](Vec p) { return distSegment(p, p0, p1) - (i % 5 == 0 ? 1.1f : 0.6f); },
               rgb(96, 104, 116));
  }
  {
    float a = sc.angle + 0.5f;
    Vec dir{std::sin(a), -std::cos(a)};
    Vec p0 = dial - dir * 8, p1 = dial + dir * (dr - 10);
    layer.draw(boxAround(dial, dr), [&](Vec p) { return distSegment(p, p0, p1) - 1.4f; }, rgb(214, 96, 84));
    layer.draw(boxAround(dial, 8), [&](Vec p) { return sdCircle(p, dial, 4.5f); }, rgb(110, 116, 126));
  }
  // Foot pads with ribs.
  for (float side : {-1.0f, 1.0f}) {
    Vec centre{side * 49, 44};
    auto padSdf = [&](Vec p) { return sdRoundRect(sc.toLocal(p), centre, {36, 58}, 18); };
    layer.draw(box, padSdf, rgb(206, 212, 220));
    // Ribs repeat every 10 pixels and are 2.8 pixels thick, and the first term keeps them five
    // pixels inside the pad. fmod keeps the sign of its argument, so 300 is added to make it
    // positive throughout box, whose corners lie less than 300 from the centre.
    layer.draw(box, [&](Vec p) { return std::max(padSdf(p) + 5, std::fabs(std::fmod(sc.toLocal(p).y + 300, 10.0f) - 5) - 1.4f); },
               rgb(188, 195, 205));
  }
  c.composite(layer, 0.55f, 0.3f);

  // Drawn on the canvas after the layer has been composited, so that the panel is neither faded
  // nor washed out.
  panel(c, 22, 403, 777, 492, 12, rgb(250, 251, 252), rgb(192, 199, 208));
  return c;
}

// A ribbon along a smooth path: the path's points at equal spacing.
std::vector<Vec> bezierPath(const std::vector<Vec>& ctrl, float spacing) {
  // ctrl holds 3 n + 1 points, each curve starting at the point where the last one ended; ten
  // points make three curves. At least four are needed, because dense[0] is read below. spacing
  // must be above 0 or the walk would not end.
  std::vector<Vec> dense;
  for (size_t k = 0; k + 3 < ctrl.size(); k += 3)
    for (int i = 0; i <= 400; ++i) {
      float t = i / 400.0f, s = 1 - t;
      dense.push_back(ctrl[k] * (s * s * s) + ctrl[k + 1] * (3 * s * s * t) + ctrl[k + 2] * (3 * s * t * t) +
                      ctrl[k + 3] * (t * t * t));
    }
  std::vector<Vec> even{dense[0]};
  float carried = 0;
  for (size_t i = 1; i < dense.size(); ++i) {
    Vec a = dense[i - 1], b = dense[i];
    // carried is the length walked since the last point placed. With spacing 1.5 and pieces of
    // length 1, the first piece places nothing and carries 1.0; the second places a point at 0.5
    // and carries 0.5 on.
    float seg = length(b - a), pos = spacing - carried;
    while (pos <= seg) {
      even.push_back(a + (b - a) * (pos / seg));
      pos += spacing;
    }
    carried = seg - (pos - spacing);
  }
  return even;
}

// WHR screen: a faded measuring tape coming out of its case.
Canvas drawWhr() {
  const int w = 800, h = 550;
  Canvas c(w, h);
  c.fillAll([&](Vec p) {
    Color base = verticalGradient(p.y, h, rgb(239, 239, 237), rgb(219, 220, 218));
    float glow = std::exp(-dot(p - Vec{560, 330}, p - Vec{560, 330}) / (2 * 280.0f * 280.0f));
    return mix(base, rgb(246, 246, 244), 0.5f * glow);
  });

  Canvas layer(w, h);
  // The tape: from the case's slot in a loose loop to the left.
  std::vector<Vec> path = bezierPath({{612, 398}, {560, 470}, {470, 505}, {390, 488},
                                      {300, 470}, {262, 400}, {312, 352},
                                      {350, 316}, {420, 330}, {448, 372}},
                                     1.5f);
  // The path was given from the case outward. After the reversal, index 0 is the free end, which
  // the marks and the hook count on. The other end lies under the case, which is drawn later and
  // hides it.
  std::reverse(path.begin(), path.end());  // measured from the free end
  const float tw = 32;
  // Painted in the order shadow, edge, body. The edge is two pixels wider than the body, so a rim
  // of one pixel shows on both sides.
  Mask shadowMask(w, h), edgeMask(w, h), bodyMask(w, h);
  for (size_t i = 1; i < path.size(); ++i) {
    shadowMask.addStroke(path[i - 1] + Vec{4, 7}, path[i] + Vec{4, 7}, tw + 6);
    edgeMask.addStroke(path[i - 1], path[i], tw + 2);
    bodyMask.addStroke(path[i - 1], path[i], tw);
  }
  layer.drawMask(shadowMask.values(), [](Vec) { return rgb(0, 0, 0); }, 0.12f);
  layer.drawMask(edgeMask.values(), [](Vec) { return rgb(196, 178, 112); });
  layer.drawMask(bodyMask.values(), [](Vec) { return rgb(246, 232, 170); });
  // Centimetre ticks along the lower edge and a figure every ten.
  TextStyle fig;
  fig.cell = 1.3f;
  fig.stroke = 1.2f;
  fig.color = rgb(70, 66, 50);
  const float cm = 7.0f;
  int mark = 0;
  // s is a length along the tape in pixels and 1.5 is the spacing given to bezierPath, so the
  // division yields an index: s = 6 is point 4, s = 13 is point 8. The limit leaves room for
  // path[i + 1]. Both uses of 1.5 must change along with the spacing.
  for (float s = 6; s < (path.size() - 2) * 1.5f; s += cm, ++mark) {
    size_t i = static_cast<size_t>(s / 1.5f);
    Vec t = normalized(path[i + 1] - path[i]), n = perpendicular(t);
    float len = mark % 10 == 0 ? 13 : mark % 5 == 0 ? 9 : 5;
    Vec p0 = path[i] + n * (tw / 2 - 1), p1 = path[i] + n * (tw / 2 - len);
    layer.draw(boxOfPoints({p0, p1}, 3), [&](Vec p) { return distSegment(p, p0, p1) - 0.55f; }, rgb(80, 74, 56));
    Vec q0 = path[i] - n * (tw / 2 - 1), q1 = path[i] - n * (tw / 2 - len * 0.6f);
    layer.draw(boxOfPoints({q0, q1}, 3), [&](Vec p) { return distSegment(p, q0, q1) - 0.45f; }, rgb(80, 74, 56));
    if (mark % 10 == 0 && mark > 0) {
      const std::string text = std::to_string(mark);
      // Where the tape runs to the left, the text direction is reversed so that the figure is not
      // upside down.
      Vec along = t.x >= 0 ? t : t * -1;  // figures stay upright
      // The figure stands beyond its mark, with a gap of three pixels, and is moved three pixels
      // away from the edge with the long ticks.
      Vec centre = path[i] + t * (textWidth(text, fig) / 2 + 3) - n * 3;
      // drawText takes the top-left corner, so half the width and half the height of the digits,
      // 3.5 of 7 cells, are taken off along the text's own axes.
      Vec origin = centre - along * (textWidth(text, fig) / 2) - perpendicular(along) * (3.5f * fig.cell);
      drawText(layer, text, origin, fig, std::atan2(along.y, along.x));
    }
  }
  // The metal hook at the free end.
  {
    Vec end = path.front(), t = normalized(path[0] - path[1]), n = perpendicular(t);
    Vec a = end + n * (tw / 2 + 3), b = end - n * (tw / 2 + 3);
    layer.draw(boxOfPoints({a, b}, 6), [&](Vec p) { return distSegment(p, a, b) - 3.5f; }, rgb(150, 154, 160));
  }
  // The case.
  Vec cc{660, 330};
  const float r = 92;
  auto caseSdf = [&](Vec p) { return sdRoundRect(p, cc, {r, r}, 40); };
  Box box = boxAround(cc, r + 40);
  softShadow(layer, box, caseSdf, {8, 12}, 24, 0.3f);
  layer.draw(box, caseSdf, rgb(206, 182, 110));
  layer.draw(box, [&](Vec p) { return sdRoundRect(p, cc, {r - 6, r - 6}, 35); },
             roundShade(cc, r, rgb(248, 228, 160), rgb(222, 194, 118)));
  layer.draw(box, [&](Vec p) { return sdCircle(p, cc, 34); }, rgb(200, 178, 112));
  layer.draw(box, [&](Vec p) { return sdCircle(p, cc, 30); },
             roundShade(cc, 30, rgb(250, 250, 248), rgb(206, 208, 210)));
  layer.draw(box, [&](Vec p) { return sdRoundRect(p, cc + Vec{-50, 82}, {24, 7}, 5); }, rgb(150, 132, 80));
  c.composite(layer, 0.5f, 0.25f);
  return c;
}

// Report and chart screens: a plain grey gradient.
Canvas drawPlainGrey() {
  const int w = 800, h = 600;
  Canvas c(w, h);
  c.fillAll([&](Vec p) {
    Color base = verticalGradient(p.y, h, rgb(214, 216, 220), rgb(188, 191, 196));
    // 1 in the middle column and 0 at the left and right borders; at x = 200 it is 0.5, so a
    // lighter tone there is mixed in at 0.125.
    float side = 1 - std::fabs(p.x - w / 2) / (w / 2);
    return mix(base, rgb(222, 224, 228), 0.25f * side);
  });
  return c;
}

// Daily requirement screen: a grey gradient, a divider between the two columns
// and a light panel for the user's own limits.
Canvas drawRequirement() {
  const int w = 800, h = 550;
  Canvas c(w, h);
  c.fillAll([&](Vec p) {
    Color base = verticalGradient(p.y, h, rgb(233, 235, 239), rgb(209, 212, 218));
    return mix(base, rgb(240, 241, 244), 0.35f * clamp01((p.x - 377) / 400));
  });
  // The divider: a fine groove, dark left and light right, fading at both ends.
  const float x = 377, top = 62, bottom = 538, fade = 50;
  auto dividerBox = boxOf(x - 2, top, x + 2, bottom, 0);
  // The product of a rising and a falling ramp. It is 0 at both ends, 0.5 at y = 87 and 1 from 112
  // to 488.
  auto fadeAt = [&](float y) { return smoothstep(top, top + fade, y) * smoothstep(bottom, bottom - fade, y); };
  auto column = [&](float cx) {
    // With cx on a pixel centre, that column gets a distance of -0.5 and full coverage, while its
    // neighbours get 0.5 and none. The two lines at 376.5 and 377.5 thus fill one column each with
    // no blur between them. The inner function copies what it uses because it outlives this call.
    return [=](Vec p) { return std::max(std::fabs(p.x - cx) - 0.5f, std::max(top - p.y, p.y - bottom)); };
  };
  // draw takes one opacity for the whole shape, so the fade is made by painting the groove row by
  // row with a box one pixel high.
  for (int y = int(top); y < int(bottom); ++y) {
    Box row{dividerBox.x0, y, dividerBox.x1, y + 1};
    c.draw(row, column(x - 0.5f), rgb(158, 163, 172), fadeAt(y + 0.5f));
    c.draw(row, column(x + 0.5f), rgb(253, 253, 254), fadeAt(y + 0.5f));
  }
  panel(c, 392, 328, 786, 542, 14, rgb(245, 246, 249), rgb(196, 202, 211));
  return c;
}

// A line with round ends, width pixels across. Each call blends by itself, so with an opacity
// below 1 overlapping capsules show where they cross.
void capsule(Canvas& c, Vec a, Vec b, float width, Color color, float opacity = 1) {
  c.draw(boxOfPoints({a, b}, width / 2 + 2), [=](Vec p) { return distSegment(p, a, b) - width / 2; }, color,
         opacity);
}
void disc(Canvas& c, Vec centre, float r, Color color, float opacity = 1) {
  c.draw(boxAround(centre, r), [=](Vec p) { return sdCircle(p, centre, r); }, color, opacity);
}

// Food screens: a faded flat lay of a plate with fruit, a glass of milk and a roll.
Canvas drawFood() {
  const int w = 800, h = 550;
  Canvas c(w, h);
  c.fillAll([&](Vec p) {
    Color base = verticalGradient(p.y, h, rgb(241, 240, 236), rgb(224, 222, 217));
    float glow = std::exp(-dot(p - Vec{620, 420}, p - Vec{620, 420}) / (2 * 240.0f * 240.0f));
    return mix(base, rgb(247, 246, 243), 0.5f * glow);
  });

  Canvas layer(w, h);
  // The plate.
  Vec pc{632, 428};
  const float pr = 116;
  Box plateBox = boxAround(pc, pr + 30);
  auto plateSdf = [&](Vec p) { return sdCircle(p, pc, pr); };
  softShadow(layer, plateBox, plateSdf, {6, 10}, 24, 0.3f);
  layer.draw(plateBox, plateSdf, roundShade(pc, pr, rgb(255, 255, 255), rgb(232, 232, 230)));
  layer.draw(plateBox, [&](Vec p) { return ring(sdCircle(p, pc, pr - 26), 3); }, rgb(222, 222, 220), 0.8f);
  layer.draw(plateBox, [&](Vec p) { return sdCircle(p, pc, pr - 27); },
             roundShade(pc, pr - 27, rgb(250, 250, 249), rgb(238, 238, 236)));
  layer.draw(plateBox, [&](Vec p) { return ring(sdCircle(p, pc, pr - 0.5f), 1); }, rgb(206, 206, 204));

  // An orange slice.
  Vec oc{672, 378};
  const float orr = 31;
  softShadow(layer, boxAround(oc, orr), [&](Vec p) { return sdCircle(p, oc, orr); }, {3, 5}, 8, 0.25f);
  disc(layer, oc, orr, rgb(236, 156, 62));
  disc(layer, oc, orr - 3, rgb(252, 236, 200));
  layer.draw(boxAround(oc, orr), [&](Vec p) { return sdCircle(p, oc, orr - 6); },
             roundShade(oc, orr, rgb(252, 200, 110), rgb(240, 168, 70)));
  for (int i = 0; i < 9; ++i) {
    float a = i * 2 * kPi / 9 + 0.2f;
    capsule(layer, oc + Vec{std::cos(a), std::sin(a)} * 3, oc + Vec{std::cos(a), std::sin(a)} * (orr - 6), 1.6f,
            rgb(253, 238, 205));
  }
  disc(layer, oc, 3.5f, rgb(253, 238, 205));

  // Grapes.
  const Vec grapes[] = {{676, 452}, {698, 446}, {662, 472}, {686, 470}, {708, 466},
                        {674, 492}, {698, 488}, {688, 510}};
  // All the shadows are laid down before the first grape, so no grape is darkened by the shadow of
  // a later one.
  for (Vec g : grapes) softShadow(layer, boxAround(g, 13), [=](Vec p) { return sdCircle(p, g, 12); }, {2, 4}, 6, 0.2f);
  for (Vec g : grapes) {
    layer.draw(boxAround(g, 13), [=](Vec p) { return sdCircle(p, g, 12); },
               roundShade(g, 12, rgb(196, 170, 206), rgb(128, 96, 142)));
    disc(layer, g + Vec{-4, -4}, 3, rgb(255, 255, 255), 0.45f);
  }
  capsule(layer, {686, 434}, {694, 420}, 2.5f, rgb(132, 112, 80));

  // An apple.
  Vec ac{588, 430};
  const float ar = 42;
  auto appleSdf = [&](Vec p) {
    // Two circles of radius 36, moved 9 pixels to either side, give a body 90 pixels wide with a
    // dip at the top and bottom.
    return std::min(sdCircle(p, ac + Vec{-9, 0}, ar - 6), sdCircle(p, ac + Vec{9, 0}, ar - 6));
  };
  softShadow(layer, boxAround(ac, ar + 10), appleSdf, {5, 8}, 12, 0.3f);
  layer.draw(boxAround(ac, ar + 10), appleSdf, roundShade(ac, ar, rgb(238, 132, 112), rgb(180, 62, 56)));
  layer.draw(boxAround(ac, ar), [&](Vec p) { return sdEllipse(p, ac + Vec{-14, -16}, 10, 6); },
             rgb(255, 255, 255), 0.35f, 6);
  disc(layer, ac + Vec{2, -3}, 5, rgb(150, 60, 50), 0.5f);
  capsule(layer, ac + Vec{2, -3}, ac + Vec{10, -16}, 3, rgb(120, 92, 60));
  {
    Vec a = ac + Vec{9, -14}, b = ac + Vec{34, -22};
    Vec m = (a + b) * 0.5f, n = perpendicular(normalized(b - a));
    const float r = 16;
    float off = std::sqrt(r * r - dot(b - m, b - m));
    layer.draw(boxOfPoints({a, b}, 10),
               [=](Vec p) { return std::max(sdCircle(p, m + n * off, r), sdCircle(p, m - n * off, r)); },
               roundShade(m, 12, rgb(150, 196, 110), rgb(84, 140, 70)));
    capsule(layer, a, b, 1, rgb(200, 230, 180), 0.6f);
  }

  // A glass of milk, seen from above.
  Vec gc{462, 480};
  softShadow(layer, boxAround(gc, 44), [&](Vec p) { return sdCircle(p, gc, 40); }, {5, 8}, 14, 0.25f);
  disc(layer, gc, 40, rgb(214, 222, 230));
  disc(layer, gc, 36, rgb(240, 244, 248));
  layer.draw(boxAround(gc, 34), [&](Vec p) { return sdCircle(p, gc, 32); },
             roundShade(gc, 32, rgb(255, 255, 255), rgb(238, 238, 234)));
  // The second term is negative toward the upper left of the centre, so just that half of the ring
  // is drawn, as a gleam on the rim.
  layer.draw(boxAround(gc, 40), [&](Vec p) { return std::max(ring(sdCircle(p, gc, 38), 2), p.x - gc.x + p.y - gc.y); },
             rgb(255, 255, 255), 0.7f);

  // A roll, half out of the picture.
  Frame roll{{770, 256}, -0.35f};
  auto rollSdf = [&](Vec p) { return sdEllipse(roll.toLocal(p), {0, 0}, 58, 38); };
  Box rollBox = boxAround(roll.origin, 70);
  softShadow(layer, rollBox, rollSdf, {5, 8}, 14, 0.28f);
  layer.draw(rollBox, rollSdf, roundShade(roll.origin, 50, rgb(236, 200, 146), rgb(196, 142, 82)));
  for (float u : {-22.0f, 0.0f, 22.0f}) {
    Vec a = roll.toWorld({u - 6, -24}), b = roll.toWorld({u + 6, 24});
    capsule(layer, a, b, 3.5f, rgb(246, 226, 190), 0.8f);
  }

  c.composite(layer, 0.5f, 0.2f);
  return c;
}

// One cyclist seen from the side, riding to the right. 'rear' is the rear wheel
// hub; units are scaled by 's'.
struct Rider {
  Color jersey, shorts, skin, bike, helmet;
  float crank;  // pedal angle, radians
};

void drawCyclist(Canvas& c, Vec rear, float s, const Rider& r) {
  // Positions are in the rider's own units from the rear hub, with negative y upward, and are
  // scaled here. Widths and radii do not pass through this function, so each is multiplied by s on
  // its own.
  auto at = [&](float x, float y) { return rear + Vec{x, y} * s; };
  const Color shade = rgb(0, 0, 0);
  auto darker = [&](Color col) { return mix(col, shade, 0.25f); };
  const Vec hip = at(30, -62), shoulder = at(80, -88), head = at(97, -101);
  const Vec bb = at(44, 6);
  auto leg = [&](float angle, Color thigh, Color shin) {
    Vec pedal = bb + Vec{std::cos(angle), std::sin(angle)} * (15 * s);
    Vec d = pedal - hip;
    // Thigh and shin are 44 units each. Holding the distance to 87, just below their sum of 88,
    // keeps a slight bend in the knee and a real square root below. The hip is about 69.4 from the
    // crank's centre and the pedal 15 more, so 84.4 at most is needed here.
    float dist = std::min(length(d), 87 * s);
    const float l1 = 44 * s, l2 = 44 * s;
    // The knee is where two circles meet, around the hip and the pedal. a is the distance along
    // the line between them and rise the distance off it; with equal lengths a is half of dist.
    float a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
    float rise = std::sqrt(std::max(0.0f, l1 * l1 - a * a));
    Vec dir = normalized(d), n = perpendicular(dir);
    // Of the two possible knees, take the one to the right, in the direction of travel.
    if (n.x < 0) n = n * -1;
    Vec knee = hip + dir * a + n * rise;
    capsule(c, hip, knee, 13 * s, thigh);
    capsule(c, knee, pedal, 9 * s, shin);
    capsule(c, pedal + Vec{-6 * s, 0}, pedal + Vec{9 * s, 1 * s}, 5 * s, rgb(70, 74, 82));
    return pedal;
  };
  // Far leg and arm first, a little darker.
  leg(r.crank + kPi, darker(r.shorts), darker(r.skin));
  capsule(c, shoulder, at(98, -68), 7 * s, darker(r.jersey));
  capsule(c, at(98, -68), at(108, -52), 6 * s, darker(r.skin));

  // Wheels.
  for (Vec hub : {at(0, 0), at(104, 0)}) {
    c.draw(boxAround(hub, 36 * s), [=](Vec p) { return ring(sdCircle(p, hub, 31 * s), 4.5f * s); },
           rgb(64, 68, 76));
    c.draw(boxAround(hub, 36 * s), [=](Vec p) { return ring(sdCircle(p, hub, 27.5f * s), 1.5f * s); },
           mix(r.bike, rgb(200, 204, 210), 0.5f));
    for (int i = 0; i < 12; ++i) {
      float a = i * kPi / 6 + 0.1f;
      capsule(c, hub, hub + Vec{std::cos(a), std::sin(a)} * (27 * s), 0.7f, rgb(150, 156, 164), 0.8f);
    }
    disc(c, hub, 3 * s, rgb(90, 94, 100));
  }
  // Frame.
  const Vec rh = at(0, 0), fh = at(104, 0), seat = at(32, -46), headTop = at(92, -44), headLow = at(96, -32);
  const float tube = 4 * s;
  capsule(c, rh, bb, tube, r.bike);
  capsule(c, rh, seat, tube * 0.8f, r.bike);
  capsule(c, seat, bb, tube, r.bike);
  capsule(c, seat, headTop, tube, r.bike);
  capsule(c, headLow, bb, tube * 1.2f, r.bike);
  capsule(c, headTop, headLow, tube * 1.3f, r.bike);
  capsule(c, headLow, fh, tube * 0.8f, r.bike);
  capsule(c, seat, at(29, -56), tube * 0.7f, rgb(120, 124, 130));
  capsule(c, at(19, -58), at(38, -59), 4.5f * s, rgb(64, 68, 76));
  capsule(c, headTop, at(100, -52), tube * 0.8f, rgb(120, 124, 130));
  capsule(c, at(100, -52), at(109, -52), 3.5f * s, rgb(90, 94, 100));
  capsule(c, at(109, -52), at(111, -42), 3.5f * s, rgb(90, 94, 100));
  capsule(c, at(111, -42), at(105, -39), 3.5f * s, rgb(90, 94, 100));
  disc(c, bb, 6 * s, rgb(120, 124, 130));

  // Rider.
  capsule(c, hip, shoulder, 17 * s, r.jersey);
  capsule(c, hip + Vec{-2 * s, 2 * s}, hip + Vec{10 * s, -4 * s}, 16 * s, r.shorts);
  leg(r.crank, r.shorts, r.skin);
  capsule(c, bb, bb + Vec{std::cos(r.crank), std::sin(r.crank)} * (15 * s), 3 * s, rgb(80, 84, 90));
  disc(c, head, 9.5f * s, r.skin);
  c.draw(boxAround(head, 14 * s),
         [=](Vec p) { return std::max(sdEllipse(p, head + Vec{-2 * s, -2 * s}, 13 * s, 10 * s), p.y - head.y + 1 * s); },
         r.helmet);
  capsule(c, shoulder, at(97, -70), 7.5f * s, r.jersey);
  capsule(c, at(97, -70), at(107, -53), 6 * s, r.skin);
}

// Burned calories, BMR and energy balance screens: a calm landscape with two
// faded cyclists on a road.
Canvas drawCycling() {
  const int w = 800, h = 550;
  Canvas c(w, h);
  c.fillAll([&](Vec p) { return verticalGradient(p.y, 340, rgb(229, 233, 238), rgb(205, 211, 219)); });
  // With a blur of 90 the glow fades out 45 pixels beyond its radius of 60, at 105, which still
  // fits the box of 110.
  c.draw(boxAround({690, 120}, 110), [](Vec p) { return sdCircle(p, {690, 120}, 60); }, rgb(246, 245, 238), 0.7f, 90);
  disc(c, {690, 120}, 30, rgb(247, 246, 240), 0.8f);

  auto hills = [&](std::function<float(float)> top, Color upper, Color lower, float depth) {
    // The distance is measured straight down from the ridge and is not the true one, which is
    // close enough for gentle slopes. Each hill fills everything below its ridge, so the farther
    // one has to be drawn first, and the road after both.
    c.draw(Box{0, 0, w, h}, [&](Vec p) { return top(p.x) - p.y; },
           [&](Vec p) { return mix(upper, lower, clamp01((p.y - top(p.x)) / depth)); });
  };
  hills([](float x) { return 318 + 16 * std::sin(x * 0.009f + 1) + 9 * std::sin(x * 0.023f); },
        rgb(194, 202, 205), rgb(186, 195, 198), 80);
  hills([](float x) { return 384 + 20 * std::sin(x * 0.006f + 2.5f) + 7 * std::sin(x * 0.017f + 1); },
        rgb(182, 192, 186), rgb(176, 187, 181), 80);
  // The road.
  c.draw(Box{0, 460, w, 500}, [](Vec p) { return std::fabs(p.y - 478) - 10; },
         [](Vec p) { return verticalGradient(p.y - 468, 20, rgb(178, 182, 188), rgb(168, 172, 178)); });
  c.draw(Box{0, 464, w, 472}, [](Vec p) { return std::fabs(p.y - 468.5f) - 0.6f; }, rgb(206, 210, 214));
  for (int x = 10; x < w; x += 46)
    capsule(c, {float(x), 479}, {float(x + 22), 479}, 1.6f, rgb(214, 216, 218), 0.8f);
  c.draw(Box{0, 486, w, h}, [](Vec p) { return 488 - p.y; },
         [&](Vec p) { return verticalGradient(p.y - 488, 62, rgb(184, 193, 184), rgb(190, 198, 190)); });

  Canvas riders(w, h);
  // The hub heights put both riders on the road. A tyre reaches 31 + 2.25 units below its hub: 449
  // + 33.25 * 0.92 is about 479.6 and 446 + 33.25 is about 479.3, both on the road between 468 and
  // 488. The second rider is drawn over the first.
  drawCyclist(riders, {430, 449}, 0.92f,
              {rgb(206, 140, 112), rgb(84, 90, 102), rgb(220, 190, 168), rgb(150, 156, 166), rgb(236, 236, 236), 0.6f});
  drawCyclist(riders, {612, 446}, 1.0f,
              {rgb(116, 150, 196), rgb(78, 84, 96), rgb(214, 184, 160), rgb(110, 118, 132), rgb(226, 206, 120), 2.4f});
  c.composite(riders, 0.5f, 0.25f);
  return c;
}

// Daily balance screen: grey, a darker title band for the exchange line and four
// rounded panels behind the four scales, each captioned.
Canvas drawBalance() {
  const int w = 800, h = 550;
  Canvas c(w, h);
  c.fillAll([&](Vec p) { return verticalGradient(p.y, h, rgb(206, 210, 216), rgb(186, 190, 197)); });
  // A constant distance of -1 means full coverage, so the box itself is the shape, with hard edges
  // at rows 21 and 45.
  c.draw(Box{0, 21, w, 45}, [](Vec) { return -1.0f; },
         [](Vec p) { return verticalGradient(p.y - 21, 24, rgb(122, 130, 142), rgb(108, 116, 128)); });
  struct Row {
    const char* caption;
    float top, bottom;
    Color accent;
  };
  const Row rows[] = {{"calorie", 53, 163, rgb(232, 150, 90)},
                      {"proteins", 183, 291, rgb(206, 112, 112)},
                      {"fat", 313, 421, rgb(222, 190, 80)},
                      {"carbohydrates", 443, 546, rgb(104, 156, 200)}};
  TextStyle caption;
  caption.cell = 2.0f;
  caption.stroke = 2.2f;
  for (const Row& r : rows) {
    panel(c, 18, r.top, 782, r.bottom, 12, rgb(241, 243, 246), rgb(176, 183, 193));
    Vec centre{26, (r.top + r.bottom) / 2};
    // The accent bar is five pixels wide and stops 14 pixels short of the panel at each end, which
    // keeps it clear of the rounded corners.
    c.draw(boxOf(22, r.top, 31, r.bottom),
           [&](Vec p) { return sdRoundRect(p, centre, {2.5f, (r.bottom - r.top) / 2 - 14}, 2.5f); }, r.accent);
    caption.color = mix(r.accent, rgb(40, 40, 44), 0.5f);
    drawText(c, r.caption, {400 - textWidth(r.caption, caption) / 2, r.top + 6}, caption);
  }
  return c;
}

// The program's icon (IDI_QIV): a green apple with a leaf, on a transparent ground.
Canvas drawIcon(int size) {
  Canvas c(size, size);
  const float k = size / 48.0f;
  // Coordinates are on a 48 by 48 grid, drawn in by 6 percent around (24, 25) and scaled to the
  // icon's size. Radii are scaled by k alone.
  auto at = [&](float x, float y) { return Vec{(24 + (x - 24) * 0.94f) * k, (25 + (y - 25) * 0.94f) * k}; };
  Box all{0, 0, size, size};
  auto body = [&](Vec p) {
    float d = smoothUnion(sdCircle(p, at(17.5f, 27), 14.5f * k), sdCircle(p, at(30.5f, 27), 14.5f * k), 3 * k);
    return smoothUnion(d, sdCircle(p, at(24, 32), 12.5f * k), 4 * k);
  };
  // At size 16, k is a third and 1.3 * k would be about 0.43 pixels, so the minimum of one pixel
  // keeps the outline visible. It is made by painting a grown body first and the real one on top.
  const float outline = std::max(1.0f, 1.3f * k);
  c.draw(all, [&](Vec p) { return body(p) - outline; }, rgb(46, 104, 42));
  c.draw(all, body, roundShade(at(24, 28), 18 * k, rgb(170, 218, 104), rgb(72, 150, 52)));
  if (size >= 32)
    c.draw(all, [&](Vec p) { return sdEllipse(p, at(15, 20), 4 * k, 2.6f * k); }, rgb(255, 255, 255), 0.55f,
           1.5f * k);
  capsule(c, at(24, 15), at(26.5f, 6), std::max(1.6f, 2.6f * k), rgb(112, 78, 44));
  Vec a = at(26, 10), b = at(39, 5);
  Vec m = (a + b) * 0.5f, n = perpendicular(normalized(b - a));
  const float r = 9 * k;
  float off = std::sqrt(std::max(0.0f, r * r - dot(b - m, b - m)));
  c.draw(all, [&](Vec p) { return std::max(sdCircle(p, m + n * off, r), sdCircle(p, m - n * off, r)); },
         rgb(58, 128, 50));
  return c;
}

// ---------------------------------------------------------------- files

void put16(std::string& s, uint32_t v) {
  // Low byte first, as BMP and ICO files want it, whatever the byte order of the machine running
  // the tool.
  s += char(v & 0xff);
  s += char((v >> 8) & 0xff);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xffff);
  put16(s, v >> 16);
}
uint32_t get16(const std::string& s, size_t at) {
  // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise
  // spread its sign into the higher bits.
  return uint8_t(s[at]) | uint32_t(uint8_t(s[at + 1])) << 8;
}
uint32_t get32(const std::string& s, size_t at) { return get16(s, at) | get16(s, at + 2) << 16; }

// Ordered dithering keeps the soft gradients free of bands.
uint8_t quantize(float v, int x, int y) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The threshold lies between 0 and 1 and depends on the pixel's place in a 4 by 4 tile. For v =
  // 0.6 the scaled value is 152.4, so six of 16 pixels become 153 and ten 152. Results run from 0
  // to 254. The three channels share the threshold, so a pure grey stays grey.
  float q = std::floor(clamp01(v) * 254.0f + (kBayer[y & 3][x & 3] + 0.5f) / 16.0f);
  return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, q)));
}

// Rows are padded to a multiple of four bytes: a mask row for 48 pixels is 6 bytes and becomes 8.
// width * bits must be a multiple of 8, because the division comes before the rounding.
size_t rowBytes(int width, int bits) { return (static_cast<size_t>(width) * bits / 8 + 3) / 4 * 4; }

// Adds exactly 40 bytes. checkBmp and checkIco read these fields back by fixed offsets, so the
// order here and the offsets there belong together.
void putInfoHeader(std::string& s, int width, int height, int bits, size_t imageBytes) {
  put32(s, 40);
  put32(s, static_cast<uint32_t>(width));
  put32(s, static_cast<uint32_t>(height));  // positive: bottom-up rows
  put16(s, 1);
  put16(s, static_cast<uint32_t>(bits));
  put32(s, 0);  // BI_RGB
  put32(s, static_cast<uint32_t>(imageBytes));
  put32(s, 2835);  // 72 dpi
  put32(s, 2835);
  put32(s, 0);
  put32(s, 0);
}

// An uncompressed, bottom-up BMP of 24 or 32 bits per pixel.
std::string bmpFile(const Canvas& c, int bits) {
  // The file is 54 bytes of headers, 14 and 40, followed by the rows. An 800 by 550 picture at 32
  // bits has a stride of 3200 and 54 + 1760000 bytes in all.
  const size_t stride = rowBytes(c.width(), bits), image = stride * c.height();
  std::string s;
  s += "BM";
  put32(s, static_cast<uint32_t>(54 + image));
  put32(s, 0);
  put32(s, 54);
  putInfoHeader(s, c.width(), c.height(), bits, image);
  for (int y = c.height() - 1; y >= 0; --y) {
    size_t start = s.size();
    for (int x = 0; x < c.width(); ++x) {
      const Canvas::Pixel& p = c.at(x, y);
      // Bytes go out as blue, green, red. The premultiplied values can be written as they are,
      // because backgrounds are opaque.
      s += char(quantize(p.b, x, y));
      s += char(quantize(p.g, x, y));
      s += char(quantize(p.r, x, y));
      if (bits == 32) s += char(0xff);
    }
    s.append(stride - (s.size() - start), '\0');
  }
  return s;
}

// An icon file with one 32-bit image (colour with alpha plus the AND mask) per size.
std::string icoFile(const std::vector<Canvas>& images) {
  std::string dir, data;
  put16(dir, 0);
  put16(dir, 1);
  put16(dir, static_cast<uint32_t>(images.size()));
  // Directory and image data grow side by side and are joined at the end, so offsets must already
  // count the whole directory. Three images start at 6 + 48 = 54; sizes 16, 32 and 48 take 1128,
  // 4264 and 9640 bytes and so begin at 54, 1182 and 5446.
  size_t offset = 6 + 16 * images.size();
  for (const Canvas& c : images) {
    // Images must be square, since the width stands for the height as well.
    const int n = c.width();
    const size_t maskStride = rowBytes(n, 1), bytes = 40 + size_t(n) * n * 4 + maskStride * n;
    dir += char(n % 256);
    dir += char(n % 256);
    dir += char(0);
    dir += char(0);
    put16(dir, 1);
    put16(dir, 32);
    put32(dir, static_cast<uint32_t>(bytes));
    put32(dir, static_cast<uint32_t>(offset));
    offset += bytes;

    // The header gives twice the height because the colour rows and the mask rows count as one
    // picture. The entry in the directory keeps the real height.
    putInfoHeader(data, n, 2 * n, 32, bytes - 40);
    for (int y = n - 1; y >= 0; --y)
      for (int x = 0; x < n; ++x) {
        const Canvas::Pixel& p = c.at(x, y);
        uint8_t a = static_cast<uint8_t>(std::lround(clamp01(p.a) * 255));
        // Icon pixels are stored with plain colours, so the premultiplication is undone: a green
        // of 0.3 at alpha 0.5 is written from 0.6. Pixels whose alpha rounds to 0 are written as
        // four zero bytes.
        float un = p.a > 0 ? 1 / p.a : 0;
        data += char(a ? quantize(p.b * un, x, y) : 0);
        data += char(a ? quantize(p.g * un, x, y) : 0);
        data += char(a ? quantize(p.r * un, x, y) : 0);
        data += char(a);
      }
    for (int y = n - 1; y >= 0; --y) {
      std::string row(maskStride, '\0');
      for (int x = 0; x < n; ++x)
        if (c.at(x, y).a * 255 < 0.5f) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
      data += row;
    }
  }
  return dir + data;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps Windows from turning each byte 10 into two bytes. The directory has to
  // exist, because opening a file does not create it. Bytes still buffered are flushed when out is
  // destroyed, after the result is formed; reading the file back covers that step.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, which both checks report as a wrong size.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a written BMP back; returns what is wrong, or an empty text.
std::string checkBmp(const std::string& path, int width, int height, int bits) {
  const std::string s = readFile(path);
  const size_t image = rowBytes(width, bits) * height;
  // The size is tested first, so that the reads at fixed offsets below stay inside the string.
  // Headers are compared, pixel values are not.
  if (s.size() != 54 + image) return "file size " + std::to_string(s.size()) + ", expected " + std::to_string(54 + image);
  if (s.compare(0, 2, "BM") != 0) return "no BM signature";
  if (get32(s, 2) != 54 + image || get32(s, 10) != 54) return "bad file header";
  if (get32(s, 14) != 40 || get32(s, 18) != uint32_t(width) || get32(s, 22) != uint32_t(height))
    return "bad size in the info header";
  if (get16(s, 26) != 1 || get16(s, 28) != uint32_t(bits) || get32(s, 30) != 0 || get32(s, 34) != image)
    return "bad planes, depth, compression or image size";
  return {};
}

// sizes must be in the order in which icoFile got the images, and each below 256, as the size byte
// is compared with the number itself. The expected offset is carried from entry to entry, so a gap
// or overlap between images is found.
std::string checkIco(const std::string& path, const std::vector<int>& sizes) {
  const std::string s = readFile(path);
  if (s.size() < 6 + 16 * sizes.size()) return "file too short";
  if (get16(s, 0) != 0 || get16(s, 2) != 1 || get16(s, 4) != sizes.size()) return "bad icon directory";
  size_t expectedOffset = 6 + 16 * sizes.size();
  for (size_t i = 0; i < sizes.size(); ++i) {
    const size_t e = 6 + 16 * i;
    const uint32_t n = uint32_t(sizes[i]);
    const size_t bytes = 40 + size_t(n) * n * 4 + rowBytes(int(n), 1) * n;
    if (uint8_t(s[e]) != n || uint8_t(s[e + 1]) != n || get16(s, e + 4) != 1 || get16(s, e + 6) != 32)
      return "bad entry " + std::to_string(i);
    if (get32(s, e + 8) != bytes || get32(s, e + 12) != expectedOffset) return "bad extent of entry " + std::to_string(i);
    const size_t h = expectedOffset;
    // The extent is tested first, and || stops there, so the header fields are not read beyond the
    // end of the file.
    if (h + bytes > s.size() || get32(s, h) != 40 || get32(s, h + 4) != n || get32(s, h + 8) != 2 * n ||
        get16(s, h + 14) != 32 || get32(s, h + 16) != 0)
      return "bad image header of entry " + std::to_string(i);
    expectedOffset += bytes;
  }
  if (expectedOffset != s.size()) return "trailing or missing bytes";
  return {};
}

struct Picture {
  const char* name;
  // The expected values for the file. draw picks its canvas size by itself, and main compares the
  // two.
  int width, height, bits;
  Canvas (*draw)();
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_bitmaps OUT_DIR\n";
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  // The order is free, as entries are looked up by name. A new background needs its name in
  // kBackgroundNames and a drawing here.
  const Picture pictures[] = {
      {background::TLO, 800, 550, 32, drawTitle},        {background::BMI2, 799, 553, 32, drawBmi},
      {background::WHR, 800, 550, 32, drawWhr},          {background::BCG, 800, 600, 24, drawPlainGrey},
      {background::ZAAP, 800, 550, 32, drawRequirement}, {background::POS, 800, 550, 32, drawFood},
      {background::SPAL, 800, 550, 32, drawCycling},     {background::BILANS, 800, 550, 32, drawBalance},
  };
  int failures = 0;
  // A file that failed is removed, so that no later build step takes it up.
  auto report = [&](const std::string& path, bool written, const std::string& problem) {
    if (written && problem.empty()) return;
    std::cerr << "make_bitmaps: " << path << ": " << (written ? problem : "cannot write") << "\n";
    std::remove(path.c_str());
    ++failures;
  };
  for (const char* name : kBackgroundNames) {
    // Names are compared as text and not as pointers. A missing drawing counts as a failure, but
    // the loop goes on, so one run reports all problems.
    auto drawn = std::find_if(std::begin(pictures), std::end(pictures),
                              [&](const Picture& pic) { return std::string(pic.name) == name; });
    if (drawn == std::end(pictures)) {
      std::cerr << "make_bitmaps: no drawing for the background " << name << "\n";
      ++failures;
      continue;
    }
    const Picture& pic = *drawn;
    Canvas c = pic.draw();
    const std::string path = dir + pic.name + ".bmp";
    // On a wrong canvas size && stops before writing. ok is then false, and report gives the same
    // "cannot write" as for a failed write and removes any file already at that path.
    bool ok = c.width() == pic.width && c.height() == pic.height && writeFile(path, bmpFile(c, pic.bits));
    report(path, ok, ok ? checkBmp(path, pic.width, pic.height, pic.bits) : std::string());
  }
  // One list drives both the drawing and the check, which keeps the order the same for both.
  const std::vector<int> iconSizes{16, 32, 48};
  std::vector<Canvas> icons;
  for (int n : iconSizes) icons.push_back(drawIcon(n));
  const std::string icoPath = dir + "qiv.ico";
  bool ok = writeFile(icoPath, icoFile(icons));
  report(icoPath, ok, ok ? checkIco(icoPath, iconSizes) : std::string());
  // 1 tells the build that at least one file failed, 2 above is for a wrong call, and 0 means that
  // every file was written and passed its check.
  return failures == 0 ? 0 : 1;
}

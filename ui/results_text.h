// The results of a screen as text, for those who cannot see the painted ones:
// a screen reader reads it, a person copies it. It is taken from the screen's
// own paint, so it says exactly what the screen shows: every text the screen
// draws, in the order it draws them (the order they are read), a text that
// continues the row of the one before on the same line.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace qiv {

// Passes every call on to `shown` and keeps the texts drawn.
class ResultsTextCanvas final : public Canvas {
 public:
  explicit ResultsTextCanvas(Canvas& shown) : shown_(shown) { setPalette(shown.palette()); }
  // A text of the screen drawn elsewhere (its title), read first.
  void heading(const std::string& text);
  // The texts drawn so far as lines joined by "\n" (Windows-1250).
  std::string lines() const;

 protected:
  void drawBitmap(const std::string& name, int x, int y) override { shown_.blitBitmap(name, x, y); }
  void drawLine(Point from, Point to, const Pen& pen) override { shown_.line(from, to, pen); }
  void drawPolyline(const std::vector<Point>& points, const Pen& pen) override { shown_.polyline(points, pen); }
  void drawText(int x, int y, const std::string& text, const FontSpec& font, Ink ink, Color color) override;

 private:
  struct Drawn {
    int x, y;
    std::string text;
  };
  Canvas& shown_;
  std::vector<Drawn> drawn_;
};

}  // namespace qiv

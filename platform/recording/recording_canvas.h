// A canvas that records every draw call, for tests of paints.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace qiv {

struct DrawCall {
  enum Kind { Blit, Line, Polyline, Text } kind = Text;
  std::string text;  // bitmap name for Blit, the text for Text
  int x = 0, y = 0;
  std::vector<Point> points;  // Line: from, to; Polyline: all
  Pen pen;
  FontSpec font;
  Ink ink = Ink::Text;
  Color color;  // the palette's colour of `ink`
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawCall> calls;

  // The first text call drawing exactly `text`, or nullptr.
  const DrawCall* findText(const std::string& text) const;
  std::vector<const DrawCall*> texts() const;
  std::vector<const DrawCall*> lines() const;

 protected:
  void drawBitmap(const std::string& name, int x, int y) override;
  void drawLine(Point from, Point to, const Pen& pen) override;
  void drawPolyline(const std::vector<Point>& points, const Pen& pen) override;
  void drawText(int x, int y, const std::string& text, const FontSpec& font, Ink ink, Color color) override;
};

}  // namespace qiv

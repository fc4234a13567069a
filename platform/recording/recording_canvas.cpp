/*
 * Turns each draw into a DrawCall appended to `calls`, so the vector's order is the order of
 * painting. A call fills only the fields its kind uses, and the others keep their defaults. The
 * lookups scan `calls` from the front and return pointers into it, which hold only until the next
 * draw, since growing the vector may move its elements.
 */
#include "platform/recording/recording_canvas.h"

#include <utility>

namespace qiv {

void RecordingCanvas::drawBitmap(const std::string& name, int x, int y) {
  DrawCall call;
  call.kind = DrawCall::Blit;
  call.text = name;
  call.x = x;
  call.y = y;
  calls.push_back(std::move(call));
}

void RecordingCanvas::drawLine(Point from, Point to, const Pen& pen) {
  DrawCall call;
  call.kind = DrawCall::Line;
  call.points = {from, to};
  call.pen = pen;
  calls.push_back(std::move(call));
}

void RecordingCanvas::drawPolyline(const std::vector<Point>& points, const Pen& pen) {
  DrawCall call;
  call.kind = DrawCall::Polyline;
  call.points = points;
  call.pen = pen;
  calls.push_back(std::move(call));
}

void RecordingCanvas::drawText(int x, int y, const std::string& text, const FontSpec& font, Ink ink, Color color) {
  DrawCall call;
  call.kind = DrawCall::Text;
  call.text = text;
  call.x = x;
  call.y = y;
  call.font = font;
  call.ink = ink;
  call.color = color;
  calls.push_back(std::move(call));
}

const DrawCall* RecordingCanvas::findText(const std::string& text) const {
  for (const DrawCall& call : calls)
    if (call.kind == DrawCall::Text && call.text == text) return &call;
  return nullptr;
}

std::vector<const DrawCall*> RecordingCanvas::texts() const {
  std::vector<const DrawCall*> found;
  for (const DrawCall& call : calls)
    if (call.kind == DrawCall::Text) found.push_back(&call);
  return found;
}

// A polyline is a kind of its own and is left out, even one of two points.
std::vector<const DrawCall*> RecordingCanvas::lines() const {
  std::vector<const DrawCall*> found;
  for (const DrawCall& call : calls)
    if (call.kind == DrawCall::Line) found.push_back(&call);
  return found;
}

}  // namespace qiv

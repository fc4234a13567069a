// Questions the paint tests ask of a recorded canvas.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording/recording_canvas.h"

namespace qiv {

// The first text drawn at (x, y), or nullptr.
inline const DrawCall* textAt(const RecordingCanvas& canvas, int x, int y) {
  for (const DrawCall* call : canvas.texts())
    if (call->x == x && call->y == y) return call;
  return nullptr;
}

// The first text drawn at (x, y), or "(none)".
inline std::string textAtOrNone(const RecordingCanvas& canvas, int x, int y) {
  const DrawCall* call = textAt(canvas, x, y);
  return call ? call->text : "(none)";
}

struct PlacedText {
  int x, y;
  const char* text;
  FontSpec font;
  Color color = kBlack;
};

// Each text is drawn at its place, in its font and colour.
inline void expectTexts(const RecordingCanvas& canvas, const std::vector<PlacedText>& texts) {
  for (const PlacedText& e : texts) {
    const DrawCall* call = textAt(canvas, e.x, e.y);
    ASSERT_NE(call, nullptr) << e.text;
    EXPECT_EQ(call->text, e.text);
    EXPECT_EQ(call->font, e.font) << e.text;
    EXPECT_EQ(call->color, e.color) << e.text;
  }
}

// The points of every line drawn, in order.
inline std::vector<std::vector<Point>> linePoints(const RecordingCanvas& canvas) {
  std::vector<std::vector<Point>> lines;
  for (const DrawCall* line : canvas.lines()) lines.push_back(line->points);
  return lines;
}

}  // namespace qiv

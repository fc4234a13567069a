// Checks of a recorded paint's texts: each where it stands, with its font and colour.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording/recording_canvas.h"

namespace qiv {

struct ExpectedText {
  int x, y;
  std::string text;
  FontSpec font;
  Color color = kBlack;
};

// Every text is drawn at its place with its font and colour.
inline void expectTexts(const RecordingCanvas& canvas, const std::vector<ExpectedText>& expected) {
  for (const ExpectedText& e : expected) {
    const DrawCall* found = nullptr;
    for (const DrawCall* call : canvas.texts())
      if (call->x == e.x && call->y == e.y && call->text == e.text) found = call;
    if (!found) {
      ADD_FAILURE() << "no \"" << e.text << "\" at (" << e.x << "," << e.y << ")";
      continue;
    }
    EXPECT_EQ(found->font, e.font) << e.text;
    EXPECT_EQ(found->color, e.color) << e.text;
  }
}

}  // namespace qiv

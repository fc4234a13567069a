// Fixed texts of a screen as a table: where each stands and what it says.
#pragma once

#include <cstddef>

#include "platform/canvas.h"

namespace qiv {

struct ScreenText {
  int x, y;
  const char* text;
};

template <std::size_t N>
void drawTexts(Canvas& canvas, const ScreenText (&texts)[N], const FontSpec& font, Color color = kBlack) {
  for (const ScreenText& t : texts) canvas.text(t.x, t.y, t.text, font, color);
}

}  // namespace qiv

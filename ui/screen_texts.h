// Fixed texts of a screen's paint as data: where each is drawn.
#pragma once

#include <cstddef>

#include "platform/canvas.h"

namespace qiv {

struct ScreenText {
  int x, y;
  const char* text;
};

inline void drawText(Canvas& canvas, const ScreenText& t, const FontSpec& font, Ink ink = Ink::Text) {
  canvas.text(t.x, t.y, t.text, font, ink);
}

template <std::size_t N>
void drawTexts(Canvas& canvas, const ScreenText (&texts)[N], const FontSpec& font, Ink ink = Ink::Text) {
  for (const ScreenText& t : texts) drawText(canvas, t, font, ink);
}

}  // namespace qiv

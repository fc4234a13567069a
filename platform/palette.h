// The colours of the program's texts by role, and the palette a paint draws
// with. A screen names the role of each text (Ink); the backend chooses the
// palette: the normal colours of kInkTable, or the system's colours when
// Windows runs in high contrast, where no background picture is drawn either.
#pragma once

#include <array>
#include <cstddef>

namespace qiv {

struct Color {
  unsigned char r = 0, g = 0, b = 0;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color& o) const { return !(*this == o); }
};

inline constexpr Color kBlack{0, 0, 0};

// What a text is, for its colour. One row of kInkTable each, in this order.
enum class Ink : unsigned char {
  Text,        // every plain text
  Warning,     // the red notes and warnings
  ResultGood,  // a verdict that is fine: "RESULT: STANDARD"
  Serious,     // a verdict of a heavy overweight or obesity
  OutOfScale,  // "OUT OF SCALE" of the BMI scale and the daily balance
  Settings,    // "User settings" of the daily requirement
  Setups,      // "Active setups" / "Unactive setups"
  Norm,        // the norm of the daily balance and of the trends
  Tolerance,   // the daily balance's "RANGE +/- ..."
  Exchange,    // the daily balance's exchange line
  Weighings,   // the trends' legend, each in the colour of what it names
  Trend,
  BmiLimits,
  Eaten,
  EatenAverage,
  Burned,
  Note,  // the trends' notes
};

inline constexpr std::size_t kInkCount = 17;

// An ink's normal colour and the worst colour behind its texts: the pixel of
// the background pictures (tools/make_bitmaps.cpp) under any of its texts
// nearest to the ink in luminance. The colour keeps its hue and is dark
// enough to read against that pixel (4.5:1 or more, WCAG 2.1).
struct InkRow {
  Ink ink;
  const char* role;
  Color color;
  Color behind;
  const char* where;
};

extern const InkRow kInkTable[kInkCount];

// WCAG 2.1 relative luminance (0 black .. 1 white) and contrast ratio (1 ..
// 21).
double relativeLuminance(Color color);
double contrastRatio(Color a, Color b);

// The colours of one paint.
struct Palette {
  std::array<Color, kInkCount> inks{};
  bool highContrast = false;    // no background picture; `window` under everything
  Color window{179, 179, 179};  // the window's own colour, where no picture lies
  Color lines = kBlack;         // every pen's in high contrast; else pens keep their own
  Color of(Ink ink) const { return inks[static_cast<std::size_t>(ink)]; }
};

// The system's colours a high-contrast palette is made of (GetSysColor).
struct SystemColors {
  Color window, windowText, highlight;
};

Palette normalPalette();
// The texts in the window text colour, those that warn or judge in the
// highlight colour, the lines in the window text colour. Grey text is left
// to disabled controls: a scheme need not give it enough contrast.
Palette highContrastPalette(const SystemColors& system);

}  // namespace qiv

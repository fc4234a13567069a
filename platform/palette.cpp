/*
 * Turns text roles into colours and measures the contrast between two colours. A single table
 * pairs each ink's normal colour with a background to judge it against. Both palette builders walk
 * that table: one copies the row's colour, the other uses only the row's ink to pick one of two
 * system colours. The contrast functions build on each other, from channel to luminance to ratio;
 * the builders do not call them.
 */
#include "platform/palette.h"

#include <cmath>

namespace qiv {

// The lightest pixel under a dark ink is its worst background; on the daily
// balance's dark band it is the band's lightest, on the start of its title
// (black) the band's darkest.
const InkRow kInkTable[kInkCount] = {
    {Ink::Text, "text", kBlack, {109, 117, 129}, "BILANS: the title on the dark band"},
    {Ink::Warning, "warning", {232, 0, 0}, {252, 252, 253}, "ZAAP: the athletes' and children's notes"},
    {Ink::ResultGood, "result-good", {0, 131, 0}, {247, 248, 249}, "BMI2: RESULT: STANDARD, standard"},
    {Ink::Serious, "serious", {168, 92, 18}, {244, 246, 247}, "BMI2: RESULT: HAVY OVERWEIGHT"},
    {Ink::OutOfScale, "out-of-scale", {200, 0, 0}, {249, 250, 251}, "BMI2: OUT OF SCALE"},
    {Ink::Settings, "settings", {132, 99, 17}, {232, 234, 238}, "ZAAP: User settings"},
    {Ink::Setups, "setups", {0, 0, 165}, {241, 242, 245}, "ZAAP: Active setups"},
    {Ink::Norm, "norm", {0, 104, 0}, {240, 242, 245}, "BILANS: NORM; BCG: daily requirement"},
    {Ink::Tolerance, "tolerance", {138, 103, 18}, {240, 242, 245}, "BILANS: RANGE +/- ..."},
    {Ink::Exchange, "exchange", {22, 22, 7}, {121, 129, 140}, "BILANS: the exchange line on the dark band"},
    {Ink::Weighings, "weighings", {0, 0, 188}, {212, 214, 218}, "BCG: weighings"},
    {Ink::Trend, "trend", {153, 67, 0}, {213, 215, 219}, "BCG: trend (10-day average)"},
    {Ink::BmiLimits, "bmi-limits", {104, 82, 134}, {213, 215, 219}, "BCG: BMI limits, BMI 18.5"},
    {Ink::Eaten, "eaten", {119, 76, 74}, {205, 207, 212}, "BCG: a day (eaten)"},
    {Ink::EatenAverage, "eaten-average", {165, 40, 40}, {206, 208, 213}, "BCG: 7-day average"},
    {Ink::Burned, "burned", {47, 87, 121}, {200, 202, 207}, "BCG: a day (burned)"},
    {Ink::Note, "note", {90, 90, 90}, {211, 213, 217}, "BCG: the trends' notes"},
};

namespace {

// Undoes the sRGB gamma, since luminance must be summed in linear light. Channel 10 (0.039) takes
// the straight segment, 11 (0.043) the power curve.
double linear(unsigned char channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Inks that carry a verdict; they stay apart from plain text in high contrast, where their own
// hues are dropped.
bool judges(Ink ink) {
  return ink == Ink::Warning || ink == Ink::ResultGood || ink == Ink::Serious || ink == Ink::OutOfScale;
}

}  // namespace

// The weights add up to 1, so black gives 0 and white 1.
double relativeLuminance(Color color) {
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrastRatio(Color a, Color b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  // The lighter colour goes on top, so argument order does not matter. Equal colours give 1, black
  // on white 1.05 / 0.05 = 21.
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Palette normalPalette() {
  Palette palette;
  // Indexed by the row's ink, not its position, so rows may be reordered.
  for (const InkRow& row : kInkTable) palette.inks[static_cast<std::size_t>(row.ink)] = row.color;
  return palette;
}

Palette highContrastPalette(const SystemColors& system) {
  Palette palette;
  palette.highContrast = true;
  palette.window = system.window;
  palette.lines = system.windowText;
  for (const InkRow& row : kInkTable)
    palette.inks[static_cast<std::size_t>(row.ink)] = judges(row.ink) ? system.highlight : system.windowText;
  return palette;
}

}  // namespace qiv

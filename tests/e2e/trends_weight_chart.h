// The weight chart of the trends screen as the end-to-end tests read it: its
// frame in the client area, the colour of a weighing, and a weight as the
// tests type and write it.
#pragma once

#include <windows.h>

#include <cmath>
#include <string>

namespace e2e::trends {

constexpr COLORREF kWeighing = RGB(0, 0, 188);
constexpr int kFrameLeft = 55, kFrameTop = 94, kFrameWidth = 726, kFrameHeight = 143;

// A number with one decimal, as typed: 81.3.
inline std::string tenths(double value) {
  const long n = std::lround(value * 10);
  return std::to_string(n / 10) + "." + std::to_string(n % 10);
}

}  // namespace e2e::trends

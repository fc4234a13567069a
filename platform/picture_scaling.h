// Smooth scaling of the background pictures for screens of more than 96 DPI.
// Portable, so the filter is the same on every system and is tested and
// measured natively; the Win32 canvas scales each picture once per size and
// keeps the result.
#pragma once

#include <cstdint>
#include <vector>

namespace qiv {

// A picture laid out as Windows keeps a device-independent bitmap of 24 or 32
// bits: rows of blue, green, red (and, at 32 bits, an unused byte) pixels,
// each row padded to a multiple of 4 bytes, the bottom row first unless
// `bottomUp` is false.
struct PixelRows {
  const std::uint8_t* bits = nullptr;
  int width = 0, height = 0;
  int bitsPerPixel = 32;  // 24 or 32
  bool bottomUp = true;
};

// Puts into `pixels` the picture scaled to width x height with a bilinear
// filter sampled at the pixel centres: top-down rows of 32-bit pixels
// 0x00RRGGBB without padding (a 32-bit top-down bitmap). `pixels` may hold an
// earlier picture, whose memory is used again when it is large enough and
// else given back first. Empty when either picture is empty or the source is
// not 24 or 32 bits. A 32-bit picture doubled (200 %) takes a quicker way to
// the same pixels.
void scaleSmoothly(const PixelRows& picture, int width, int height, std::vector<std::uint32_t>& pixels);

}  // namespace qiv

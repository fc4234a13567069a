#include "platform/picture_scaling.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace qiv {

namespace {

// Weights are fractions of 256.
constexpr int kOne = 256;

// Where target pixel i of `to` samples a line of `from` pixels: between
// source pixels `first` and `first` + 1, `weight` of the way to the second.
// The centres line up: target centre i + 1/2 lies at source
// (i + 1/2) * from / to, so a picture of the same size is copied exactly.
struct Tap {
  int first, second, weight;
};

std::vector<Tap> taps(int from, int to) {
  std::vector<Tap> out(static_cast<std::size_t>(to));
  const std::int64_t denominator = 2 * static_cast<std::int64_t>(to);
  for (int i = 0; i < to; ++i) {
    // Twice the source position, times `to`: (2i + 1) * from - to.
    const std::int64_t numerator = (2 * static_cast<std::int64_t>(i) + 1) * from - to;
    if (numerator <= 0) {
      out[i] = Tap{0, 0, 0};
      continue;
    }
    const int first = static_cast<int>(numerator / denominator);
    const std::int64_t rest = numerator % denominator;
    const int weight = static_cast<int>((rest * kOne + denominator / 2) / denominator);
    out[i] = first + 1 < from ? Tap{first, first + 1, weight} : Tap{from - 1, from - 1, 0};
  }
  return out;
}

// One source row filtered across to the target width: blue, green, red and
// an empty fourth byte per target pixel, so two such rows blend down into
// the bytes of 32-bit pixels in one even loop of 16-bit arithmetic.
struct FilteredRow {
  int row = -1;
  std::vector<std::uint8_t> channels;
};

// Twice the size (200 %), 32 bits a pixel: the same filter with the two
// weights it always has there, 3/4 of the nearer source pixel and 1/4 of the
// other (192 and 64 of 256). A pixel's four bytes are blended at once, two in
// each half of a 32-bit word: no sum of a byte times 192 and a byte times 64,
// rounded, reaches the next half (255 * 256 + 128 < 65536). The first and the
// last target pixel of a line copy the source's.
std::uint32_t threeQuarters(std::uint32_t near, std::uint32_t far) {
  constexpr std::uint32_t kBytes02 = 0x00FF00FFu, kHalf = 0x00800080u;
  const std::uint32_t low = ((near & kBytes02) * 192 + (far & kBytes02) * 64 + kHalf) >> 8 & kBytes02;
  const std::uint32_t high = ((near >> 8 & kBytes02) * 192 + (far >> 8 & kBytes02) * 64 + kHalf) & ~kBytes02;
  return low | high;
}

// The fourth byte of a 32-bit source pixel is unused and may hold anything.
constexpr std::uint32_t kColour = 0x00FFFFFFu;

void doubleRow(const std::uint8_t* row, int from, std::uint32_t* out) {
  std::vector<std::uint32_t> source(static_cast<std::size_t>(from));
  std::memcpy(source.data(), row, source.size() * 4);
  out[0] = source[0] & kColour;
  for (std::size_t k = 0; k + 1 < source.size(); ++k) {
    out[2 * k + 1] = threeQuarters(source[k], source[k + 1]) & kColour;
    out[2 * k + 2] = threeQuarters(source[k + 1], source[k]) & kColour;
  }
  out[2 * source.size() - 1] = source.back() & kColour;
}

void blendRows(const std::uint32_t* near, const std::uint32_t* far, std::size_t count, std::uint32_t* out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = threeQuarters(near[i], far[i]);
}

// The source rows are doubled across once each, into two rows kept in turn.
void scaleTwice(const PixelRows& picture, std::uint32_t* target) {
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
  const std::size_t count = static_cast<std::size_t>(picture.width) * 2;  // pixels of a target row
  const auto sourceRow = [&](int row) {
    const int stored = picture.bottomUp ? picture.height - 1 - row : row;
    return picture.bits + stride * static_cast<std::size_t>(stored);
  };
  std::vector<std::uint32_t> rows(count * 2);
  std::uint32_t* above = rows.data();
  std::uint32_t* below = rows.data() + count;
  doubleRow(sourceRow(0), picture.width, above);
  target = std::copy(above, above + count, target);  // target row 0 is source row 0's
  for (int k = 0; k + 1 < picture.height; ++k) {
    // Target rows 2k + 1 and 2k + 2 lie between source rows k and k + 1.
    doubleRow(sourceRow(k + 1), picture.width, below);
    blendRows(above, below, count, target);
    blendRows(below, above, count, target + count);
    target += count * 2;
    std::swap(above, below);
  }
  std::copy(above, above + count, target);  // the last target row is the last source row's
}

}  // namespace

void scaleSmoothly(const PixelRows& picture, int width, int height, std::vector<std::uint32_t>& pixels) {
  const int bytesPerPixel = picture.bitsPerPixel / 8;
  if (!picture.bits || picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0 ||
      (picture.bitsPerPixel != 24 && picture.bitsPerPixel != 32)) {
    pixels.clear();
    return;
  }
  const std::size_t stride = (static_cast<std::size_t>(picture.width) * bytesPerPixel + 3) / 4 * 4;
  const std::vector<Tap> across = taps(picture.width, width);
  const std::vector<Tap> down = taps(picture.height, height);

  const auto sourceRow = [&](int row) {
    const int stored = picture.bottomUp ? picture.height - 1 - row : row;
    return picture.bits + stride * static_cast<std::size_t>(stored);
  };
  const auto filter = [&](FilteredRow& out, int row) {
    out.row = row;
    const std::uint8_t* pixels = sourceRow(row);
    std::uint8_t* channel = out.channels.data();
    for (const Tap& tap : across) {
      const std::uint8_t* a = pixels + static_cast<std::size_t>(tap.first) * bytesPerPixel;
      const std::uint8_t* b = pixels + static_cast<std::size_t>(tap.second) * bytesPerPixel;
      for (int c = 0; c < 3; ++c)
        channel[c] = static_cast<std::uint8_t>((a[c] * (kOne - tap.weight) + b[c] * tap.weight + kOne / 2) >> 8);
      channel[3] = 0;
      channel += 4;
    }
  };

  // Every pixel is written below. Memory too small for the new picture is
  // given back before more is taken, so the two are never held at once.
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (pixels.capacity() < count) std::vector<std::uint32_t>().swap(pixels);
  pixels.resize(count);
  if (picture.bitsPerPixel == 32 && width == 2 * picture.width && height == 2 * picture.height) {
    scaleTwice(picture, pixels.data());
    return;
  }
  FilteredRow upper, lower;
  upper.channels.resize(static_cast<std::size_t>(width) * 4);
  lower.channels.resize(static_cast<std::size_t>(width) * 4);
  // The pixels' bytes: blue, green, red, 0 is 0x00RRGGBB in the memory of a
  // little-endian machine (every one Windows runs on).
  auto* target = reinterpret_cast<std::uint8_t*>(pixels.data());
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (const Tap& tap : down) {
    // Target rows move down the source, so a row filtered once serves every
    // target row that samples it.
    if (lower.row == tap.first) std::swap(upper, lower);
    if (upper.row != tap.first) filter(upper, tap.first);
    if (lower.row != tap.second) filter(lower, tap.second);
    const std::uint16_t a = static_cast<std::uint16_t>(kOne - tap.weight), b = static_cast<std::uint16_t>(tap.weight);
    const std::uint8_t* top = upper.channels.data();
    const std::uint8_t* bottom = lower.channels.data();
    for (std::size_t i = 0; i < rowBytes; ++i)
      target[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(top[i] * a + bottom[i] * b + kOne / 2) >> 8);
    target += rowBytes;
  }
}

}  // namespace qiv

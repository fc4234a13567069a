// The scaling rules of the Win32 backends for screens of more than 96 DPI:
// places and sizes, font heights and pen widths at 120, 144 and 192 DPI, the
// 96-DPI layout untouched; and the smooth scaling of the background pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dpi_scale.h"
#include "platform/picture_scaling.h"
#include "ui/control_table.h"

namespace qiv {
namespace {

const ControlSpec& controlSpec(int id) {
  for (int i = 0; i < kControlCount; ++i)
    if (kControlTable[i].id == id) return kControlTable[i];
  ADD_FAILURE() << "no control " << id;
  return kControlTable[0];
}

Rect placeOf(int id) {
  const ControlSpec& c = controlSpec(id);
  return Rect{c.x, c.y, c.width, c.height};
}

// ---- places, fonts and pens ----

struct DpiCase {
  int dpi;
  Rect weightEdit, addButton, client;  // the weight edit at (170, 90) 60 x 23, "Add" at (570, 264) 65 x 35, 794 x 556
  Point headerLineEnd;                  // (790, 20)
  int headerFont, titleFont;            // heights 14 and 20
  int thinPen, markerPen, axisPen;      // widths 1, 2 and 3
};

void PrintTo(const DpiCase& c, std::ostream* out) { *out << c.dpi << " DPI"; }

// Worked out by hand: every coordinate times DPI / 96, halves rounded up.
const DpiCase kDpiCases[] = {
    {120, {213, 113, 75, 28}, {713, 330, 81, 44}, {0, 0, 993, 695}, {988, 25}, 18, 25, 1, 3, 4},
    {144, {255, 135, 90, 35}, {855, 396, 98, 53}, {0, 0, 1191, 834}, {1185, 30}, 21, 30, 2, 3, 5},
    {192, {340, 180, 120, 46}, {1140, 528, 130, 70}, {0, 0, 1588, 1112}, {1580, 40}, 28, 40, 2, 4, 6},
};

class DpiScaleTest : public testing::TestWithParam<DpiCase> {};

TEST_P(DpiScaleTest, ControlsAndTheClientAreaScaleByTheDpiOver96) {
  const DpiCase& c = GetParam();
  const DpiScale scale(c.dpi);
  EXPECT_EQ(scale.rect(placeOf(101)), c.weightEdit);
  EXPECT_EQ(scale.rect(placeOf(127)), c.addButton);
  EXPECT_EQ(scale.rect(Rect{0, 0, 794, 556}), c.client);
  EXPECT_FALSE(scale.isLayoutDpi());
}

TEST_P(DpiScaleTest, TextsLinesFontsAndPensScaleByTheDpiOver96) {
  const DpiCase& c = GetParam();
  const DpiScale scale(c.dpi);
  EXPECT_EQ(scale.point(Point{790, 20}), c.headerLineEnd);
  EXPECT_EQ(scale.font(FontSpec{14, 0, false}), (FontSpec{c.headerFont, 0, false}));
  EXPECT_EQ(scale.font(FontSpec{20, kBold, true}), (FontSpec{c.titleFont, kBold, true}));
  EXPECT_EQ(scale.pen(Pen{1, {160, 160, 160}}), (Pen{c.thinPen, {160, 160, 160}}));
  EXPECT_EQ(scale.pen(Pen{2, {205, 205, 205}}), (Pen{c.markerPen, {205, 205, 205}}));
  EXPECT_EQ(scale.pen(Pen{3, kBlack}), (Pen{c.axisPen, kBlack}));
}

// Cells that touch at 96 DPI touch at every DPI, neither overlapping nor
// leaving a gap, however their edges round: one-pixel cells side by side.
TEST_P(DpiScaleTest, RectanglesThatTouchKeepTouching) {
  const DpiScale scale(GetParam().dpi);
  for (int x = 0; x < 40; ++x) {
    const Rect left = scale.rect(Rect{x, 0, 1, 1}), right = scale.rect(Rect{x + 1, 0, 1, 1});
    EXPECT_EQ(left.x + left.width, right.x) << "cells at x = " << x << " and " << x + 1;
    EXPECT_GE(left.width, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(At120And144And192Dpi, DpiScaleTest, testing::ValuesIn(kDpiCases),
                         [](const testing::TestParamInfo<DpiCase>& info) { return std::to_string(info.param.dpi); });

TEST(DpiScaleRules, At96DpiEverythingStaysAsTheLayoutGivesIt) {
  const DpiScale scale;
  EXPECT_TRUE(scale.isLayoutDpi());
  for (int i = 0; i < kControlCount; ++i) EXPECT_EQ(scale.rect(placeOf(kControlTable[i].id)), placeOf(kControlTable[i].id));
  EXPECT_EQ(scale.point(Point{-7, 613}), (Point{-7, 613}));
  EXPECT_EQ(scale.font(FontSpec{14, kBold, true}), (FontSpec{14, kBold, true}));
  EXPECT_EQ(scale.pen(Pen{3, kBlack}), (Pen{3, kBlack}));
}

TEST(DpiScaleRules, HalvesRoundAwayFromZeroAsMulDivDoes) {
  const DpiScale scale(144);
  EXPECT_EQ(scale(1), 2);    // 1.5
  EXPECT_EQ(scale(3), 5);    // 4.5
  EXPECT_EQ(scale(-1), -2);  // a chart point above or left of the window
  EXPECT_EQ(scale(-3), -5);
  EXPECT_EQ(DpiScale(120)(-3), -4);  // -3.75
}

TEST(DpiScaleRules, ADpiThatIsNoneCountsAs96) {
  EXPECT_TRUE(DpiScale(0).isLayoutDpi());
  EXPECT_TRUE(DpiScale(-144).isLayoutDpi());
}

// ---- the background pictures ----

// A picture of 24-bit pixels given top row first as 0xRRGGBB, stored as
// Windows stores it: rows padded to 4 bytes, bottom row first.
struct Picture24 {
  int width, height;
  std::vector<std::uint8_t> bytes;
  Picture24(int w, int h, const std::vector<std::uint32_t>& topDown) : width(w), height(h) {
    const int stride = (w * 3 + 3) / 4 * 4;
    bytes.assign(static_cast<size_t>(stride) * h, 0xEE);  // padding that must not show
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint32_t c = topDown[static_cast<size_t>(y) * w + x];
        std::uint8_t* p = &bytes[static_cast<size_t>(h - 1 - y) * stride + 3 * x];
        p[0] = c & 0xFF, p[1] = (c >> 8) & 0xFF, p[2] = (c >> 16) & 0xFF;
      }
  }
  PixelRows rows() const { return PixelRows{bytes.data(), width, height, 24, true}; }
};

std::vector<std::uint32_t> scaleSmoothly(const PixelRows& picture, int width, int height) {
  std::vector<std::uint32_t> pixels;
  qiv::scaleSmoothly(picture, width, height, pixels);
  return pixels;
}

TEST(PictureScaling, AtItsOwnSizeAPictureIsCopiedExactly) {
  const std::vector<std::uint32_t> pixels = {0x102030, 0xFFFFFF, 0x000000, 0xA0B0C0, 0x0000FF, 0x00FF00};
  const Picture24 picture(3, 2, pixels);  // rows of 9 bytes padded to 12
  EXPECT_EQ(scaleSmoothly(picture.rows(), 3, 2), pixels);
}

// Bilinear between pixel centres: a black and a white pixel doubled make a
// ramp, not two blocks; the outer halves keep the edge colours.
TEST(PictureScaling, ScalingUpBlendsNeighboursSmoothly) {
  const Picture24 picture(2, 1, {0x000000, 0xFFFFFF});
  EXPECT_EQ(scaleSmoothly(picture.rows(), 4, 1),
            (std::vector<std::uint32_t>{0x000000, 0x404040, 0xBFBFBF, 0xFFFFFF}));
  const Picture24 column(1, 2, {0xFF0000, 0x0000FF});  // red above blue
  EXPECT_EQ(scaleSmoothly(column.rows(), 1, 4),
            (std::vector<std::uint32_t>{0xFF0000, 0xBF0040, 0x4000BF, 0x0000FF}));
}

TEST(PictureScaling, AnEvenColourStaysEvenAt150Percent) {
  const Picture24 grey(5, 3, std::vector<std::uint32_t>(15, 0xB3B3B3));
  const std::vector<std::uint32_t> scaled = scaleSmoothly(grey.rows(), 8, 5);  // 7.5 x 4.5, rounded up
  ASSERT_EQ(scaled.size(), 40u);
  for (std::uint32_t pixel : scaled) EXPECT_EQ(pixel, 0xB3B3B3u);
}

// 32-bit pixels, top-down rows: the fourth byte is no colour.
TEST(PictureScaling, ThirtyTwoBitTopDownRowsAreReadAsSuch) {
  const std::uint8_t bytes[] = {0x30, 0x20, 0x10, 0xFF, 0x60, 0x50, 0x40, 0xFF,   // top: 0x102030, 0x405060
                                0x90, 0x80, 0x70, 0x00, 0xC0, 0xB0, 0xA0, 0x00};  // bottom
  EXPECT_EQ(scaleSmoothly(PixelRows{bytes, 2, 2, 32, false}, 2, 2),
            (std::vector<std::uint32_t>{0x102030, 0x405060, 0x708090, 0xA0B0C0}));
}

// At 200 % a 32-bit picture takes a way of its own: it gives the pixels the
// filter gives at every other size and depth (here the same picture of 24
// bits), to the last bit, in any order of rows and whatever the fourth bytes.
TEST(PictureScaling, ThirtyTwoBitPicturesDoubledGiveThePixelsOfTheFilter) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  const std::pair<int, int> sizes[] = {{1, 1}, {2, 1}, {1, 3}, {7, 5}, {16, 9}};
  for (const auto& [w, h] : sizes)
    for (const bool bottomUp : {true, false}) {
      std::vector<std::uint32_t> topDown(static_cast<size_t>(w) * h);
      for (std::uint32_t& c : topDown) c = next() >> 8 & 0xFFFFFF;
      const Picture24 expected(w, h, topDown);
      std::vector<std::uint8_t> bytes(static_cast<size_t>(w) * h * 4);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const std::uint32_t c = topDown[static_cast<size_t>(y) * w + x];
          std::uint8_t* p = &bytes[(static_cast<size_t>(bottomUp ? h - 1 - y : y) * w + x) * 4];
          p[0] = c & 0xFF, p[1] = (c >> 8) & 0xFF, p[2] = (c >> 16) & 0xFF, p[3] = next() >> 24 & 0xFF;
        }
      EXPECT_EQ(scaleSmoothly(PixelRows{bytes.data(), w, h, 32, bottomUp}, 2 * w, 2 * h),
                scaleSmoothly(expected.rows(), 2 * w, 2 * h))
          << w << " x " << h << (bottomUp ? " bottom-up" : " top-down");
    }
}

// The memory of an earlier, larger picture takes the new one: every pixel of
// it is written, and no more are left.
TEST(PictureScaling, ThePixelsOfAnEarlierPictureAreAllReplaced) {
  std::vector<std::uint32_t> pixels(100, 0xABCDEF);
  const Picture24 picture(2, 1, {0x000000, 0xFFFFFF});
  qiv::scaleSmoothly(picture.rows(), 4, 1, pixels);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0x000000, 0x404040, 0xBFBFBF, 0xFFFFFF}));
  qiv::scaleSmoothly(PixelRows{}, 4, 1, pixels);
  EXPECT_TRUE(pixels.empty()) << "a failed scaling leaves an old picture";
}

TEST(PictureScaling, NoPictureOrAnUnknownDepthGivesNothing) {
  const Picture24 picture(2, 2, {0, 0, 0, 0});
  EXPECT_TRUE(scaleSmoothly(picture.rows(), 0, 4).empty());
  EXPECT_TRUE(scaleSmoothly(PixelRows{}, 4, 4).empty());
  PixelRows eightBits = picture.rows();
  eightBits.bitsPerPixel = 8;
  EXPECT_TRUE(scaleSmoothly(eightBits, 4, 4).empty());
}

}  // namespace
}  // namespace qiv

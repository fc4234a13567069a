// A control's screens: any number below kMaxScreens, each on its own.
#include <gtest/gtest.h>

#include "platform/control_spec.h"
#include "ui/screen_ids.h"

namespace qiv {
namespace {

TEST(ScreenSetTest, HoldsEachScreenNumberAloneAndTogether) {
  // The numbers around 32 and 64 catch a bit shift that wraps within a word.
  for (int screen : {0, 1, 31, 32, 33, 63, 64, kScreenCount, kMaxScreens - 1}) {
    const ScreenSet one = ScreenSet::of(screen);
    EXPECT_TRUE(one.has(screen)) << screen;
    // For screen 0 this asks for -1, 1, 32, -32 and 64; numbers below zero must answer no too.
    for (int other : {screen - 1, screen + 1, screen + 32, screen - 32, screen + 64})
      EXPECT_FALSE(one.has(other)) << screen << " " << other;
    // The modulo keeps the second screen below kMaxScreens.
    const ScreenSet two = one | ScreenSet::of((screen + 40) % kMaxScreens);
    EXPECT_TRUE(two.has(screen) && two.has((screen + 40) % kMaxScreens)) << screen;
  }
  EXPECT_FALSE(ScreenSet().has(0));
  EXPECT_FALSE(ScreenSet::of(0).has(-1));
  EXPECT_FALSE(ScreenSet::of(kMaxScreens - 1).has(kMaxScreens));
}

}  // namespace
}  // namespace qiv

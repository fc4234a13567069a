// The screens of the main window, by the number each has always had. The
// control table's screen sets and the screen table (app/screen_table.cpp)
// name them; a new screen takes the next number, above ScreenId::SCREEN_END.
#pragma once

#include "platform/control_spec.h"

namespace qiv {

enum class ScreenId {
  SCREEN_START = 0,
  SCREEN_BMI = 1,
  SCREEN_WHR = 2,
  SCREEN_PRODUCT_OVERVIEW = 3,  // reserved: no command selects it
  SCREEN_WEIGHT_REPORTS = 4,
  SCREEN_WHR_REPORTS = 5,
  SCREEN_DAILY_REQUIREMENT = 6,
  SCREEN_NUTRITIONS = 7,
  SCREEN_CALORIE_REPORTS = 8,
  SCREEN_RECIPE_REPORTS = 9,
  SCREEN_BURN_CALORIES = 10,
  SCREEN_BURNED_REPORTS = 11,
  SCREEN_DAILY_BALANCE = 12,
  SCREEN_WEIGHT_CHART = 13,
  SCREEN_CALORIE_CHART = 14,
  SCREEN_PROTEIN_CHART = 15,
  SCREEN_FAT_CHART = 16,
  SCREEN_CARB_CHART = 17,
  SCREEN_BMR = 18,
  SCREEN_ENERGY_BALANCE = 19,
  SCREEN_WEIGHT_EXCHANGERS = 20,
  SCREEN_TRENDS = 21,  // our own: the lifetime histories
  SCREEN_END  // one past the last screen
};

inline constexpr int kScreenCount = static_cast<int>(ScreenId::SCREEN_END);
// The control table's screen sets hold the numbers below kMaxScreens (128);
// raise it there (platform/control_spec.h) for more.
static_assert(kScreenCount <= kMaxScreens, "more screens than a control's ScreenSet holds");

// The screen's number: where the tables by screen keep it.
constexpr int screenNumber(ScreenId screen) { return static_cast<int>(screen); }

}  // namespace qiv

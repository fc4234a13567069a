// Who is logged in, where the data lives, which screen is shown.
#pragma once

#include <string>

namespace qiv {

class DialogHandler;

enum ScreenId {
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
};

inline constexpr int kScreenCount = 21;

inline constexpr std::size_t kWorkingDirMax = 300;
inline constexpr std::size_t kUserNameMax = 99;

struct SessionState {
  std::string workingDir;  // ends with the path separator
  std::string userName;    // empty: nobody is logged in
  std::string today;       // "5.2.2009"
  ScreenId currentScreen = SCREEN_START;
  DialogHandler* currentDialog = nullptr;
};

// workingDir + userName + separator + file.
std::string UserFilePath(const SessionState& session, const std::string& file);

// workingDir + userName: the user's directory.
std::string userDirectory(const SessionState& session, const std::string& userName);

}  // namespace qiv

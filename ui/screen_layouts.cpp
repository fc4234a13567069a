/*
 * Keeps one layout row per screen and paints the frame from it. paintScreenFrame gets its row
 * through screenLayout and draws the background first, since the bitmap would cover any header or
 * title drawn before it. Showing and hiding controls are separate passes over the control table
 * that do not use the layout rows.
 */
#include "ui/screen_layouts.h"

#include <algorithm>

#include "platform/controls.h"
#include "ui/backgrounds.h"
#include "ui/control_table.h"
#include "ui/header.h"

namespace qiv {

namespace {

// Rows must stand in ScreenId order, because screenLayout indexes by the screen's number and does
// not compare the id inside the row. A row put in the wrong place would give its layout to another
// screen.
const ScreenLayout kScreenLayouts[kScreenCount] = {
    {SCREEN_START, background::TLO, 0, 20, nullptr, 0, 0},
    {SCREEN_BMI, background::BMI2, 0, 20, "BMI", 10, 30},
    {SCREEN_WHR, background::WHR, 0, 20, "WHR coefficient", 10, 30},
    {SCREEN_PRODUCT_OVERVIEW, nullptr, 0, 20, nullptr, 0, 0},
    {SCREEN_WEIGHT_REPORTS, background::BCG, 0, 20, "Reports overview - WEIGHT", 10, 30},
    {SCREEN_WHR_REPORTS, background::BCG, 0, 20, "Reports overview - WHR", 10, 30},
    {SCREEN_DAILY_REQUIREMENT, background::ZAAP, 0, 20, "Daily request", 10, 30},
    {SCREEN_NUTRITIONS, background::POS, 0, 20, "build, count or check food", 10, 30},
    {SCREEN_CALORIE_REPORTS, background::BCG, 0, 20, "Reports overview - CALORIE", 10, 30},
    {SCREEN_RECIPE_REPORTS, background::BCG, 0, 20, "Reports overview - RECIPES", 10, 30},
    {SCREEN_BURN_CALORIES, background::SPAL, 0, 27, "burned calories counting", 10, 30},
    {SCREEN_BURNED_REPORTS, background::BCG, 20, 20, "Reports overview - BURNED CALORIES", 10, 30},
    {SCREEN_DAILY_BALANCE, background::BILANS, 0, 20, "Daily balance", 10, 23},
    {SCREEN_WEIGHT_CHART, background::BCG, 0, 20, "WEIGHT CHART - last 20 entries", 10, 30},
    {SCREEN_CALORIE_CHART, background::BCG, 0, 20, "CALORIE CHART - last 20 entries", 10, 30},
    {SCREEN_PROTEIN_CHART, background::BCG, 0, 20, "PROTEINS CHART - last 20 entries", 10, 30},
    {SCREEN_FAT_CHART, background::BCG, 0, 20, "FAT CHART - last 20 entries", 10, 30},
    {SCREEN_CARB_CHART, background::BCG, 0, 20, "CARBOHYDRATES CHART - last 20 entries", 10, 30},
    {SCREEN_BMR, background::SPAL, 0, 27, "BMR index", 10, 30},
    {SCREEN_ENERGY_BALANCE, background::SPAL, 0, 27, "Energy balance", 10, 30},
    {SCREEN_WEIGHT_EXCHANGERS, background::POS, 0, 20, "WEIGHT EXCHANGERS", 10, 30},
    {SCREEN_TRENDS, background::BCG, 0, 20, "TRENDS - every day kept", 10, 30},
};

}  // namespace

const ScreenLayout& screenLayout(ScreenId screen) {
  // A number outside 0 to 21 gets the start screen's row, so the index stays within the table.
  return kScreenLayouts[screen >= 0 && screen < kScreenCount ? screen : SCREEN_START];
}

std::vector<std::string> backgroundNames() {
  std::vector<std::string> names;
  // Rows without a bitmap are skipped. The search compares the text of the names, not pointers, so
  // the background shared by the chart screens is listed once, at its first use.
  for (const ScreenLayout& layout : kScreenLayouts)
    if (layout.background && std::find(names.begin(), names.end(), layout.background) == names.end())
      names.push_back(layout.background);
  return names;
}

void paintScreenFrame(Canvas& canvas, const SessionState& session, ScreenId screen) {
  const ScreenLayout& layout = screenLayout(screen);
  // Without a background the header and title are left out too, as on SCREEN_PRODUCT_OVERVIEW.
  if (!layout.background) return;
  canvas.blitBitmap(layout.background, 0, layout.backgroundY);
  drawCommonHeader(canvas, session, screen);
  if (layout.title) canvas.text(layout.titleX, layout.titleY, layout.title, kTitleFont);
}

// Only turns controls on: those of the screen shown before stay visible unless hideAllControls has
// run first.
void showScreenControls(Controls& controls, ScreenId screen) {
  for (int i = 0; i < kControlCount; ++i)
    if (shownOn(kControlTable[i], screen)) controls.show(kControlTable[i].id, true);
}

void hideAllControls(Controls& controls) {
  for (int i = 0; i < kControlCount; ++i) controls.show(kControlTable[i].id, false);
}

}  // namespace qiv

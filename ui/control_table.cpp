#include "ui/control_table.h"

#include <iterator>

#include "ui/resource_ids.h"
#include "ui/screen_ids.h"

namespace qiv {

namespace {

constexpr ScreenSet S(ScreenId screen) { return ScreenSet::of(screen); }

// The report text and its buttons.
constexpr ScreenSet kReportViewerScreens = S(SCREEN_WEIGHT_REPORTS) | S(SCREEN_WHR_REPORTS) |
                                               S(SCREEN_CALORIE_REPORTS) | S(SCREEN_RECIPE_REPORTS) |
                                               S(SCREEN_BURNED_REPORTS);

}  // namespace

// Ascending ids: the order of creation.
const ControlSpec kControlTable[] = {
    {IDC_BODY_WEIGHT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 170, 90, 60, 23, S(SCREEN_BMI) | S(SCREEN_BMR)},
    {IDC_COUNT_BMI, ControlClass::Button, "Count BMI", 0, style::kExClientEdge, 100, 180, 100, 35, S(SCREEN_BMI)},
    {IDC_SAVE_BMI_REPORT, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 100, 220, 100, 35, S(SCREEN_BMI)},
    {IDC_WAIST, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 200, 90, 50, 23, S(SCREEN_WHR)},
    {IDC_HIP, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 200, 120, 50, 23, S(SCREEN_WHR)},
    {IDC_COUNT_WHR, ControlClass::Button, "Count WHR", 0, style::kExClientEdge, 100, 220, 100, 35, S(SCREEN_WHR)},
    {IDC_SAVE_WHR_REPORT, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 100, 260, 100, 35, S(SCREEN_WHR)},
    {IDC_REPORT_TEXT, ControlClass::Edit, nullptr, style::kBorder | style::kEditMultiline | style::kEditAutoVScroll | style::kEditNoHideSel, style::kExClientEdge, 5, 85, 780, 430, kReportViewerScreens},
    {IDC_KCAL_REQUIREMENT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 355, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_PROTEIN_REQUIREMENT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 390, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_FAT_REQUIREMENT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 425, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_CARB_REQUIREMENT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 170, 460, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_MAIN_CATEGORY, ControlClass::ComboBox, nullptr, style::kComboDropDownList | style::kComboSort, style::kExClientEdge, 25, 100, 280, 450, S(SCREEN_NUTRITIONS)},
    {IDC_SUBCATEGORY, ControlClass::ComboBox, nullptr, style::kComboDropDownList | style::kComboSort, style::kExClientEdge, 25, 170, 280, 450, S(SCREEN_NUTRITIONS)},
    {IDC_PRODUCTS, ControlClass::ListBox, nullptr, style::kVScroll | style::kListNotify | style::kListSort, style::kExClientEdge, 330, 100, 330, 140, S(SCREEN_NUTRITIONS)},
    {IDC_ADD_TO_LIST, ControlClass::Button, "Add", 0, style::kExClientEdge, 570, 264, 65, 35, S(SCREEN_NUTRITIONS)},
    {IDC_PORTION_WEIGHT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 25, 270, 50, 23, S(SCREEN_NUTRITIONS)},
    {IDC_PORTION_KCAL, ControlClass::Static, nullptr, 0, style::kExClientEdge, 125, 270, 50, 23, S(SCREEN_NUTRITIONS)},
    {IDC_PORTION_PROTEIN, ControlClass::Static, nullptr, 0, style::kExClientEdge, 225, 270, 50, 23, S(SCREEN_NUTRITIONS)},
    {IDC_PORTION_FAT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 325, 270, 50, 23, S(SCREEN_NUTRITIONS)},
    {IDC_PORTION_CARB, ControlClass::Static, nullptr, 0, style::kExClientEdge, 425, 270, 50, 23, S(SCREEN_NUTRITIONS)},
    {IDC_PRODUCT_FRAME, ControlClass::Button, nullptr, style::kButtonGroupBox, 0, 10, 58, 665, 250, S(SCREEN_NUTRITIONS)},
    {IDC_YOUR_LIST, ControlClass::ListBox, nullptr, style::kVScroll | style::kListNotify | style::kListSort, style::kExClientEdge, 25, 345, 330, 155, S(SCREEN_NUTRITIONS)},
    {IDC_TOTALS_FRAME, ControlClass::Button, nullptr, style::kButtonGroupBox, 0, 380, 320, 350, 200, S(SCREEN_NUTRITIONS)},
    {IDC_REMOVE_FROM_LIST, ControlClass::Button, "Remove", 0, style::kExClientEdge, 25, 500, 100, 35, S(SCREEN_NUTRITIONS)},
    {IDC_TOTAL_WEIGHT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 340, 75, 23, S(SCREEN_NUTRITIONS)},
    {IDC_TOTAL_KCAL, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 370, 75, 23, S(SCREEN_NUTRITIONS)},
    {IDC_TOTAL_PROTEIN, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 400, 75, 23, S(SCREEN_NUTRITIONS)},
    {IDC_TOTAL_FAT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 430, 75, 23, S(SCREEN_NUTRITIONS)},
    {IDC_TOTAL_CARB, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 460, 75, 23, S(SCREEN_NUTRITIONS)},
    {IDC_RATIO_PROTEIN, ControlClass::Static, nullptr, 0, style::kExClientEdge, 500, 490, 33, 23, S(SCREEN_NUTRITIONS)},
    {IDC_RATIO_FAT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 550, 490, 33, 23, S(SCREEN_NUTRITIONS)},
    {IDC_RATIO_CARB, ControlClass::Static, nullptr, 0, style::kExClientEdge, 600, 490, 33, 23, S(SCREEN_NUTRITIONS)},
    {IDC_SAVE_CALORIE_REPORT, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 680, 80, 110, 35, S(SCREEN_NUTRITIONS)},
    {IDC_CLEAR_LIST, ControlClass::Button, "Clear list", 0, style::kExClientEdge, 245, 500, 110, 35, S(SCREEN_NUTRITIONS)},
    {IDC_SAVE_RECIPE, ControlClass::Button, "Save food", 0, style::kExClientEdge, 680, 130, 110, 35, S(SCREEN_NUTRITIONS)},
    {IDC_FIND, ControlClass::Button, "Find", 0, style::kExClientEdge, 680, 264, 110, 35, S(SCREEN_NUTRITIONS)},
    {IDC_CLEAR_REPORT, ControlClass::Button, "Clear raport", 0, style::kExClientEdge, 580, 23, 115, 29, kReportViewerScreens},
    {IDC_SAVE_REPORT_CHANGES, ControlClass::Button, "Save changes", 0, style::kExClientEdge, 450, 23, 110, 29, kReportViewerScreens},
    {IDC_SCROLL_LINE_DOWN, ControlClass::Button, "V", 0, style::kExClientEdge, 750, 520, 30, 23, kReportViewerScreens},
    {IDC_SCROLL_LINE_UP, ControlClass::Button, "^", 0, style::kExClientEdge, 750, 57, 30, 23, kReportViewerScreens},
    {IDC_SCROLL_PAGE_DOWN, ControlClass::Button, "VV", 0, style::kExClientEdge, 710, 520, 30, 23, kReportViewerScreens},
    {IDC_SCROLL_PAGE_UP, ControlClass::Button, "^^", 0, style::kExClientEdge, 710, 57, 30, 23, kReportViewerScreens},
    {IDC_SCROLL_FAR_DOWN, ControlClass::Button, "VVV", 0, style::kExClientEdge, 650, 520, 45, 23, kReportViewerScreens},
    {IDC_SCROLL_FAR_UP, ControlClass::Button, "^^^", 0, style::kExClientEdge, 650, 57, 45, 23, kReportViewerScreens},
    {IDC_ACTIVITIES, ControlClass::ListBox, nullptr, style::kVScroll | style::kListNotify | style::kListSort, style::kExClientEdge, 25, 100, 330, 350, S(SCREEN_BURN_CALORIES)},
    {IDC_MINUTES, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 380, 100, 50, 23, S(SCREEN_BURN_CALORIES)},
    {IDC_COUNT_BURNED, ControlClass::Button, "Count", 0, style::kExClientEdge, 460, 95, 100, 35, S(SCREEN_BURN_CALORIES)},
    {IDC_SAVE_BURNED_REPORT, ControlClass::Button, "Save raport", 0, style::kExClientEdge, 380, 180, 100, 35, S(SCREEN_BURN_CALORIES)},
    {IDC_BURNED_KCAL, ControlClass::Static, nullptr, 0, style::kExClientEdge, 235, 470, 73, 23, S(SCREEN_BURN_CALORIES)},
    {IDC_BURNED_FAT, ControlClass::Static, nullptr, 0, style::kExClientEdge, 235, 510, 73, 23, S(SCREEN_BURN_CALORIES)},
    {IDC_CLEAR_BALANCE, ControlClass::Button, "Clear", 0, style::kExClientEdge, 705, 23, 80, 25, S(SCREEN_DAILY_BALANCE)},
    {IDC_KCAL_LOW_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 355, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_KCAL_HIGH_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 355, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_PROTEIN_LOW_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 390, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_PROTEIN_HIGH_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 390, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_FAT_LOW_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 425, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_FAT_HIGH_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 425, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_CARB_LOW_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 500, 460, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_CARB_HIGH_LIMIT, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 630, 460, 100, 23, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_ACTIVATE_LIMITS, ControlClass::Button, "Activate", 0, style::kExClientEdge, 540, 255, 140, 30, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_CLEAR_LIMITS, ControlClass::Button, "Clear", 0, style::kExClientEdge, 540, 290, 140, 30, S(SCREEN_DAILY_REQUIREMENT)},
    {IDC_COUNT_BMR, ControlClass::Button, "Count BMR", 0, style::kExClientEdge, 100, 180, 100, 35, S(SCREEN_BMR)},
    {IDC_ADD_BURNED, ControlClass::Button, "ADD", 0, style::kExClientEdge, 320, 465, 150, 23, S(SCREEN_BURN_CALORIES)},
    {IDC_CLEAR_BURNED, ControlClass::Button, "CLEAR", 0, style::kExClientEdge, 320, 515, 150, 23, S(SCREEN_BURN_CALORIES)},
    // Wide enough for the 15 digits of the day's total.
    {IDC_BURNED_TODAY, ControlClass::Static, nullptr, 0, style::kExClientEdge, 600, 490, 125, 23, S(SCREEN_BURN_CALORIES)},
    {IDC_BMR_KCAL, ControlClass::Edit, nullptr, 0, style::kExClientEdge, 200, 150, 50, 23, S(SCREEN_ENERGY_BALANCE)},
    {IDC_COUNT_ENERGY_BALANCE, ControlClass::Button, "COUNT ENERGY BALANCE / REFRESH", 0, style::kExClientEdge, 299, 150, 310, 25, S(SCREEN_ENERGY_BALANCE)},
    {IDC_CARB_EXCHANGES, ControlClass::Static, nullptr, 0, style::kExClientEdge, 640, 360, 50, 23, S(SCREEN_NUTRITIONS)},
    {IDC_PROTEIN_FAT_EXCHANGES, ControlClass::Static, nullptr, 0, style::kExClientEdge, 640, 420, 50, 23, S(SCREEN_NUTRITIONS)},
    {IDC_TRENDS_30_DAYS, ControlClass::Button, "30 days", 0, style::kExClientEdge, 470, 25, 75, 25, S(SCREEN_TRENDS)},
    {IDC_TRENDS_90_DAYS, ControlClass::Button, "90 days", 0, style::kExClientEdge, 550, 25, 75, 25, S(SCREEN_TRENDS)},
    {IDC_TRENDS_YEAR, ControlClass::Button, "1 year", 0, style::kExClientEdge, 630, 25, 75, 25, S(SCREEN_TRENDS)},
    {IDC_TRENDS_ALL, ControlClass::Button, "All", 0, style::kExClientEdge, 710, 25, 75, 25, S(SCREEN_TRENDS)},
};

const int kControlCount = static_cast<int>(std::size(kControlTable));

const ControlSpec* findControl(int id) {
  for (const ControlSpec& control : kControlTable)
    if (control.id == id) return &control;
  return nullptr;
}

}  // namespace qiv

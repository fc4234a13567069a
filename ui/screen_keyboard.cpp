/*
 * Answers keyboard questions from two constant tables, one holding the Tab order by screen and the
 * other the main button. tabOrder reads the first, and nextInTabOrder and firstFocus work on the
 * copy it returns. enterButton instead checks the focused control against the control table, then
 * reads the second. Nothing here keeps state or moves the focus: callers get control ids back,
 * with 0 for none.
 */
#include "ui/screen_keyboard.h"

#include <algorithm>

#include "ui/control_table.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

// The Tab order of each screen, declared in the order of its work. A screen
// missing here has no control the keyboard reaches.
struct ScreenTabOrder {
  ScreenId screen;
  std::vector<int> order;
};

// The report viewer: the text, what is done with it, then its scroll buttons.
const std::vector<int> kReportViewerOrder = {
    IDC_REPORT_TEXT,    IDC_SAVE_REPORT_CHANGES, IDC_CLEAR_REPORT,     IDC_SCROLL_LINE_UP,  IDC_SCROLL_PAGE_UP,
    IDC_SCROLL_FAR_UP,  IDC_SCROLL_LINE_DOWN,    IDC_SCROLL_PAGE_DOWN, IDC_SCROLL_FAR_DOWN,
};

// Every id listed needs a row in the control table, because firstFocus dereferences what
// findControl returns. kReportViewerOrder must stay defined above this table, which copies it
// during initialisation.
const ScreenTabOrder kTabOrders[] = {
    {ScreenId::SCREEN_BMI, {IDC_BODY_WEIGHT, IDC_COUNT_BMI, IDC_SAVE_BMI_REPORT}},
    {ScreenId::SCREEN_WHR, {IDC_WAIST, IDC_HIP, IDC_COUNT_WHR, IDC_SAVE_WHR_REPORT}},
    {ScreenId::SCREEN_WEIGHT_REPORTS, kReportViewerOrder},
    {ScreenId::SCREEN_WHR_REPORTS, kReportViewerOrder},
    {ScreenId::SCREEN_DAILY_REQUIREMENT,
     {IDC_KCAL_LOW_LIMIT, IDC_KCAL_HIGH_LIMIT, IDC_PROTEIN_LOW_LIMIT, IDC_PROTEIN_HIGH_LIMIT, IDC_FAT_LOW_LIMIT,
      IDC_FAT_HIGH_LIMIT, IDC_CARB_LOW_LIMIT, IDC_CARB_HIGH_LIMIT, IDC_ACTIVATE_LIMITS, IDC_CLEAR_LIMITS}},
    {ScreenId::SCREEN_NUTRITIONS,
     {IDC_MAIN_CATEGORY, IDC_SUBCATEGORY, IDC_PRODUCTS, IDC_PORTION_WEIGHT, IDC_ADD_TO_LIST, IDC_YOUR_LIST,
      IDC_REMOVE_FROM_LIST, IDC_CLEAR_LIST, IDC_SAVE_CALORIE_REPORT, IDC_SAVE_RECIPE, IDC_FIND}},
    {ScreenId::SCREEN_CALORIE_REPORTS, kReportViewerOrder},
    {ScreenId::SCREEN_RECIPE_REPORTS, kReportViewerOrder},
    {ScreenId::SCREEN_BURN_CALORIES,
     {IDC_ACTIVITIES, IDC_MINUTES, IDC_COUNT_BURNED, IDC_SAVE_BURNED_REPORT, IDC_ADD_BURNED, IDC_CLEAR_BURNED}},
    {ScreenId::SCREEN_BURNED_REPORTS, kReportViewerOrder},
    {ScreenId::SCREEN_DAILY_BALANCE, {IDC_CLEAR_BALANCE}},
    {ScreenId::SCREEN_BMR, {IDC_BODY_WEIGHT, IDC_COUNT_BMR}},
    {ScreenId::SCREEN_ENERGY_BALANCE, {IDC_BMR_KCAL, IDC_COUNT_ENERGY_BALANCE}},
    {ScreenId::SCREEN_TRENDS, {IDC_TRENDS_30_DAYS, IDC_TRENDS_90_DAYS, IDC_TRENDS_YEAR, IDC_TRENDS_ALL}},
};

// The button Enter presses from the screen's single-line edits.
struct EnterButton {
  ScreenId screen;
  int button;
};

const EnterButton kEnterButtons[] = {
    {ScreenId::SCREEN_BMI, IDC_COUNT_BMI},
    {ScreenId::SCREEN_WHR, IDC_COUNT_WHR},
    {ScreenId::SCREEN_DAILY_REQUIREMENT, IDC_ACTIVATE_LIMITS},
    {ScreenId::SCREEN_NUTRITIONS, IDC_ADD_TO_LIST},
    {ScreenId::SCREEN_BURN_CALORIES, IDC_COUNT_BURNED},
    {ScreenId::SCREEN_BMR, IDC_COUNT_BMR},
    {ScreenId::SCREEN_ENERGY_BALANCE, IDC_COUNT_ENERGY_BALANCE},
};

// The row of the screen's control, or nullptr when it is not in the screen's Tab order.
const ControlSpec* tabStopOn(ScreenId screen, int id) {
  const ControlSpec* control = findControl(id);
  // The screen is checked too, so a control that belongs to another screen counts as no tab stop
  // here.
  return control && shownOn(*control, screen) && isTabStop(*control) ? control : nullptr;
}

}  // namespace

std::vector<int> tabOrder(ScreenId screen) {
  for (const ScreenTabOrder& row : kTabOrders)
    if (row.screen == screen) return row.order;
  return {};
}

int nextInTabOrder(ScreenId screen, int from, bool backwards) {
  std::vector<int> order = tabOrder(screen);
  if (order.empty()) return 0;
  if (backwards) std::reverse(order.begin(), order.end());
  const auto at = std::find(order.begin(), order.end(), from);
  // The end is tested first, since at + 1 must not be formed from it. On SCREEN_BMI backwards the
  // order is Save, Count, weight: from Count the result is weight, and from weight or 0 it is
  // Save.
  return at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1);
}

int firstFocus(ScreenId screen) {
  for (int id : tabOrder(screen))
    if (!isPushButton(*findControl(id))) return id;
  // Reached when the order is empty or holds only push buttons.
  return 0;
}

int enterButton(ScreenId screen, int focused) {
  const ControlSpec* control = tabStopOn(screen, focused);
  if (!control) return 0;
  // Tested before the main button is looked up, so a focused Save button presses itself, not
  // Count.
  if (isPushButton(*control)) return focused;
  if (!isSingleLineEdit(*control)) return 0;
  for (const EnterButton& entry : kEnterButtons)
    if (entry.screen == screen) return entry.button;
  // A single-line edit on a screen without a row in kEnterButtons leaves Enter to the control.
  return 0;
}

}  // namespace qiv

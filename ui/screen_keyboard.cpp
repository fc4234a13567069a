/*
 * Works out keyboard movement from the control table on each call and keeps no state between
 * calls. tabOrder picks and sorts the screen's tab stops; nextInTabOrder and firstFocus walk its
 * result, while enterButton checks the focused control itself and then looks in a small table of
 * main buttons. A result of 0 means there is no control to go to or press.
 */
#include "ui/screen_keyboard.h"

#include <algorithm>

#include "ui/control_table.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

// The closed box of a combo box: as tall as an edit.
constexpr int kComboBoxHeight = 23;

// The button Enter presses from the screen's single-line edits.
struct EnterButton {
  ScreenId screen;
  int button;
};

const EnterButton kEnterButtons[] = {
    {SCREEN_BMI, IDC_COUNT_BMI},
    {SCREEN_WHR, IDC_COUNT_WHR},
    {SCREEN_DAILY_REQUIREMENT, IDC_ACTIVATE_LIMITS},
    {SCREEN_NUTRITIONS, IDC_ADD_TO_LIST},
    {SCREEN_BURN_CALORIES, IDC_COUNT_BURNED},
    {SCREEN_BMR, IDC_COUNT_BMR},
    {SCREEN_ENERGY_BALANCE, IDC_COUNT_ENERGY_BALANCE},
};

// A combo box 200 high counts as 23, one 20 high keeps its 20.
int rowHeight(const ControlSpec& control) {
  return control.kind == ControlClass::ComboBox ? std::min(control.height, kComboBoxHeight) : control.height;
}

// The row of the screen's control, or nullptr when it is not in the screen's Tab order.
const ControlSpec* tabStopOn(ScreenId screen, int id) {
  const ControlSpec* control = findControl(id);
  return control && shownOn(*control, screen) && isTabStop(*control) ? control : nullptr;
}

}  // namespace

std::vector<int> tabOrder(ScreenId screen) {
  std::vector<const ControlSpec*> stops;
  for (int i = 0; i < kControlCount; ++i)
    if (shownOn(kControlTable[i], screen) && isTabStop(kControlTable[i])) stops.push_back(&kControlTable[i]);
  // Sorting by top makes each row one unbroken run, which the loop below needs to cut rows off the
  // front.
  std::sort(stops.begin(), stops.end(), [](const ControlSpec* a, const ControlSpec* b) {
    return a->y != b->y ? a->y < b->y : a->x < b->x;
  });
  // Each row, top first, then left to right.
  for (auto row = stops.begin(); row != stops.end();) {
    // The row's first control alone sets the bottom: with top 100 and height 23 it is 123, so a
    // control at 122 joins the row and one at 123 starts the next.
    const int bottom = (*row)->y + rowHeight(**row);
    const auto end = std::find_if(row, stops.end(), [&](const ControlSpec* c) { return c->y >= bottom; });
    std::stable_sort(row, end, [](const ControlSpec* a, const ControlSpec* b) { return a->x < b->x; });
    row = end;
  }
  std::vector<int> ids;
  for (const ControlSpec* control : stops) ids.push_back(control->id);
  return ids;
}

int nextInTabOrder(ScreenId screen, int from, bool backwards) {
  std::vector<int> order = tabOrder(screen);
  if (order.empty()) return 0;
  // Reversed, the same forward step serves both ways: with 101, 102, 103, going backwards from 101
  // finds it last and wraps to 103.
  if (backwards) std::reverse(order.begin(), order.end());
  const auto at = std::find(order.begin(), order.end(), from);
  return at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1);
}

int firstFocus(ScreenId screen) {
  for (int id : tabOrder(screen))
    if (!isPushButton(*findControl(id))) return id;
  return 0;
}

int enterButton(ScreenId screen, int focused) {
  const ControlSpec* control = tabStopOn(screen, focused);
  if (!control) return 0;
  if (isPushButton(*control)) return focused;
  if (!isSingleLineEdit(*control)) return 0;
  for (const EnterButton& entry : kEnterButtons)
    if (entry.screen == screen) return entry.button;
  return 0;
}

}  // namespace qiv

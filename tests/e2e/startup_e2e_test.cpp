// The start: the main window's controls are made after its first paint, and
// once the program is ready every one of them stands where making them all at
// once would have put it, in the order of the control table (ascending ids).
#include <gtest/gtest.h>

#include <vector>

#include "qiv_driver.h"

namespace {

constexpr int kControlsOfTheTable = 70;  // at least: the main window's controls

// The ids of the main window's children, topmost first.
std::vector<int> childIdsInZOrder(HWND window) {
  std::vector<int> ids;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    ids.push_back(GetDlgCtrlID(child));
  return ids;
}

TEST(Startup, OnceReadyEveryControlOfTheTableStandsInTheTablesOrder) {
  e2e::Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  // The controls come with a message posted after the first paint.
  std::vector<int> ids;
  const double end = e2e::nowMs() + e2e::kTimeoutMs;
  while ((ids = childIdsInZOrder(window)).size() < kControlsOfTheTable && e2e::nowMs() < end) Sleep(5);
  qiv.sync();
  ids = childIdsInZOrder(window);
  ASSERT_GE(static_cast<int>(ids.size()), kControlsOfTheTable);
  for (size_t i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1], ids[i]) << "at child " << i;
  EXPECT_TRUE(e2e::visibleControlIds(window).empty()) << "the start screen shows no control";
}

}  // namespace

// The trends screen in the running program, drawn from lifetime histories
// written into the user's directory: its buttons, the charts of 90 days and of
// every day, and the text in place of a range without records.
//
// With QIV_SCREENSHOTS set to a folder, the screen is saved there with 90 days
// (screenshot-trends.bmp) and with every day (screenshot-trends-all.bmp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qiv_driver.h"
#include "trends_weight_chart.h"

namespace {

using e2e::Qiv;
using namespace e2e::trends;

constexpr int kTrends = 1040;
constexpr int k30Days = 1041, k90Days = 1042, kYear = 1043, kAll = 1044;

// The date `daysAgo` days before today, as the program writes it: 5.2.2009.
std::string dateText(int daysAgo) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const SYSTEMTIME day = e2e::daysAfter(now, -daysAgo);
  return std::to_string(day.wDay) + "." + std::to_string(day.wMonth) + "." + std::to_string(day.wYear);
}

// Fourteen months of a woman of 170 cm losing weight: weighed most mornings,
// eating every day, training three days a week, and a fortnight away with
// nothing recorded.
Qiv::Files fourteenMonths() {
  std::string weights, eaten, burned;
  for (int n = 425; n >= 0; --n) {
    if (n >= 150 && n < 164) continue;  // away
    const double weight = 84.6 - 6.2 * (425 - n) / 425.0 + 0.6 * std::sin(n * 1.7) + 0.3 * std::sin(n * 0.31);
    if (n % 7 != 3 && n % 11 != 5)
      weights += dateText(n) + ";" + tenths(weight) + ";" + tenths(weight / (1.7 * 1.7)) + ";\r\n";
    const int kcal = 2250 + static_cast<int>(380 * std::sin(n * 2.3) + 150 * std::sin(n * 0.13));
    eaten += dateText(n) + ";" + std::to_string(kcal) + ".;85.;70.;290.;\r\n";
    if (n % 7 == 1 || n % 7 == 3 || n % 7 == 5)
      burned += dateText(n) + ";" + std::to_string(250 + (n * 37) % 300) + ".;\r\n";
  }
  return {{L"users.ASC", "ewa"},
          {L"ewa\\info.ASC", "30\r\n170\r\nwomen\r\nmedium\r\nnone"},
          {L"ewa\\wykwag_all.txt", weights},
          {L"ewa\\wykoda_all.txt", eaten},
          {L"ewa\\erg_all.txt", burned}};
}

void openTrends(Qiv& qiv) {
  e2e::logInFirstUser(qiv);
  qiv.command(kTrends);
  EXPECT_EQ(e2e::visibleControlIds(qiv.window()), (std::vector<int>{k30Days, k90Days, kYear, kAll}));
}

int weighingPixels(const e2e::Pixels& p) {
  int count = 0;
  for (COLORREF c : p.colours) count += c == kWeighing;
  return count;
}

TEST(Trends, NinetyDaysThenEveryDayOfFourteenMonths) {
  Qiv qiv(fourteenMonths());
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  openTrends(qiv);
  e2e::Pixels ninety;
  ASSERT_TRUE(e2e::waitForPixels(window, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, [&](const e2e::Pixels& p) {
    ninety = p;
    return weighingPixels(p) > 300;
  })) << "no weighings drawn in the weight chart";
  e2e::screenshot(window, "screenshot-trends");

  e2e::clickButton(window, kAll);
  ASSERT_TRUE(e2e::waitForPixels(window, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, [&](const e2e::Pixels& p) {
    return p.colours != ninety.colours && weighingPixels(p) > 300;
  })) << "\"All\" draws the same as 90 days";
  Sleep(300);  // the screen catches up with the program's drawing
  e2e::screenshot(window, "screenshot-trends-all");
}

// Records of last year only: 30 days show no chart, a year does.
TEST(Trends, ARangeWithoutRecordsHasNoChartsTillALongerRangeIsChosen) {
  Qiv::Files files = {{L"users.ASC", "ewa"},
                      {L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"},
                      {L"ewa\\wykwag_all.txt", dateText(200) + ";70.5;25.89;\r\n" + dateText(190) + ";70.1;25.74;\r\n"}};
  Qiv qiv(files);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  openTrends(qiv);
  e2e::clickButton(window, k30Days);
  const auto frameLine = [](const e2e::Pixels& p) { return p.count(kFrameTop, RGB(0, 0, 0)); };
  EXPECT_TRUE(e2e::waitForPixels(window, kFrameLeft, kFrameTop, kFrameWidth, 1,
                                 [&](const e2e::Pixels& p) { return frameLine(p) == 0; }))
      << "a chart's frame on a range without records";
  EXPECT_TRUE(qiv.dialogs().empty()) << "a message box";
  e2e::clickButton(window, kYear);
  EXPECT_TRUE(e2e::waitForPixels(window, kFrameLeft, kFrameTop, kFrameWidth, 1,
                                 [&](const e2e::Pixels& p) { return frameLine(p) >= kFrameWidth - 2; }))
      << "no weight chart for the records of the year";
}

}  // namespace

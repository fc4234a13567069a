// Burned calories, the energy balance and the weight exchangers in the running
// program: counting an activity chosen in the real list, the report of its
// dialog, the day's total in erg.txt, the balance on screen 19, and the table
// of portions while nobody is logged in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kLoginList = 700;
// The first row is the burned calories screen that command 238 opens. These ids are looked up in
// the main window, unlike the 74x ids below, which belong to the separate report dialog.
constexpr int kActivities = 159, kMinutes = 160, kCount = 161, kSave = 162, kKcal = 163, kFat = 164, kAdd = 177,
              kClear = 179, kTotal = 180;
constexpr int kBmr = 181, kCountBalance = 182;
constexpr int kReportActivity = 741, kReportMinutes = 742, kReportKcal = 743, kReportFat = 744,
              kReportOther = 745;

const std::wstring kTitle = L"QIV calorie counter";
// One user with a filled-in profile, so index 0 of the login list is ann and the login ends
// without a message box. Tests that need more files copy this list and append to it.
const Qiv::Files kAnn = {{L"users.ASC", "ann"}, {L"ann\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}};
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Today's date text as the program writes it: 5.2.2009.
std::string today() {
  // Local time, with no zero padding of day or month. The expected file contents and the seeded
  // entries are both built from it, so they carry the day on which the test runs.
  SYSTEMTIME now;
  GetLocalTime(&now);
  return std::to_string(now.wDay) + "." + std::to_string(now.wMonth) + "." + std::to_string(now.wYear);
}

// Returns void because ASSERT_* leaves the function with a plain return. Such a failure ends only
// this helper, and the calling test goes on.
void logIn(Qiv& qiv) {
  qiv.command(200);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kLoginList, 0);
  e2e::pressDialogButton(login, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login of a complete profile";
}

// Chooses the activity in the list of activities as a click would.
void chooseActivity(HWND window, const std::wstring& name) {
  // The index is looked up by exact text, so the tests don't depend on the order of the
  // activities.
  const std::vector<std::wstring> items = e2e::listItems(window, kActivities);
  const auto found = std::find(items.begin(), items.end(), name);
  ASSERT_NE(found, items.end()) << "no such activity";
  e2e::selectListItem(window, kActivities, static_cast<int>(found - items.begin()));
}

std::wstring chosenActivity(HWND window) {
  // A negative index means that nothing is selected. It becomes an empty string here, before it
  // could be used as a subscript.
  const int index = e2e::listSelection(window, kActivities);
  return index < 0 ? L"" : e2e::listItems(window, kActivities)[index];
}

// A white arrow's shaft at x, above the axis at y = axisY.
bool waitForArrow(HWND window, int x, int axisY) {
  // Looks at one column of 30 pixels that ends short of the axis: for axisY = 300 these are rows
  // 267 to 296. One pixel of another colour is enough to reject it.
  return e2e::waitForPixels(window, x, axisY - 33, 1, 30, [](const e2e::Pixels& p) {
    for (COLORREF c : p.colours)
      if (c != kWhite) return false;
    return true;
  });
}

TEST(BurnedCalories, CountSaveTheReportAndAddTwiceToTheDaysTotal) {
  Qiv qiv(kAnn);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  qiv.command(238);
  ASSERT_EQ(e2e::listItems(window, kActivities).size(), 101u);
  EXPECT_EQ(e2e::controlText(window, kTotal), L"0");

  chooseActivity(window, L"joga");
  // A repaint between the choice and "Count" keeps the choice.
  InvalidateRect(window, nullptr, TRUE);
  qiv.sync();
  EXPECT_EQ(chosenActivity(window), L"joga");
  e2e::typeText(window, kMinutes, L"7");
  e2e::clickButton(window, kCount);
  // Single-precision values printed with nine significant digits: 28.7 is stored as about
  // 28.70000076, hence the trailing 8. The report dialog below shows the same results with four
  // digits, 28.70 and 2.460.
  EXPECT_EQ(e2e::controlText(window, kKcal), L"28.7000008");
  EXPECT_EQ(e2e::controlText(window, kFat), L"2.46000004");

  e2e::clickButton(window, kSave);
  HWND report = qiv.waitForDialog(L"REPORT - BURNED CALORIES");
  ASSERT_TRUE(report) << "no report dialog";
  EXPECT_EQ(e2e::controlText(report, kReportActivity), L"joga");
  EXPECT_EQ(e2e::controlText(report, kReportMinutes), L"7");
  EXPECT_EQ(e2e::controlText(report, kReportKcal), L"28.70");
  EXPECT_EQ(e2e::controlText(report, kReportFat), L"2.460");
  e2e::typeText(report, kReportOther, L"morning");
  e2e::screenshot(report, "screenshot-burned-report");
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the report dialog";
  EXPECT_EQ(qiv.file(L"ann\\cwiczenia.ASC"),
            today() + "  activity: joga  time[min]: 7  calories burned[kcal]: 28.70  fat burned[g]: 2.460  \r\n" +
                "other: morning\r\n" + std::string(99, '-') + "\r\n");

  // Nothing is counted again between the clicks, so each adds the same 28.7. The file must then
  // hold one entry for today with the sum, about 57.4, and not two entries.
  e2e::clickButton(window, kAdd);
  e2e::clickButton(window, kAdd);
  qiv.sync();
  EXPECT_EQ(qiv.file(L"ann\\erg.txt"), today() + ";57.4000015258789;");
  EXPECT_EQ(e2e::controlText(window, kTotal), L"57.4000015258789");
  EXPECT_EQ(chosenActivity(window), L"joga");
  e2e::screenshot(window, "screenshot-burned");

  e2e::clickButton(window, kClear);
  e2e::answerMessageBox(qiv, L"Balance has been cleared", kTitle);
  ASSERT_TRUE(qiv.waitNoDialog());
  EXPECT_EQ(qiv.file(L"ann\\erg.txt"), std::string());
  EXPECT_EQ(e2e::controlText(window, kTotal), L"0");
}

TEST(EnergyBalance, CountsTheBalanceOfTheBmrTheBurnedTotalAndTheEatenEnergy) {
  Qiv::Files files = kAnn;
  files.push_back({L"ann\\erg.txt", today() + ";300.;"});
  files.push_back({L"ann\\bilans.ASC", today() + "\r\n2000.\r\n50.\r\n60.\r\n250."});
  Qiv qiv(files);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  qiv.command(239);
  EXPECT_EQ(e2e::controlText(window, kBmr), L"0.");
  // Nothing counted yet: 300 kcal spent, 2000 eaten.
  EXPECT_TRUE(waitForArrow(window, 80, 300)) << "no arrow at 300 kcal";
  // Both positions fit x = 50 + kcal / 10: 300 kcal gives 80 and 2000 kcal gives 250. The eaten
  // energy is the first number after the date in bilans.ASC.
  EXPECT_TRUE(waitForArrow(window, 250, 400)) << "no arrow at 2000 kcal";

  // Zero is refused with a message box, which has to be answered before the next value can be
  // counted.
  e2e::setControlText(window, kBmr, L"0");
  e2e::clickButton(window, kCountBalance);
  e2e::answerMessageBox(qiv, L"Put the value of Your BMR factor!\nIf You don`t know it use our built-in calculator.",
                        kTitle);
  ASSERT_TRUE(qiv.waitNoDialog());

  e2e::setControlText(window, kBmr, L"1500.4");
  e2e::clickButton(window, kCountBalance);
  qiv.sync();
  // The field itself is rewritten with the value rounded up, 1500.4 to 1501.
  EXPECT_EQ(e2e::controlText(window, kBmr), L"1501.");
  // 300 + 1500.4 + 150.04 = 1950.44, rounded up: at x = 245.
  EXPECT_TRUE(waitForArrow(window, 245, 300)) << "no arrow at 1951 kcal";
  EXPECT_TRUE(waitForArrow(window, 250, 400)) << "no arrow at 2000 kcal";
  e2e::screenshot(window, "screenshot-energy-balance");

  // 3.3e38 is a number, but the energy spent of it is beyond single precision:
  // refused by name, and the balance counted before stays.
  e2e::setControlText(window, kBmr, L"3.3e38");
  // A tenth is added to the BMR as before, so the sum is about 3.63e38, above the single-precision
  // limit of about 3.40e38.
  e2e::clickButton(window, kCountBalance);
  e2e::answerMessageBox(qiv, L"CAUTION!!\nThe number in \"Put Your BMR value [kcal]\" is out of range\nChange it",
                        kTitle);
  // Opening the screen again replaces the refused text, so the field shows the last accepted
  // value.
  qiv.command(239);
  EXPECT_EQ(e2e::controlText(window, kBmr), L"1501.");
  EXPECT_TRUE(waitForArrow(window, 245, 300)) << "the arrow at 1951 kcal moved";
}

TEST(WeightExchangers, OpenWhileNobodyIsLoggedIn) {
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  qiv.command(252);
  EXPECT_EQ(e2e::visibleControlIds(window), std::vector<int>{});
  EXPECT_EQ(e2e::waitForHeaderLine(window, 20), "");
  // "ATTENTION!!" in red.
  EXPECT_TRUE(e2e::waitForPixels(window, 330, 50, 110, 20, [](const e2e::Pixels& p) {
    return std::count(p.colours.begin(), p.colours.end(), RGB(232, 0, 0)) > 20;
  })) << "no red warning";
  e2e::screenshot(window, "screenshot-weight-exchangers");
}

}  // namespace

// Numbers typed with a decimal comma in the running program: 68,2 kg on the
// BMI screen and 150,5 g in the composer count with the comma as their point
// and reach the files with a point; and ADD of burned calories adds the energy
// that was counted, however long its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;
using Texts = std::vector<std::wstring>;

const std::wstring kTitle = L"QIV calorie counter";
// A man of 30 years and 165 cm.
const Qiv::Files kJan = {{L"users.ASC", "jan"}, {L"jan\\info.ASC", "30\r\n165\r\nmen\r\nmedium\r\nnone"}};

constexpr int kWeight = 101, kCountBmi = 102, kSaveBmi = 103;
constexpr int kReportWeight = 710, kReportBmi = 711;
constexpr int kPortionWeight = 128, kAddPortion = 127, kYourList = 134, kTotalWeight = 137;
const std::vector<int> kPortion = {129, 130, 131, 132};
constexpr int kActivities = 159, kMinutes = 160, kCount = 161, kSave = 162, kKcal = 163, kAdd = 177, kTotal = 180;
constexpr COLORREF kMarkerGrey = RGB(205, 205, 205);

std::string today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return std::to_string(now.wDay) + "." + std::to_string(now.wMonth) + "." + std::to_string(now.wYear);
}

Texts texts(HWND window, const std::vector<int>& ids) {
  Texts out;
  for (int id : ids) out.push_back(e2e::controlText(window, id));
  return out;
}

// Jan logged in, on the screen of the menu command; nullptr without a window.
HWND janOn(Qiv& qiv, int command) {
  HWND window = qiv.window();
  if (!window) return nullptr;
  e2e::logInFirstUser(qiv);
  qiv.command(command);
  return window;
}

// The leftmost grey of the BMI marker's upper edge (y = 420), once one is
// drawn whose edge starts at `left` (any, for -1); -1 when none comes.
int markerLeft(HWND window, int left = -1) {
  int found = -1;
  e2e::waitForPixels(window, 40, 420, 720, 1, [&](const e2e::Pixels& p) {
    found = -1;
    for (int px = p.left; px < p.left + p.width && found < 0; ++px)
      if (p.at(px, 420) == kMarkerGrey) found = px;
    return found >= 0 && (left < 0 || found == left);
  });
  return found;
}

// 68,2 kg at 165 cm: BMI 25.0505 (68 kg would give 24.977), and the weight
// report writes 68.2.
TEST(DecimalComma, TheBmiCountsAWeightTypedWithACommaAndReportsItWithAPoint) {
  Qiv qiv(kJan);
  HWND window = janOn(qiv, 221);
  ASSERT_TRUE(window);
  // 68 kg first: its marker's tip is at 50 + ceil(12 * 24.977) = 350, that of 68,2 kg one pixel right.
  e2e::typeText(window, kWeight, L"68");
  e2e::clickButton(window, kCountBmi);
  qiv.sync();
  const int left68 = markerLeft(window);
  ASSERT_GE(left68, 0) << "no marker of 68 kg";
  e2e::setControlText(window, kWeight, L"68,2");
  e2e::clickButton(window, kCountBmi);
  qiv.sync();
  EXPECT_EQ(markerLeft(window, left68 + 1), left68 + 1) << "the marker of 68,2 kg is not that of BMI 25.05";
  e2e::screenshot(window, "bmi-decimal-comma");

  e2e::clickButton(window, kSaveBmi);
  HWND report = qiv.waitForDialog(L"SAVE REPORT - BODY WEIGHT");
  ASSERT_TRUE(report);
  EXPECT_EQ(e2e::controlText(report, kReportWeight), L"68.2");
  EXPECT_EQ(e2e::controlText(report, kReportBmi), L"25.0505");
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the weight report";
  EXPECT_EQ(qiv.file(L"jan\\waga.ASC"), "date: " + today() + "\tbody weight[kg]: 68.2\tBMI: 25.05\tother: \t\r\n");
  EXPECT_EQ(qiv.file(L"jan\\wykwag.txt"), today() + ";68.2;25.05;\r\n");
}

// 150,5 g of frozen plums: the values of 150.5 g, the list item and the day's
// files with a point.
TEST(DecimalComma, TheComposerCountsAWeightTypedWithACommaAndStoresItWithAPoint) {
  Qiv qiv(kJan);
  HWND window = janOn(qiv, 231);
  ASSERT_TRUE(window);
  e2e::pickProduct(window, L"fruits", L"frozen", L"frozen plums");
  e2e::retypeText(window, kPortionWeight, L"150,5");
  EXPECT_EQ(texts(window, kPortion), (Texts{L"67.725", L"0.7525", L"0.301", L"15.5015"}));
  e2e::clickButton(window, kAddPortion);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{L"frozen plums  150.5g"});
  EXPECT_EQ(e2e::controlText(window, kTotalWeight), L"150.5");
  EXPECT_EQ(qiv.file(L"jan\\bilans.ASC"), today() + "\r\n67.725\r\n0.7525\r\n0.301\r\n15.5015");
  EXPECT_EQ(qiv.file(L"jan\\wykoda.txt"), today() + ";67.725;0.7525;0.301;15.5015;\r\n");

  // Removed again, it leaves the day at exactly 0.
  e2e::selectListItem(window, kYourList, 0);
  e2e::clickButton(window, 136);
  qiv.sync();
  EXPECT_EQ(qiv.file(L"jan\\bilans.ASC"), today() + "\r\n0.\r\n0.\r\n0.\r\n0.");
  EXPECT_EQ(qiv.file(L"jan\\z1.ASC"), "0.");
  EXPECT_EQ(qiv.file(L"jan\\z2.ASC"), "0.");
}

// 1e30 minutes of joga burn 4.09999999e+030 kcal: ADD adds that, not the 4100
// of its first characters, and the report, which holds five of them, is refused.
TEST(DecimalComma, AddOfBurnedCaloriesAddsTheEnergyThatWasCounted) {
  Qiv qiv(kJan);
  HWND window = janOn(qiv, 238);
  ASSERT_TRUE(window);
  const std::vector<std::wstring> activities = e2e::listItems(window, kActivities);
  int joga = -1;
  for (std::size_t i = 0; i < activities.size(); ++i)
    if (activities[i] == L"joga") joga = static_cast<int>(i);
  ASSERT_GE(joga, 0);
  e2e::selectListItem(window, kActivities, joga);
  e2e::typeText(window, kMinutes, L"1e30");
  e2e::clickButton(window, kCount);
  EXPECT_EQ(e2e::controlText(window, kKcal), L"4.09999999e+030");

  e2e::clickButton(window, kAdd);
  qiv.sync();
  EXPECT_EQ(qiv.file(L"jan\\erg.txt"), today() + ";4.09999998613675e+030;");
  e2e::clickButton(window, kAdd);
  qiv.sync();
  EXPECT_EQ(qiv.file(L"jan\\erg.txt"), today() + ";8.1999999722735e+030;");
  EXPECT_EQ(e2e::controlText(window, kTotal), L"8.1999999722735e+030");

  e2e::clickButton(window, kSave);
  e2e::answerMessageBox(qiv, L"CAUTION!!\nThe number in \"Burned[kcal]\" is out of range\nChange it", kTitle);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a report dialog opened";
  EXPECT_EQ(qiv.file(L"jan\\cwiczenia.ASC").value_or(""), "");

  // Minutes typed with a comma: 7,5 minutes burn 30.75 kcal, reported as 7.5.
  e2e::setControlText(window, kMinutes, L"7,5");
  e2e::clickButton(window, kCount);
  EXPECT_EQ(e2e::controlText(window, kKcal), L"30.75");
  e2e::clickButton(window, kSave);
  HWND report = qiv.waitForDialog(L"REPORT - BURNED CALORIES");
  ASSERT_TRUE(report) << "no report dialog";
  EXPECT_EQ(e2e::controlText(report, 742), L"7.5");
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the report dialog";
  EXPECT_EQ(qiv.file(L"jan\\cwiczenia.ASC"),
            today() + "  activity: joga  time[min]: 7.5  calories burned[kcal]: 30.75  fat burned[g]: 2.635  \r\n" +
                "other: \r\n" + std::string(99, '-') + "\r\n");
}

}  // namespace

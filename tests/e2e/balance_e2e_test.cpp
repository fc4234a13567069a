// The daily balance screen and the composer's reports and recipes in the
// running program, after a meal composed the way the user composes it: two
// products chosen and weighed in the composer and added to "Your list".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kAdd = 127, kWeight = 128, kYourList = 134, kClear = 165, kSaveRaport = 145, kSaveFood = 147;
constexpr int kDate = 709, kOther = 723, kRecipeName = 724, kRecipeText = 725;
constexpr int kMenuNutritions = 231, kMenuDailyBalance = 233;

constexpr COLORREF kNorm = RGB(0, 205, 0), kTolerance = RGB(229, 171, 31), kGrey = RGB(205, 205, 205);

// A woman of 30 with a medium life style: 2400-2800 kcal, proteins 80 g,
// fat 80-110 g, carbohydrates 395-440 g.
const std::string kWomanOfThirty = "30\r\n165\r\nwomen\r\nmedium\r\nnone";
// The history holds an earlier day; the meal adds today's record.
const std::string kEarlierDay = "1.1.2009;1800.;60.;70.;300.;\r\n";

// Today's date as the program writes it: 5.2.2009.
std::string today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return std::to_string(now.wDay) + "." + std::to_string(now.wMonth) + "." + std::to_string(now.wYear);
}

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Chooses the product, types its weight and presses Add.
void addPortion(HWND window, const std::wstring& main, const std::wstring& sub, const std::wstring& product,
                const std::wstring& weight) {
  e2e::pickProduct(window, main, sub, product);
  e2e::retypeText(window, kWeight, weight);
  e2e::clickButton(window, kAdd);
}

// The meal of every test, per 100 g: tuna in oil 190 kcal, 25 g proteins,
// 10 g fat, no carbohydrates; frozen plums 45 kcal, 0.50, 0.20 and 10.30 g.
// 262.5 g of tuna and 4250 g of plums make 4512.5 g, 498.75 + 1912.5 =
// 2411.25 kcal (inside the norm), 65.625 + 21.25 = 86.875 g proteins (inside
// the tolerance), 26.25 + 8.5 = 34.75 g fat (below every band) and 437.75 g
// carbohydrates (inside the norm): carbohydrate exchanges 437.75 / 10 =
// 43.775, protein-fat exchanges (86.875 * 4 + 34.75 * 9) / 100 = 6.6025.
void composeTheMeal(Qiv& qiv) {
  HWND window = qiv.window();
  qiv.command(kMenuNutritions);
  addPortion(window, L"fish", L"fish preserves", L"tuna in oil", L"262.5");
  addPortion(window, L"fruits", L"frozen", L"frozen plums", L"4250");
  qiv.sync();
  ASSERT_EQ(e2e::listItems(window, kYourList),
            (std::vector<std::wstring>{L"frozen plums  4250.0g", L"tuna in oil  262.5g"}));
  const wchar_t* totals[] = {L"4512.5", L"2411.25", L"86.875", L"34.75", L"437.75"};
  for (int i = 0; i < 5; ++i) ASSERT_EQ(e2e::controlText(window, 137 + i), totals[i]) << 137 + i;
}

// Presses the composer's button and waits for its dialog with the heading.
HWND openFromComposer(Qiv& qiv, int button, const std::wstring& heading) {
  e2e::clickButton(qiv.window(), button);
  return qiv.waitForDialog(heading);
}

// The running program, its user logged in with the meal composed.
class ComposedMeal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window);
    e2e::logInFirstUser(qiv);
    composeTheMeal(qiv);
  }
  Qiv qiv{{{L"users.ASC", "ewa"}, {L"ewa\\info.ASC", kWomanOfThirty}, {L"ewa\\wykoda.txt", kEarlierDay}}};
  HWND window = qiv.window();
};

using DailyBalance = ComposedMeal;
using CalorieReports = ComposedMeal;

// A marker's shaft, the 16 pixels from 10 to 25 above its axis at x = 50 +
// value * pixels per unit, and the colour of its pen; the pixel 4 to the
// left belongs to no marker.
struct Shaft {
  int x, axisY;
  COLORREF colour;
};

TEST_F(DailyBalance, TheMarkersOfTheComposedMealTakeTheColoursOfTheirBands) {
  qiv.command(kMenuDailyBalance);
  EXPECT_TRUE(e2e::isControlVisible(window, kClear));
  // 50 + 2411.25 * 0.1, 50 + 86.875 * 2.5, 50 + 34.75 * 2.5, 50 + 437.75 * 0.5
  const Shaft shafts[] = {{291, 110, kNorm}, {267, 240, kTolerance}, {136, 370, kGrey}, {268, 500, kNorm}};
  const bool drawn = e2e::waitForPixels(window, 0, 0, 800, 550, [&](const e2e::Pixels& p) {
    for (const Shaft& s : shafts) {
      for (int y = s.axisY - 25; y <= s.axisY - 10; ++y)
        if (p.at(s.x, y) != s.colour) return false;
      if (p.at(s.x - 4, s.axisY - 20) == s.colour) return false;
    }
    return true;
  });
  EXPECT_TRUE(drawn) << "marker colours: " << std::hex << e2e::clientPixel(window, 291, 95) << " "
                     << e2e::clientPixel(window, 267, 225) << " " << e2e::clientPixel(window, 136, 355) << " "
                     << e2e::clientPixel(window, 268, 485);
}

TEST_F(DailyBalance, ClearEmptiesTheDayTheComposerAndTodaysHistoryRecord) {
  const std::string day = today() + ";2411.25;86.875;34.75;437.75;\r\n";
  ASSERT_EQ(qiv.file(L"ewa\\bilans.ASC"), today() + "\r\n2411.25\r\n86.875\r\n34.75\r\n437.75");
  ASSERT_EQ(qiv.file(L"ewa\\z1.ASC"), std::string("43.775002"));  // the exchanges in single precision
  ASSERT_EQ(qiv.file(L"ewa\\z2.ASC"), std::string("6.6025"));
  ASSERT_EQ(qiv.file(L"ewa\\wykoda.txt"), kEarlierDay + day);

  qiv.command(kMenuDailyBalance);
  e2e::clickButton(window, kClear);
  qiv.sync();
  EXPECT_EQ(qiv.file(L"ewa\\bilans.ASC"), today());
  EXPECT_EQ(qiv.file(L"ewa\\z1.ASC"), std::string("0"));
  EXPECT_EQ(qiv.file(L"ewa\\z2.ASC"), std::string("0"));
  EXPECT_EQ(qiv.file(L"ewa\\wykoda.txt"), kEarlierDay);
  EXPECT_TRUE(e2e::listItems(window, kYourList).empty());
  for (int id : {137, 138, 139, 140, 141, 142, 143, 144, 183, 184}) EXPECT_EQ(e2e::controlText(window, id), L"0") << id;
  EXPECT_TRUE(qiv.dialogs().empty()) << "Clear asks or tells something";
}

TEST_F(CalorieReports, ARaportAndARecipeThroughTheirDialogsAreAppendedByteForByte) {
  HWND report = openFromComposer(qiv, kSaveRaport, L"SAVE REPORT - CALORIES");
  ASSERT_TRUE(report);
  EXPECT_EQ(e2e::controlText(report, kDate), wide(today()));
  // Cut, not rounded, at the second decimal: 86.875 shows 86.87.
  const std::pair<int, const wchar_t*> shown[] = {{721, L"4512.5"}, {722, L"2411.25"}, {717, L"86.87"},
                                                  {718, L"34.75"},  {719, L"437.75"},  {746, L"43.775"},
                                                  {747, L"6.6025"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(e2e::controlText(report, id), text) << id;
  e2e::typeText(report, kOther, L"lunch");
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the report";
  EXPECT_EQ(qiv.file(L"ewa\\zjadlik.ASC"),
            today() + "  food weight[g]: 4512.5  K[kcal]: 2411.25  P[g]: 86.87  F[g]: 34.75  C[g]: 437.75"
                      "  CE: 43.775  PFE: 6.6025  ||lunch\r\n" +
                std::string(120, '-') + "\r\n");

  HWND recipe = openFromComposer(qiv, kSaveFood, L"SAVE RECIPE");
  ASSERT_TRUE(recipe);
  EXPECT_EQ(e2e::controlText(recipe, kDate), wide(today()));
  e2e::typeText(recipe, kRecipeName, L"tuna and plums");
  e2e::typeText(recipe, kRecipeText, L"Thaw the plums.\rServe them with the tuna.");  // Enter starts the second line
  e2e::pressDialogButton(recipe, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the recipe";
  const std::string outer = "\t" + std::string(86, '*') + "\r\n", inner = "\t\t\t" + std::string(35, '*') + "\r\n";
  EXPECT_EQ(qiv.file(L"ewa\\zestaw.ASC"),
            outer + inner + "DATE: " + today() +
                "\r\nNAME:  tuna and plums\r\n[kcal]:2411.25 proteins[g]:86.875 fat[g]:34.75 carbohydrates[g]:437.75\r\n"
                "COMPOSITION:\r\nfrozen plums  4250.0g\r\ntuna in oil  262.5g\r\nRECIPE:  \r\n"
                "Thaw the plums.\r\nServe them with the tuna.\r\n" +
                inner + outer + "\r\n");
}

TEST_F(CalorieReports, ARaportThatCannotBeWrittenSaysSoAndKeepsTheDialog) {
  ASSERT_TRUE(CreateDirectoryW(qiv.workingDir().file(L"ewa\\zjadlik.ASC").c_str(), nullptr));
  HWND report = openFromComposer(qiv, kSaveRaport, L"SAVE REPORT - CALORIES");
  ASSERT_TRUE(report);
  e2e::typeText(report, kOther, L"lunch");
  e2e::clickButton(report, IDOK);
  e2e::answerMessageBox(qiv, L"The report could not be saved\nNothing was written", L"ERROR!");
  EXPECT_TRUE(IsWindow(report) && IsWindowVisible(report)) << "the report closed";
  EXPECT_EQ(e2e::controlText(report, kOther), L"lunch");
}

// Repaints of screen 12 create and release their pens and fonts: after 200
// of them the program holds as many GDI objects as after the first.
TEST_F(DailyBalance, TwoHundredRepaintsLeakNoGdiObject) {
  qiv.command(kMenuDailyBalance);
  const std::optional<DWORD> first = e2e::gdiObjectCount(window);
  ASSERT_TRUE(first && *first > 0) << "cannot count the program's GDI objects";
  for (int i = 0; i < 199; ++i) qiv.command(kMenuDailyBalance);
  const std::optional<DWORD> after = e2e::gdiObjectCount(window);
  ASSERT_TRUE(after);
  std::printf("GDI objects after the first repaint of screen 12: %lu, after 200: %lu\n", *first, *after);
  EXPECT_EQ(*after, *first);
}

// Not a test: shows screen 12 with the composed meal for a screenshot of the
// display and holds it for QIV_HOLD_SECONDS (run with
// --gtest_also_run_disabled_tests --gtest_filter=*Screenshot*).
TEST_F(DailyBalance, DISABLED_ScreenshotOfAComposedDay) {
  qiv.command(kMenuDailyBalance);
  RECT box;
  GetWindowRect(window, &box);
  std::printf("window at %ld,%ld size %ldx%ld\n", box.left, box.top, box.right - box.left, box.bottom - box.top);
  std::fflush(stdout);
  const char* hold = std::getenv("QIV_HOLD_SECONDS");
  Sleep(1000 * static_cast<DWORD>(hold ? std::atoi(hold) : 10));
}

}  // namespace

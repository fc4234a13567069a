// The daily balance screen and the composer's reports and recipes in the
// running program. The day's files are put in place on disk and the
// composer's totals and list are set through its controls, as a composed meal
// leaves them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kYourList = 134, kClear = 165, kSaveRaport = 145, kSaveFood = 147;
constexpr int kDate = 709, kOther = 723, kRecipeName = 724, kRecipeText = 725;
constexpr int kMenuNutritions = 231, kMenuDailyBalance = 233;

constexpr COLORREF kNorm = RGB(0, 205, 0), kTolerance = RGB(229, 171, 31), kGrey = RGB(205, 205, 205);

// A woman of 30 with a medium life style: 2400-2800 kcal, proteins 80 g,
// fat 80-110 g, carbohydrates 395-440 g.
const std::string kWomanOfThirty = "30\r\n165\r\nwomen\r\nmedium\r\nnone";

// Today's date as the program writes it: 5.2.2009.
std::string today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return std::to_string(now.wDay) + "." + std::to_string(now.wMonth) + "." + std::to_string(now.wYear);
}

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// A day of two portions: energy inside the norm, proteins just below it, fat
// far above it and carbohydrates inside.
Qiv::Files aComposedDay() {
  return {{L"users.ASC", "ewa"},
          {L"ewa\\info.ASC", kWomanOfThirty},
          {L"ewa\\bilans.ASC", today() + "\r\n2450.\r\n75.\r\n150.\r\n420."},
          {L"ewa\\z1.ASC", "42."},
          {L"ewa\\z2.ASC", "16.5"},
          {L"ewa\\wykoda.txt", "1.1.2009;1800.;60.;70.;300.;\r\n" + today() + ";2450.;75.;150.;420.;\r\n"}};
}

// The list of "Your list" as the composer fills it.
void addListItem(HWND window, int id, const std::wstring& text) {
  DWORD_PTR result = 0;
  ASSERT_TRUE(SendMessageTimeoutW(e2e::control(window, id), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                  SMTO_NORMAL, e2e::kTimeoutMs, &result));
}

// The composer's totals after frozen plums and milk: weight, energy,
// proteins, fat and carbohydrates.
void composeTwoPortions(Qiv& qiv) {
  HWND window = qiv.window();
  qiv.command(kMenuNutritions);
  addListItem(window, kYourList, L"frozen plums  150.0g");
  addListItem(window, kYourList, L"milk 2%  200.5g");
  const wchar_t* totals[] = {L"350.5", L"167.75", L"7.3345", L"4.25", L"25.2745"};
  for (int i = 0; i < 5; ++i) e2e::setControlText(window, 137 + i, totals[i]);
}

// Presses the composer's button and waits for its dialog with the heading.
HWND openFromComposer(Qiv& qiv, int button, const std::wstring& heading) {
  e2e::clickButton(qiv.window(), button);
  return qiv.waitForDialog(heading);
}

// The running program with a composed day on disk, its user logged in.
class ComposedDay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window);
    e2e::logInFirstUser(qiv);
  }
  Qiv qiv{aComposedDay()};
  HWND window = qiv.window();
};

using DailyBalance = ComposedDay;
using CalorieReports = ComposedDay;

// The colour of each scale's marker shaft, between 10 and 25 pixels above its axis.
struct Shaft {
  int x, axisY;
  COLORREF colour;
};

TEST_F(DailyBalance, TheMarkersTakeTheColoursOfTheirBands) {
  qiv.command(kMenuDailyBalance);
  EXPECT_TRUE(e2e::isControlVisible(window, kClear));
  const Shaft shafts[] = {{295, 110, kNorm}, {237, 240, kTolerance}, {425, 370, kGrey}, {260, 500, kNorm}};
  const bool drawn = e2e::waitForPixels(window, 0, 0, 800, 550, [&](const e2e::Pixels& p) {
    for (const Shaft& s : shafts)
      for (int y = s.axisY - 25; y <= s.axisY - 10; ++y)
        if (p.at(s.x, y) != s.colour) return false;
    return true;
  });
  EXPECT_TRUE(drawn) << "marker colours: " << std::hex << e2e::clientPixel(window, 295, 95) << " "
                     << e2e::clientPixel(window, 237, 225) << " " << e2e::clientPixel(window, 425, 355) << " "
                     << e2e::clientPixel(window, 260, 485);
  EXPECT_EQ(qiv.file(L"ewa\\bilans.ASC"), today() + "\r\n2450.\r\n75.\r\n150.\r\n420.");
}

TEST_F(DailyBalance, ClearEmptiesTheDayTheComposerAndTodaysHistoryRecord) {
  composeTwoPortions(qiv);
  qiv.command(kMenuDailyBalance);
  e2e::clickButton(window, kClear);
  qiv.sync();
  EXPECT_EQ(qiv.file(L"ewa\\bilans.ASC"), today());
  EXPECT_EQ(qiv.file(L"ewa\\z1.ASC"), std::string("0"));
  EXPECT_EQ(qiv.file(L"ewa\\z2.ASC"), std::string("0"));
  EXPECT_EQ(qiv.file(L"ewa\\wykoda.txt"), std::string("1.1.2009;1800.;60.;70.;300.;\r\n"));
  EXPECT_TRUE(e2e::listItems(window, kYourList).empty());
  for (int id : {137, 138, 139, 140, 141, 142, 143, 144, 183, 184}) EXPECT_EQ(e2e::controlText(window, id), L"0") << id;
  EXPECT_TRUE(qiv.dialogs().empty()) << "Clear asks or tells something";
}

TEST_F(CalorieReports, ARaportAndARecipeThroughTheirDialogsAreAppendedByteForByte) {
  composeTwoPortions(qiv);

  HWND report = openFromComposer(qiv, kSaveRaport, L"SAVE REPORT - CALORIES");
  ASSERT_TRUE(report);
  EXPECT_EQ(e2e::controlText(report, kDate), wide(today()));
  const std::pair<int, const wchar_t*> shown[] = {{721, L"350.5"}, {722, L"167.75"}, {717, L"7.33"}, {718, L"4.25"},
                                                  {719, L"25.27"}, {746, L"0"},      {747, L"0"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(e2e::controlText(report, id), text) << id;
  e2e::typeText(report, kOther, L"lunch");
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the report";
  EXPECT_EQ(qiv.file(L"ewa\\zjadlik.ASC"),
            today() + "  food weight[g]: 350.5  K[kcal]: 167.75  P[g]: 7.33  F[g]: 4.25  C[g]: 25.27  CE: 0.  PFE: 0."
                      "  ||lunch\r\n" +
                std::string(120, '-') + "\r\n");

  HWND recipe = openFromComposer(qiv, kSaveFood, L"SAVE RECIPE");
  ASSERT_TRUE(recipe);
  EXPECT_EQ(e2e::controlText(recipe, kDate), wide(today()));
  e2e::typeText(recipe, kRecipeName, L"plums in milk");
  e2e::typeText(recipe, kRecipeText, L"Stew the plums.\rPour the milk over.");  // Enter starts the second line
  e2e::pressDialogButton(recipe, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the recipe";
  const std::string outer = "\t" + std::string(86, '*') + "\r\n", inner = "\t\t\t" + std::string(35, '*') + "\r\n";
  EXPECT_EQ(qiv.file(L"ewa\\zestaw.ASC"),
            outer + inner + "DATE: " + today() +
                "\r\nNAME:  plums in milk\r\n[kcal]:167.75 proteins[g]:7.3345 fat[g]:4.25 carbohydrates[g]:25.2745\r\n"
                "COMPOSITION:\r\nfrozen plums  150.0g\r\nmilk 2%  200.5g\r\nRECIPE:  \r\n"
                "Stew the plums.\r\nPour the milk over.\r\n" +
                inner + outer + "\r\n");
}

TEST_F(CalorieReports, ARaportThatCannotBeWrittenSaysSoAndKeepsTheDialog) {
  ASSERT_TRUE(CreateDirectoryW(qiv.workingDir().file(L"ewa\\zjadlik.ASC").c_str(), nullptr));
  composeTwoPortions(qiv);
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

// Not a test: shows screen 12 with a composed day for a screenshot of the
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

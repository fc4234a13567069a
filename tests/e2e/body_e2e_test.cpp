// The body calculators in the running program: BMI and WHR counted through
// the real controls, their verdicts and the BMI marker on screen, the two
// report dialogs and the three files they write.
//
// With QIV_SCREENSHOTS set to a folder, the screens 1, 2 and 18, the two
// dialogs and the message of a report that cannot be saved are also saved
// there as bitmaps (screenshot-bmi.bmp, ...).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kList = 700;
constexpr int kWeight = 101, kCountBmi = 102, kSaveBmi = 103;
constexpr int kWaist = 104, kHip = 105, kCountWhr = 106, kSaveWhr = 107;
constexpr int kCountBmr = 176;
constexpr int kDate = 709, kReportWeight = 710, kReportBmi = 711;
constexpr int kReportWaist = 713, kReportHip = 714, kReportWhr = 715, kOther = 716;

constexpr COLORREF kGreen = RGB(0, 131, 0);  // the colour of a good result
constexpr COLORREF kMarkerGrey = RGB(205, 205, 205);

// A man of 19 years and 180 cm, an athlete: the BMI screen shows all its notes.
const Qiv::Files kAthlete = {{L"users.ASC", "jan"}, {L"jan\\info.ASC", "19\r\n180\r\nmen\r\nmedium\r\nathlete"}};

std::string today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return std::to_string(now.wDay) + "." + std::to_string(now.wMonth) + "." + std::to_string(now.wYear);
}

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

void logIn(Qiv& qiv) {
  qiv.command(200);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kList, 0);
  e2e::pressDialogButton(login, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login of a complete profile";
}

// Waits until the marker's upper edge (y = 420) spans x - 20 to x + 20 and
// nothing of its grey lies beyond.
bool waitForMarkerAt(HWND window, int x) {
  return e2e::waitForPixels(window, 40, 419, 720, 3, [&](const e2e::Pixels& p) {
    int inside = 0, outside = 0;
    for (int px = p.left; px < p.left + p.width; ++px) {
      if (p.at(px, 420) != kMarkerGrey) continue;
      (px >= x - 21 && px <= x + 21 ? inside : outside)++;
    }
    return inside >= 35 && outside == 0;
  });
}

// Waits until the verdict's headline at (350,50) shows green pixels (or none).
bool waitForGreenHeadline(HWND window, bool green) {
  return e2e::waitForPixels(window, 350, 50, 200, 16, [&](const e2e::Pixels& p) {
    int count = 0;
    for (int y = p.top; y < p.top + p.height; ++y) count += p.count(y, kGreen);
    return (count > 20) == green;
  });
}

TEST(Body, CountBmiAndWhrAndSaveTheirReports) {
  Qiv qiv(kAthlete);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);

  // 67 kg: BMI 20.679014, underweight in black, the marker's tip at x = 299.
  qiv.command(221);
  e2e::typeText(window, kWeight, L"67");
  e2e::clickButton(window, kCountBmi);
  qiv.sync();
  EXPECT_TRUE(waitForMarkerAt(window, 299)) << "no marker with its tip at x = 299";
  EXPECT_TRUE(waitForGreenHeadline(window, false)) << "underweight is drawn green";

  // 80 kg: BMI 24.69, standard in green, the marker at 50 + ceil(296.3) = 347.
  e2e::setControlText(window, kWeight, L"80");
  e2e::clickButton(window, kCountBmi);
  qiv.sync();
  EXPECT_TRUE(waitForMarkerAt(window, 347)) << "no marker with its tip at x = 347";
  EXPECT_TRUE(waitForGreenHeadline(window, true)) << "no green \"RESULT: STANDARD\"";
  e2e::screenshot(window, "bmi");

  e2e::clickButton(window, kSaveBmi);
  HWND weightReport = qiv.waitForDialog(L"SAVE REPORT - BODY WEIGHT");
  ASSERT_TRUE(weightReport);
  EXPECT_EQ(e2e::controlText(weightReport, kDate), wide(today()));
  EXPECT_EQ(e2e::controlText(weightReport, kReportWeight), L"80");
  EXPECT_EQ(e2e::controlText(weightReport, kReportBmi), L"24.6914");
  e2e::screenshot(weightReport, "weight-report");
  e2e::pressDialogButton(weightReport, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the weight report";

  qiv.command(224);
  e2e::typeText(window, kWaist, L"72.5");
  e2e::typeText(window, kHip, L"84.25");
  e2e::clickButton(window, kCountWhr);
  qiv.sync();
  e2e::screenshot(window, "whr");
  e2e::clickButton(window, kSaveWhr);
  HWND whrReport = qiv.waitForDialog(L"SAVE REPORT - WHR");
  ASSERT_TRUE(whrReport);
  EXPECT_EQ(e2e::controlText(whrReport, kDate), wide(today()));
  EXPECT_EQ(e2e::controlText(whrReport, kReportWaist), L"72.5");
  EXPECT_EQ(e2e::controlText(whrReport, kReportHip), L"84.25");
  EXPECT_EQ(e2e::controlText(whrReport, kReportWhr), L"0.860534");
  e2e::setControlText(whrReport, kDate, L"1.1.2009");
  e2e::typeText(whrReport, kOther, L"after a run");
  e2e::screenshot(whrReport, "whr-report");
  e2e::pressDialogButton(whrReport, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the WHR report";

  EXPECT_EQ(qiv.file(L"jan\\waga.ASC"), "date: " + today() + "\tbody weight[kg]: 80\tBMI: 24.69\tother: \t\r\n");
  EXPECT_EQ(qiv.file(L"jan\\wykwag.txt"), today() + ";80;24.69;\r\n");
  EXPECT_EQ(qiv.file(L"jan\\whr.ASC"),
            "date: 1.1.2009\twaist[cm]: 72.5\thip[cm]: 84.25\tWHR: 0.86\tother: after a run\r\n");

  // The weight typed on the BMI screen is the BMR screen's too.
  qiv.command(225);
  EXPECT_EQ(e2e::controlText(window, kWeight), L"80");
  e2e::clickButton(window, kCountBmr);
  qiv.sync();
  EXPECT_EQ(e2e::waitForHeaderLine(window, 27), "");
  e2e::screenshot(window, "bmr");

  // 1e39 kg is beyond single precision: refused by name, and neither the
  // value, the marker nor the green verdict of the count before stays.
  qiv.command(221);
  EXPECT_TRUE(waitForMarkerAt(window, 347)) << "no marker of the count of 80 kg";
  e2e::setControlText(window, kWeight, L"1e39");
  e2e::clickButton(window, kCountBmi);
  e2e::answerMessageBox(qiv, L"CAUTION!!\nThe number in \"Put Your weight [kg]\" is out of range\nChange it",
                        L"QIV calorie counter");
  EXPECT_TRUE(e2e::waitForPixels(window, 40, 419, 720, 3, [](const e2e::Pixels& p) {
    return p.count(420, kMarkerGrey) == 0;
  })) << "a marker stays beside the refused count";
  EXPECT_TRUE(waitForGreenHeadline(window, false)) << "the verdict of 80 kg stays";
  e2e::screenshot(window, "bmi-refused");
}

TEST(Body, AWeightReportThatCannotBeWrittenIsToldAndTheDialogStays) {
  Qiv qiv(kAthlete);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  ASSERT_TRUE(CreateDirectoryW(qiv.workingDir().file(L"jan\\waga.ASC").c_str(), nullptr));
  qiv.command(221);
  e2e::typeText(window, kWeight, L"67");
  e2e::clickButton(window, kCountBmi);
  e2e::clickButton(window, kSaveBmi);
  HWND report = qiv.waitForDialog(L"SAVE REPORT - BODY WEIGHT");
  ASSERT_TRUE(report);
  e2e::pressDialogButton(report, IDOK);
  const std::wstring told = L"The report could not be saved\nNothing was written\nwaga.ASC could not be read";
  if (HWND box = qiv.waitForDialog(told)) e2e::screenshot(box, "weight-report-not-saved");
  e2e::answerMessageBox(qiv, told, L"ERROR!");
  EXPECT_TRUE(IsWindow(report)) << "the dialog closed";
  EXPECT_EQ(qiv.file(L"jan\\wykwag.txt"), std::nullopt) << "a history entry without its report";
  e2e::pressDialogButton(report, IDCANCEL);
  EXPECT_TRUE(qiv.waitNoDialog());
}

}  // namespace

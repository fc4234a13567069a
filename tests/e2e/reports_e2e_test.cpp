// The report viewers and the charts in the running program: a report shown,
// edited, saved and erased through the real buttons, typing kept while the
// window repaints, scrolling, and each chart drawn from its history or, with
// none, the message and the start screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kList = 700;
constexpr int kReport = 119, kClear = 151, kSave = 152;
constexpr int kLineDown = 153, kLineUp = 154, kTwelveDown = 155, kTwelveUp = 156, kPageDown = 157;

const std::wstring kTitle = L"QIV calorie counter";
const std::wstring kSaveQuestion = L"Do You want save changes?\nThere`ll be no chance to cancel!";
const std::wstring kClearQuestion =
    L"Are You sure You want erase report?\nAll data will be LOST!\n"
    L"ADVICE: You can select and copy whole text to another file.";
const std::string kWeightReport = "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n";
const std::string kWeightHistory = "5.2.2009;70;22.85;\r\n";

// A user "ewa" with a complete profile (no message at login) and the given files of hers.
Qiv::Files userFiles(Qiv::Files files = {}) {
  files.push_back({L"users.ASC", "ewa"});
  files.push_back({L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"});
  return files;
}

void logIn(Qiv& qiv) {
  qiv.command(200);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kList, 0);
  e2e::pressDialogButton(login, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog());
}

std::wstring widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring reportText(HWND window) { return e2e::controlText(window, kReport); }

int firstVisibleLine(HWND window) {
  DWORD_PTR line = 0;
  SendMessageTimeoutW(e2e::control(window, kReport), EM_GETFIRSTVISIBLELINE, 0, 0, SMTO_ABORTIFHUNG,
                      e2e::kTimeoutMs, &line);
  return static_cast<int>(line);
}

TEST(Reports, AWeightReportIsShownEditedSavedAndClearedThroughTheButtons) {
  Qiv qiv(userFiles({{L"ewa\\waga.ASC", kWeightReport}, {L"ewa\\wykwag.txt", kWeightHistory}}));
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  qiv.command(210);
  EXPECT_EQ(reportText(window), widen(kWeightReport));

  const std::string edited = "date: 5.2.2009\tbody weight[kg]: 71\tBMI: 23.18\tother: after lunch\t\r\n";
  e2e::setControlText(window, kReport, widen(edited));
  e2e::clickButton(window, kSave);
  e2e::answerMessageBox(qiv, kSaveQuestion, kTitle, IDYES);
  EXPECT_EQ(qiv.file(L"ewa\\waga.ASC"), edited);
  EXPECT_EQ(reportText(window), widen(edited));

  e2e::clickButton(window, kClear);
  e2e::answerMessageBox(qiv, kClearQuestion, kTitle, IDNO);
  EXPECT_EQ(qiv.file(L"ewa\\waga.ASC"), edited);
  e2e::clickButton(window, kClear);
  e2e::answerMessageBox(qiv, kClearQuestion, kTitle, IDYES);
  EXPECT_EQ(qiv.file(L"ewa\\waga.ASC"), std::string());
  EXPECT_EQ(reportText(window), L"");
  EXPECT_EQ(qiv.file(L"ewa\\wykwag.txt"), kWeightHistory) << "erasing the reports touched the weight history";
}

TEST(Reports, TypingSurvivesTheWindowBeingCoveredButNotChoosingTheScreenAgain) {
  Qiv qiv(userFiles({{L"ewa\\whr.ASC", "date: 5.2.2009\twaist[cm]: 72.5\r\n"}}));
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  qiv.command(214);
  e2e::setControlText(window, kReport, L"typed, not saved");

  // A window of the test's own over the program, then gone.
  RECT box{};
  GetWindowRect(window, &box);
  HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP,
                               box.left, box.top, box.right - box.left, box.bottom - box.top, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_TRUE(cover);
  ShowWindow(cover, SW_SHOWNOACTIVATE);
  UpdateWindow(cover);
  Sleep(100);
  DestroyWindow(cover);
  qiv.sync();
  // Wine puts an uncovered window back from its own copy, without a paint;
  // Windows asks the program to repaint it, as this does.
  InvalidateRect(window, nullptr, TRUE);
  qiv.sync();
  EXPECT_EQ(reportText(window), L"typed, not saved");

  // "Save changes" answered No: the typing stays, the file is kept.
  e2e::clickButton(window, kSave);
  e2e::answerMessageBox(qiv, kSaveQuestion, kTitle, IDNO);
  EXPECT_EQ(reportText(window), L"typed, not saved");
  EXPECT_EQ(qiv.file(L"ewa\\whr.ASC"), "date: 5.2.2009\twaist[cm]: 72.5\r\n");

  qiv.command(210);
  qiv.command(214);
  EXPECT_EQ(reportText(window), L"date: 5.2.2009\twaist[cm]: 72.5\r\n");
}

TEST(Reports, AReportLongerThanShownIsCutAndNotSavedOver) {
  std::string report;
  while (report.size() < 30000) report += "date: 5.2.2009\tother: a long report line\r\n";
  report.resize(30000, 'x');
  Qiv qiv(userFiles({{L"ewa\\zjadlik.ASC", report}}));
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  qiv.command(212);
  EXPECT_EQ(reportText(window), widen(report.substr(0, 29999)));

  e2e::clickButton(window, kSave);
  e2e::answerMessageBox(qiv, kSaveQuestion, kTitle, IDYES);
  e2e::answerMessageBox(
      qiv, L"This report is longer than the part shown here.\nSaving would cut off the rest, so nothing was saved.",
      kTitle);
  EXPECT_EQ(qiv.file(L"ewa\\zjadlik.ASC"), report);
}

const std::wstring kChangedSinceShown =
    L"The report was changed since it was shown:\nnothing was saved.\n"
    L"Do You want to see the report as it is now?\nWhat You typed will be LOST!\n"
    L"(No: You keep editing.)";

// "Save raport" of the composer (the calorie report dialog) left open, the eaten-calories
// viewer chosen, then the report saved in the dialog: an untouched viewer
// shows it; typed changes stay, and "Save changes" neither writes over the
// new report nor drops the typing.
TEST(Reports, AReportSavedBesideTheViewerIsShownAndNeverWrittenOver) {
  const std::string first = "1.2.2009  food weight[g]: 100.  ||an earlier report\r\n";
  Qiv qiv(userFiles({{L"ewa\\zjadlik.ASC", first}}));
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  auto openReportThenViewer = [&] {
    qiv.command(231);
    e2e::clickButton(window, 145);
    HWND report = qiv.waitForDialog(L"SAVE REPORT - CALORIES");
    qiv.command(212);
    return report;
  };

  HWND report = openReportThenViewer();
  ASSERT_TRUE(report);
  EXPECT_EQ(reportText(window), widen(first));
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(e2e::waitDestroyed(report));
  qiv.sync();
  const std::string second = qiv.file(L"ewa\\zjadlik.ASC").value_or("");
  ASSERT_GT(second.size(), first.size());
  EXPECT_EQ(reportText(window), widen(second));

  report = openReportThenViewer();
  ASSERT_TRUE(report);
  e2e::setControlText(window, kReport, L"typed, not saved");
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(e2e::waitDestroyed(report));
  qiv.sync();
  const std::string third = qiv.file(L"ewa\\zjadlik.ASC").value_or("");
  ASSERT_GT(third.size(), second.size());
  EXPECT_EQ(reportText(window), L"typed, not saved");

  e2e::clickButton(window, kSave);
  e2e::answerMessageBox(qiv, kSaveQuestion, kTitle, IDYES);
  e2e::answerMessageBox(qiv, kChangedSinceShown, kTitle, IDNO);
  EXPECT_EQ(qiv.file(L"ewa\\zjadlik.ASC"), third);
  EXPECT_EQ(reportText(window), L"typed, not saved");

  e2e::clickButton(window, kSave);
  e2e::answerMessageBox(qiv, kSaveQuestion, kTitle, IDYES);
  e2e::answerMessageBox(qiv, kChangedSinceShown, kTitle, IDYES);
  EXPECT_EQ(qiv.file(L"ewa\\zjadlik.ASC"), third);
  EXPECT_EQ(reportText(window), widen(third));
}

TEST(Reports, ScrollButtonsAndTheWheelMoveTheReportAndStopAtItsEnds) {
  std::string report;
  for (int i = 1; i <= 200; ++i) report += "report line " + std::to_string(i) + "\r\n";
  Qiv qiv(userFiles({{L"ewa\\cwiczenia.ASC", report}}));
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  qiv.command(215);
  ASSERT_EQ(firstVisibleLine(window), 0);

  e2e::clickButton(window, kTwelveUp);  // "^^" at the top
  EXPECT_EQ(firstVisibleLine(window), 0);
  e2e::clickButton(window, kLineDown);
  EXPECT_EQ(firstVisibleLine(window), 5);
  e2e::clickButton(window, kTwelveDown);
  EXPECT_EQ(firstVisibleLine(window), 17);
  e2e::clickButton(window, kLineUp);
  EXPECT_EQ(firstVisibleLine(window), 12);

  // One wheel notch towards the user: a line down; away: a line up.
  SendMessageTimeoutW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0, SMTO_ABORTIFHUNG,
                      e2e::kTimeoutMs, nullptr);
  EXPECT_EQ(firstVisibleLine(window), 13);
  SendMessageTimeoutW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0, SMTO_ABORTIFHUNG, e2e::kTimeoutMs,
                      nullptr);
  EXPECT_EQ(firstVisibleLine(window), 12);

  int last = -1;
  for (int i = 0; i < 100 && firstVisibleLine(window) != last; ++i) {
    last = firstVisibleLine(window);
    e2e::clickButton(window, kPageDown);
  }
  ASSERT_GT(last, 150) << "\"VVV\" does not reach the end";
  e2e::clickButton(window, kPageDown);  // "VVV" at the end
  EXPECT_EQ(firstVisibleLine(window), last);
  EXPECT_EQ(reportText(window), widen(report));
}

// Each chart: without a history the message and the start screen; with three
// entries of one value the line in its colour, level from x = 680 to 750.
struct ChartCase {
  const char* name;
  int command;
  const wchar_t* file;
  std::string entry;  // the entry of each of the three days, after the date
  const wchar_t* noData;
  COLORREF colour;
  int y;  // of the value
};

void PrintTo(const ChartCase& c, std::ostream* out) { *out << c.name; }

class ReportCharts : public testing::TestWithParam<ChartCase> {};

// The strip along the time axis, where a chart differs from the start screen.
constexpr int kStripLeft = 40, kStripTop = 440, kStripWidth = 720, kStripHeight = 20;

TEST_P(ReportCharts, WithoutDataSayNoAndShowTheStartScreenWithThreeEntriesTheirLine) {
  const ChartCase& c = GetParam();
  Qiv qiv(userFiles());
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  // The start screen, once it is on the screen and holds still.
  e2e::Pixels start;
  ASSERT_TRUE(e2e::waitForPixels(window, kStripLeft, kStripTop, kStripWidth, kStripHeight, [&](const e2e::Pixels& p) {
    const bool still = p.colours == start.colours && p.count(kStripTop + 10, RGB(0, 0, 0)) < kStripWidth;
    start = p;
    Sleep(50);
    return still;
  }));

  qiv.command(c.command);
  ASSERT_TRUE(qiv.waitForDialog(c.noData));
  InvalidateRect(window, nullptr, TRUE);  // the window repaints under the open message
  qiv.sync();
  EXPECT_EQ(qiv.dialogs().size(), 1u) << "a second message";
  e2e::answerMessageBox(qiv, c.noData, L"Caution");
  EXPECT_EQ(qiv.file(std::wstring(L"ewa\\") + c.file), std::string()) << "the history is not created";
  EXPECT_TRUE(e2e::waitForPixels(window, kStripLeft, kStripTop, kStripWidth, kStripHeight,
                                 [&](const e2e::Pixels& p) { return p.colours == start.colours; }))
      << "the chart without data stays on the screen";

  std::string history;
  for (const char* date : {"3.2.2009;", "4.2.2009;", "5.2.2009;"}) history += date + c.entry + "\r\n";
  ASSERT_TRUE(e2e::writeFile(qiv.workingDir().file(std::wstring(L"ewa\\") + c.file), history));
  qiv.command(c.command);
  EXPECT_TRUE(qiv.dialogs().empty()) << "a message over a chart with data";
  EXPECT_TRUE(e2e::waitForPixels(window, 690, c.y, 55, 1,
                                 [&](const e2e::Pixels& p) { return p.count(c.y, c.colour) == 55; }))
      << "no line of the chart's colour at y = " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportCharts,
    testing::Values(
        // 70 kg: 116.66669, ceil 117. 1000 kcal: 62.5 -> 63. 90 g: 112.5 -> 113. 900 g: 112.5 -> 113.
        ChartCase{"Weight270", 270, L"wykwag.txt", "70;22.85;", L"No datas to draw this chart", RGB(0, 0, 188), 333},
        ChartCase{"Calories271", 271, L"wykoda.txt", "1000;90;90;900;", L"No data to draw this chart",
                  RGB(255, 139, 137), 387},
        ChartCase{"Proteins272", 272, L"wykoda.txt", "1000;90;90;900;", L"No data to draw this chart",
                  RGB(255, 255, 255), 337},
        ChartCase{"Fat273", 273, L"wykoda.txt", "1000;90;90;900;", L"No data to draw this chart",
                  RGB(255, 255, 71), 337},
        ChartCase{"Carbohydrates274", 274, L"wykoda.txt", "1000;90;90;900;", L"No data to draw this chart",
                  RGB(0, 0, 0), 337}),
    [](const testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(Reports, AViewerAndTheCalorieChartOfTwentyOneDays) {
  const std::string reports =
      "date: 1.1.2009\tbody weight[kg]: 72.4\tBMI: 26.59\tother: after the holidays\t\r\n"
      "date: 8.1.2009\tbody weight[kg]: 71.8\tBMI: 26.37\tother: \t\r\n"
      "date: 15.1.2009\tbody weight[kg]: 71.1\tBMI: 26.11\tother: more walking\t\r\n"
      "date: 21.1.2009\tbody weight[kg]: 70.6\tBMI: 25.93\tother: \t\r\n";
  const int kcal[21] = {1620, 1620, 2100, 1950, 2300, 2650, 2500, 2200, 1900, 2050, 2400,
                        2750, 3100, 2600, 2300, 2150, 2000, 2250, 2450, 2350, 2200};
  std::string history;
  for (int day = 1; day <= 21; ++day)
    history += std::to_string(day) + ".1.2009;" + std::to_string(kcal[day - 1]) + ";85;70;300;\r\n";
  Qiv qiv(userFiles({{L"ewa\\waga.ASC", reports}, {L"ewa\\wykoda.txt", history}}));
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);

  qiv.command(210);
  EXPECT_EQ(reportText(window), widen(reports));
  Sleep(300);  // the screen catches up with the program's drawing
  e2e::screenshot(window, "screenshot-viewer");

  qiv.command(271);
  EXPECT_TRUE(qiv.dialogs().empty());
  // The two oldest days, 1620 kcal each (101.25 -> 102), level from x = 50.
  EXPECT_TRUE(e2e::waitForPixels(window, 55, 348, 25, 1,
                                 [](const e2e::Pixels& p) { return p.count(348, RGB(255, 139, 137)) == 25; }))
      << "the oldest of 21 entries is not drawn at x = 50";
  Sleep(300);
  e2e::screenshot(window, "screenshot-calorie-chart");
}

}  // namespace

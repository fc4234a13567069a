// Forty days of use in the running program, each day a start of qiv.exe on a
// clock set to that day (tests/e2e/run_with_settable_clock): a login, a
// portion added in the composer, a weight report saved from the BMI screen,
// a burned-calories result added to the day's total, and Exit. Afterwards the
// lifetime histories hold every day, the recent histories what their cap of
// 21 records leaves, the export a row for each day of each kind, and the
// trends screen with "All" a dot for each weighing.
//
// With QIV_SCREENSHOTS set to a folder, the trends screen with "All" is saved
// there (screenshot-trends-40-days.bmp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "qiv_driver.h"
#include "trends_weight_chart.h"

namespace {

using e2e::Qiv;
using namespace e2e::trends;

constexpr int kDays = 40;
// A recent history holds at most this many records; the first record of a
// new day after them empties it.
constexpr int kRecentRecords = 21;

constexpr int kExit = 203, kBmi = 221, kComposer = 231, kBurnCalories = 238, kExport = 1031, kTrends = 1040;
constexpr int kBodyWeight = 101, kCountBmi = 102, kSaveBmi = 103;
constexpr int kAddPortion = 127, kPortionWeight = 128, kYourList = 134;
constexpr int kActivities = 159, kMinutes = 160, kCountBurned = 161, kAddBurned = 177, kBurnedTotal = 180;
constexpr int k30Days = 1041, kAll = 1044;
const std::wstring kTitle = L"QIV calorie counter";

// The first and the last day's dot lie this close to the frame's ends, a
// little inside them.
constexpr int kEndMargin = 12;

struct Day {
  int year, month, day;
  // As the program dates its records: 5.2.2009.
  std::string text() const { return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year); }
  std::string iso() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
  }
};

// Forty days in a row over the turn of a year: 12.12.2030 to 20.1.2031.
std::vector<Day> fortyDays() {
  SYSTEMTIME first{};
  first.wYear = 2030;
  first.wMonth = 12;
  first.wDay = 12;
  std::vector<Day> days;
  for (int n = 0; n < kDays; ++n) {
    const SYSTEMTIME day = e2e::daysAfter(first, n);
    days.push_back({day.wYear, day.wMonth, day.wDay});
  }
  return days;
}

// The lines of a text, each without its CR LF; a last line without one too.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(text.substr(start, end - start));
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

// The first field of each line, up to the separator.
std::vector<std::string> firstFields(const std::vector<std::string>& lines, char separator) {
  std::vector<std::string> fields;
  for (const std::string& line : lines) fields.push_back(line.substr(0, line.find(separator)));
  return fields;
}

// The records of days `first` to `last` (from 0), each with its CR LF.
std::string recordsOf(const std::vector<std::string>& records, int first, int last) {
  std::string text;
  for (int n = first; n <= last; ++n) text += records[n] + "\r\n";
  return text;
}

// What a day recorded in the recent files: the eaten and the weight
// history's last record, and erg.txt's one line.
struct DayRecords {
  std::string eaten, weight, burned;
};

// Ewa, 170 cm: her weighings stay between the BMI limits of 27.3 and 32.3
// (78.9 and 93.3 kg), which the weight chart then draws nowhere near them.
const Qiv::Files kEwa = {{L"users.ASC", "ewa"}, {L"ewa\\info.ASC", "30\r\n170\r\nwomen\r\nmedium\r\nnone"}};

// Day n (from 0) of her use: the day's rice, a weighing and half an hour or
// so of yoga, each a little different from the day before.
void liveTheDay(Qiv& qiv, int n) {
  HWND window = qiv.window();
  e2e::logInFirstUser(qiv);

  qiv.command(kComposer);
  e2e::pickProduct(window, L"grain preserves", L"rice", L"white rice");
  e2e::retypeText(window, kPortionWeight, std::to_wstring(540 + 30 * (n % 5) + 2 * n));
  e2e::clickButton(window, kAddPortion);
  qiv.sync();
  ASSERT_EQ(e2e::listItems(window, kYourList).size(), 1u) << "the portion is not on the list";

  qiv.command(kBmi);
  const std::string weight = tenths(86.0 - 0.09 * n + 0.4 * std::sin(n * 1.7));
  e2e::retypeText(window, kBodyWeight, std::wstring(weight.begin(), weight.end()));
  e2e::clickButton(window, kCountBmi);
  qiv.sync();
  e2e::clickButton(window, kSaveBmi);
  HWND report = qiv.waitForDialog(L"SAVE REPORT - BODY WEIGHT");
  ASSERT_TRUE(report) << "no weight report dialog";
  e2e::pressDialogButton(report, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "Save does not close the weight report";

  qiv.command(kBurnCalories);
  e2e::chooseListItem(window, kActivities, L"joga");
  e2e::retypeText(window, kMinutes, std::to_wstring(20 + 5 * (n % 4)));
  e2e::clickButton(window, kCountBurned);
  e2e::clickButton(window, kAddBurned);
  qiv.sync();
  ASSERT_NE(e2e::controlText(window, kBurnedTotal), L"0") << "nothing added to the day's burned total";
}

// Exit from the menu; the test fails when the program does not end well.
void quit(Qiv& qiv) {
  PostMessageW(qiv.window(), WM_COMMAND, kExit, 0);
  EXPECT_EQ(qiv.waitForExit(), std::optional<DWORD>(0)) << "Exit does not end the program";
}

// The weighing dots of the weight chart, the x of each one's middle, left to
// right: the groups of touching pixels of the weighing's colour in its frame.
std::vector<int> weighingDots(const e2e::Pixels& p) {
  std::vector<bool> seen(p.colours.size(), false);
  std::vector<int> middles;
  for (std::size_t start = 0; start < p.colours.size(); ++start) {
    if (seen[start] || p.colours[start] != kWeighing) continue;
    int left = p.width, right = -1;
    std::vector<std::size_t> open = {start};
    seen[start] = true;
    while (!open.empty()) {
      const int x = static_cast<int>(open.back() % p.width), y = static_cast<int>(open.back() / p.width);
      open.pop_back();
      left = std::min(left, x);
      right = std::max(right, x);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
          const std::size_t i = static_cast<std::size_t>(ny) * p.width + nx;
          if (seen[i] || p.colours[i] != kWeighing) continue;
          seen[i] = true;
          open.push_back(i);
        }
    }
    middles.push_back(p.left + (left + right) / 2);
  }
  std::sort(middles.begin(), middles.end());
  return middles;
}

// Waits until the weight chart shows `count` weighings from the left end of
// its frame to the right end (a dot a day of the range, today's at the
// right); false at the timeout, with what was seen in `seen`.
bool waitForWeighings(HWND window, std::size_t count, std::vector<int>& seen) {
  return e2e::waitForPixels(window, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, [&](const e2e::Pixels& p) {
    seen = weighingDots(p);
    return seen.size() == count && seen.front() <= kFrameLeft + kEndMargin &&
           seen.back() >= kFrameLeft + kFrameWidth - kEndMargin;
  });
}

std::string describe(const std::vector<int>& dots) {
  if (dots.empty()) return "no weighing";
  return std::to_string(dots.size()) + " weighings from x = " + std::to_string(dots.front()) + " to " +
         std::to_string(dots.back());
}

TEST(LifetimeDays, FortyDaysOfUseAreKeptWholeBesideTheRecentHistories) {
  ASSERT_TRUE(e2e::hasSettableClock()) << "CTest runs this suite through tests/e2e/run_with_settable_clock";
  const double started = e2e::nowMs();
  const std::vector<Day> days = fortyDays();
  const e2e::TempDir data;
  for (const auto& [name, bytes] : kEwa) ASSERT_TRUE(e2e::writeFile(data.file(name), bytes));
  const auto file = [&](const std::wstring& name) { return e2e::readFile(data.file(name)).value_or(""); };

  std::vector<std::string> eaten, weights, burned;  // each day's record
  for (int n = 0; n < kDays; ++n) {
    SCOPED_TRACE("day " + std::to_string(n + 1) + ", " + days[n].text());
    e2e::setLocalDate(days[n].year, days[n].month, days[n].day);
    Qiv qiv(e2e::TempDir::Existing{data.path()});
    ASSERT_TRUE(qiv.window());
    liveTheDay(qiv, n);
    if (HasFatalFailure()) return;

    // The day's records, dated by the clock; the recent histories hold the
    // days since the last one that found them full.
    const std::vector<std::string> eatenLines = lines(file(L"ewa\\wykoda.txt"));
    const std::vector<std::string> weightLines = lines(file(L"ewa\\wykwag.txt"));
    ASSERT_FALSE(eatenLines.empty() || weightLines.empty()) << "no history record";
    eaten.push_back(eatenLines.back());
    weights.push_back(weightLines.back());
    burned.push_back(file(L"ewa\\erg.txt"));
    for (const std::string* record : {&eaten.back(), &weights.back(), &burned.back()})
      ASSERT_EQ(record->substr(0, record->find(';') + 1), days[n].text() + ";") << *record;
    const int firstRecent = n < kRecentRecords ? 0 : kRecentRecords;
    EXPECT_EQ(file(L"ewa\\wykoda.txt"), recordsOf(eaten, firstRecent, n));
    EXPECT_EQ(file(L"ewa\\wykwag.txt"), recordsOf(weights, firstRecent, n));

    if (n + 1 < kDays) {
      quit(qiv);
      continue;
    }

    // The last day: the export, then the trends of every day.
    qiv.command(kExport);
    HWND box = qiv.waitForDialog(kTitle);
    ASSERT_TRUE(box) << "no message after the export";
    EXPECT_EQ(e2e::messageBoxText(box).rfind(L"Your data were exported to the folder\n", 0), 0u)
        << e2e::messageBoxText(box).c_str();
    e2e::pressDialogButton(box, IDNO);
    ASSERT_TRUE(e2e::waitDestroyed(box)) << "the message stays open";
    qiv.sync();

    // 30 days: the last 30 weighings; All: every one, the first day's at the
    // left of the chart.
    qiv.command(kTrends);
    std::vector<int> dots;
    e2e::clickButton(qiv.window(), k30Days);
    EXPECT_TRUE(waitForWeighings(qiv.window(), 30, dots)) << "30 days: " << describe(dots);
    e2e::clickButton(qiv.window(), kAll);
    EXPECT_TRUE(waitForWeighings(qiv.window(), kDays, dots)) << "All: " << describe(dots);
    Sleep(300);  // the screen catches up with the program's drawing
    e2e::screenshot(qiv.window(), "screenshot-trends-40-days");
    quit(qiv);
  }

  std::vector<std::string> dates, isoDates;
  for (const Day& day : days) {
    dates.push_back(day.text());
    isoDates.push_back(day.iso());
  }
  // Every day kept, the recent histories as their cap leaves them: the days
  // from the 22nd on.
  const std::pair<const wchar_t*, const std::vector<std::string>*> lifetimes[] = {
      {L"ewa\\wykoda_all.txt", &eaten}, {L"ewa\\wykwag_all.txt", &weights}, {L"ewa\\erg_all.txt", &burned}};
  for (const auto& [name, records] : lifetimes) {
    const std::string bytes = file(name);
    EXPECT_EQ(firstFields(lines(bytes), ';'), dates) << testing::PrintToString(std::wstring(name));
    EXPECT_EQ(bytes, recordsOf(*records, 0, kDays - 1)) << testing::PrintToString(std::wstring(name));
  }
  EXPECT_EQ(lines(file(L"ewa\\wykoda.txt")).size(), static_cast<std::size_t>(kDays - kRecentRecords));
  EXPECT_EQ(lines(file(L"ewa\\wykwag.txt")).size(), static_cast<std::size_t>(kDays - kRecentRecords));
  EXPECT_EQ(file(L"ewa\\erg.txt"), burned.back()) << "erg.txt holds the last day alone";

  // The export: a row for each day of each kind, after the byte-order mark
  // and the header.
  const std::wstring folder = L"export\\ewa-" + std::wstring(isoDates.back().begin(), isoDates.back().end()) + L"\\";
  const std::pair<const wchar_t*, const char*> exports[] = {
      {L"daily-history.csv", "date,energy [kcal],proteins [g],fat [g],carbohydrates [g],unparsed"},
      {L"weight-history.csv", "date,weight [kg],BMI,unparsed"},
      {L"burned-history.csv", "date,burned [kcal],unparsed"}};
  for (const auto& [name, header] : exports) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    std::vector<std::string> rows = lines(file(folder + name));
    ASSERT_FALSE(rows.empty()) << "no file";
    EXPECT_EQ(rows.front(), "\xEF\xBB\xBF" + std::string(header));
    rows.erase(rows.begin());
    EXPECT_EQ(firstFields(rows, ','), isoDates);
  }
  std::printf("[          ] 40 days in %.1f s\n", (e2e::nowMs() - started) / 1000);
}

}  // namespace

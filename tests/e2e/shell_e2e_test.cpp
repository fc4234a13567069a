// The main window of the running program: start, menu, screens, header line,
// About, and the ways to end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::MenuItem;
using e2e::Qiv;


// Control ids from ranges, e.g. {{124, 147}, {149, 149}}.
std::vector<int> ids(std::initializer_list<std::pair<int, int>> ranges) {
  // Both ends of a range belong to it, so {{124, 147}, {149, 149}} gives 124 to 147 and then 149,
  // 25 ids. A single id is a range with equal ends; a range whose first id is above its last adds
  // nothing. The ranges keep the order they are written in, which matters because the result is
  // compared element by element.
  std::vector<int> out;
  for (const auto& [first, last] : ranges)
    for (int id = first; id <= last; ++id) out.push_back(id);
  return out;
}

TEST(MainWindow, StartsInAnEmptyWorkingDirectoryWithItsTitleClassAndSize) {
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  EXPECT_EQ(e2e::windowText(window), L"QIV calorie counter");
  EXPECT_EQ(e2e::className(window), L"QIV calorie counter");
  EXPECT_TRUE(IsWindowVisible(window));

  // GetWindowRect measures the whole window in screen coordinates, so the 800 by 600 include the
  // caption and the borders, not just the client area.
  RECT frame;
  ASSERT_TRUE(GetWindowRect(window, &frame));
  EXPECT_EQ(frame.right - frame.left, 800);
  EXPECT_EQ(frame.bottom - frame.top, 600);

  const LONG style = GetWindowLongW(window, GWL_STYLE);
  // 0x008A0000 is WS_BORDER (0x00800000), WS_SYSMENU (0x00080000) and WS_MINIMIZEBOX (0x00020000)
  // together. Comparing with the whole mask demands all three bits; a plain test for nonzero would
  // pass with one of them.
  EXPECT_EQ(style & 0x008A0000, 0x008A0000) << std::hex << style;  // border, system menu, minimize box
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0) << std::hex << style;
  // Windows itself adds WS_EX_WINDOWEDGE to windows with certain borders, so that bit is left out
  // and every other extended style must be absent.
  EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & ~(WS_EX_WINDOWEDGE), 0);
}

// The main menu as the user sees it: popups, captions, ids and separators.
TEST(MainWindow, MenuBarHoldsEveryPopupAndItem) {
  struct Entry {
    const wchar_t* caption;  // nullptr: separator
    int id;
  };
  struct Popup {
    const wchar_t* caption;
    std::vector<Entry> items;
  };
  const std::vector<Popup> expected = {
      {L"&User", {{L"&Login...", 200}, {L"Log&out...", 201}, {L"&Profile...", 204}, {L"&Add/Remove...", 202},
                  {nullptr, 0}, {L"&Exit", 203}, {nullptr, 0}, {L"&Restore from backup...", 1030},
                  {L"E&xport to CSV...", 1031}, {nullptr, 0}, {L"&Undo", 1060}}},
      {L"&Raports", {{L"&Weight/BMI", 210}, {L"W&HR", 214}, {L"&Eaten calories", 212}, {L"&Burned calories", 215},
                     {L"&Recipes", 213}}},
      {L"C&harts", {{L"&Weight", 270}, {nullptr, 0}, {L"&Calories", 271}, {L"&Proteins", 272}, {L"&Fat", 273},
                    {L"Ca&rbohydrates", 274}, {nullptr, 0}, {L"&Trends...", 1040}}},
      {L"&Factors", {{L"&BMI", 221}, {L"&WHR", 224}, {L"BM&R", 225}}},
      {L"&Calories", {{L"&Nutritions...", 231}, {nullptr, 0}, {L"Daily &requirement", 232}, {L"&Daily balance", 233},
                      {nullptr, 0}, {L"&Burn fat and calories...", 238}, {L"&Energy balance", 239}}},
      {L"&Database", {{L"&add product...", 240}, {L"&remove product...", 241}}},
      {L"&Other...", {{L"&About programme...", 250}, {nullptr, 0}, {L"&Weight exchanges...", 252}}},
  };

  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  const std::vector<MenuItem> bar = e2e::menuBar(qiv.window());
  // The sizes are asserted, not just expected: the loops below index both lists alike and would
  // read past the end of a shorter menu.
  ASSERT_EQ(bar.size(), expected.size());
  for (size_t p = 0; p < expected.size(); ++p) {
    SCOPED_TRACE(testing::Message() << "popup " << p);
    EXPECT_EQ(bar[p].caption, expected[p].caption);
    ASSERT_EQ(bar[p].popup.size(), expected[p].items.size());
    for (size_t i = 0; i < expected[p].items.size(); ++i) {
      // The trace adds the popup and item positions to a failure, which would otherwise show two
      // captions without their place in the menu.
      SCOPED_TRACE(testing::Message() << "item " << i);
      const Entry& want = expected[p].items[i];
      const MenuItem& got = bar[p].popup[i];
      EXPECT_EQ(got.separator, want.caption == nullptr);
      // A separator is compared by its kind and place alone; the 0 given as its id in the table is
      // a filler.
      if (want.caption) {
        EXPECT_EQ(got.caption, want.caption);
        EXPECT_EQ(got.id, want.id);
      }
    }
  }
}

// After the start nobody is logged in.
TEST(MainWindow, MenuItemsAfterStartAreThoseOfTheLoggedOutState) {
  const std::vector<int> enabled = {200, 202, 203, 240, 241, 250, 252};
  const std::vector<int> grayed = {201, 204, 210, 212, 213, 214, 215, 221, 224, 225,
                                   231, 232, 233, 238, 239, 270, 271, 272, 273, 274, 1040, 1060};
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  // The pairs hold the lists' addresses, so both have one type and no vector is copied; the flag
  // is the state wanted for the whole list.
  for (const auto& [list, wantGrayed] : {std::pair{&enabled, false}, std::pair{&grayed, true}}) {
    for (int id : *list) {
      const std::optional<MenuItem> item = e2e::menuItem(qiv.window(), id);
      ASSERT_TRUE(item) << "no menu item " << id;
      EXPECT_EQ(item->grayed, wantGrayed) << "menu item " << id;
    }
  }
}

// Every screen shows exactly its own controls and draws the header line at
// its height. The grayed menu commands still reach the window procedure, so
// each screen is reached through its command.
struct ScreenCase {
  const char* name;
  int command;  // 0: the start screen, right after the start
  // Compared as a whole vector: a missing control fails, an extra one too, and so does another
  // order than the one visibleControlIds gives.
  std::vector<int> controls;
  int headerLineY;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of ScreenCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class Screens : public testing::TestWithParam<ScreenCase> {};

TEST_P(Screens, ShowExactlyTheirControlsAndTheHeaderLine) {
  const ScreenCase& screen = GetParam();
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  if (screen.command) qiv.command(screen.command);

  EXPECT_EQ(e2e::visibleControlIds(window), screen.controls);

  // The empty string means the line was found; any other result fails the test and appears in its
  // message.
  EXPECT_EQ(e2e::waitForHeaderLine(window, screen.headerLineY), "");
}

// Control 119 and the eight from 151 to 158, shared by the five report screens.
const std::vector<int> kReportControls = ids({{119, 119}, {151, 158}});

// The lambda makes each case's name the end of its test name, as in
// Shell/Screens.ShowExactlyTheirControlsAndTheHeaderLine/Bmi221. Names must therefore be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shell, Screens,
    testing::Values(ScreenCase{"Start", 0, {}, 20},
                    ScreenCase{"WeightExchangers252", 252, {}, 20},
                    ScreenCase{"Bmi221", 221, ids({{101, 103}}), 20},
                    ScreenCase{"Whr224", 224, ids({{104, 107}}), 20},
                    ScreenCase{"WeightReports210", 210, kReportControls, 20},
                    ScreenCase{"WhrReports214", 214, kReportControls, 20},
                    ScreenCase{"DailyRequirement232", 232, ids({{120, 123}, {166, 175}}), 20},
                    ScreenCase{"Nutritions231", 231, ids({{124, 147}, {149, 149}, {183, 184}}), 20},
                    ScreenCase{"CalorieReports212", 212, kReportControls, 20},
                    ScreenCase{"RecipeReports213", 213, kReportControls, 20},
                    ScreenCase{"BurnCalories238", 238, ids({{159, 164}, {177, 177}, {179, 180}}), 27},
                    ScreenCase{"BurnedReports215", 215, kReportControls, 20},
                    ScreenCase{"DailyBalance233", 233, ids({{165, 165}}), 20},
                    ScreenCase{"WeightChart270", 270, {}, 20},
                    ScreenCase{"CalorieChart271", 271, {}, 20},
                    ScreenCase{"ProteinChart272", 272, {}, 20},
                    ScreenCase{"FatChart273", 273, {}, 20},
                    ScreenCase{"CarbChart274", 274, {}, 20},
                    ScreenCase{"Bmr225", 225, ids({{101, 101}, {176, 176}}), 27},
                    ScreenCase{"EnergyBalance239", 239, ids({{181, 182}}), 27},
                    ScreenCase{"Trends1040", 1040, ids({{1041, 1044}}), 20}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// Switching screens hides the controls of the screen before.
TEST(MainWindow, SwitchingScreensHidesTheControlsOfTheScreenBefore) {
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  qiv.command(231);
  // Without this check the test could pass by never having shown a control. Screen 252 has none of
  // its own, so whatever is visible after it was left by 231.
  ASSERT_FALSE(e2e::visibleControlIds(qiv.window()).empty());
  qiv.command(252);
  EXPECT_EQ(e2e::visibleControlIds(qiv.window()), std::vector<int>{});
}

TEST(MainWindow, AboutOpensModalAndOkClosesIt) {
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  qiv.command(250);
  HWND about = qiv.waitForDialog(L"About QIV cc");
  ASSERT_TRUE(about) << "no About dialog";
  EXPECT_EQ(e2e::windowText(about), L"QIV calorie counter");
  const std::vector<std::wstring> texts = e2e::childTexts(about);
  // rfind from position 0 matches only at the start of a text, so more may follow the version
  // there.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const std::wstring& t) { return t.rfind(L"Core version 2.6.4 XE", 0) == 0; }))
      << "no \"Core version 2.6.4 XE\"";
  // A modal dialog disables its owner while it is open; the owner must be enabled again once the
  // dialog has gone, or the program would take no more input.
  EXPECT_FALSE(IsWindowEnabled(qiv.window())) << "the About dialog is not modal";

  e2e::pressDialogButton(about, IDOK);
  EXPECT_TRUE(qiv.waitNoDialog()) << "OK did not close the About dialog";
  EXPECT_TRUE(IsWindowEnabled(qiv.window()));
  qiv.command(252);  // the program goes on
  EXPECT_TRUE(IsWindow(qiv.window()));
}

// Every way to end the program ends it at once with exit code 0.
struct EndCase {
  // The message is posted to the main window just as given here, one case for each way to end.
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class Ending : public testing::TestWithParam<EndCase> {};

TEST_P(Ending, EndsTheProgramWithExitCodeZero) {
  const EndCase& end = GetParam();
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  // Posted, not sent: the message passes through the program's own message loop, and the test
  // doesn't wait inside a call to a window that is being destroyed.
  ASSERT_TRUE(PostMessageW(qiv.window(), end.message, end.wParam, end.lParam));
  const std::optional<DWORD> code = qiv.waitForExit();
  // No exit code means the wait ran out. The assertion also guards the dereference below.
  ASSERT_TRUE(code) << "the program still runs";
  EXPECT_EQ(*code, 0u);
}

// The value is 0x203E0001: the repeat count in the low word, the scan code in bits 16 to 23, and
// bit 29 for Alt. Default handling of WM_SYSKEYDOWN closes a window on F4 only with that Alt bit
// set.
constexpr LPARAM kAltF4KeyData = 1 | (0x3E << 16) | (1 << 29);  // repeat 1, scan code of F4, Alt held

// Closing by the system menu, by key, by WM_CLOSE and by the menu's Exit item (203) enter the
// program at different points, yet must end alike. A menu command carries 0 in the high word of
// wParam and in lParam, so 203 alone is enough.
INSTANTIATE_TEST_SUITE_P(
    Shell, Ending,
    testing::Values(EndCase{"CloseBox", WM_SYSCOMMAND, SC_CLOSE, 0},
                    EndCase{"AltF4", WM_SYSKEYDOWN, VK_F4, kAltF4KeyData},
                    EndCase{"WmClose", WM_CLOSE, 0, 0},
                    EndCase{"ExitCommand", WM_COMMAND, 203, 0}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace

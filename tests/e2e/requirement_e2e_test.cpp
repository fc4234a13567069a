// The daily requirement screen in the running program: the range of the
// profile, and the personal limits set with "Activate" and dropped with "Clear".
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kList = 700, kNameEdit = 701, kAdd = 702;
constexpr int kAge = 704, kHeight = 705, kSex = 706, kLifeStyle = 707, kCondition = 708;
constexpr int kActivate = 174, kClear = 175;
// Statics of the energy, protein, fat and carbohydrate requirement.
constexpr std::array<int, 4> kRanges = {120, 121, 122, 123};
// Edits of the limits: lower and upper energy, proteins, fat, carbohydrates.
constexpr std::array<int, 8> kLimits = {166, 167, 168, 169, 170, 171, 172, 173};

const std::wstring kTitle = L"QIV calorie counter";
const std::string kWomanOfThirty = "30\r\n165\r\nwomen\r\nmedium\r\nnone";
const std::vector<std::wstring> kWomanOfThirtyRanges = {L"2400-2800", L"80", L"80-110", L"395-440"};
const std::vector<std::wstring> kUnavailable(4, L" unavailable");

// Colour of "Active setups" / "Unactive setups"; "Unactive" starts 10 pixels
// further left, so only it has pixels of that colour left of x = 589.
constexpr COLORREF kSetupsColour = RGB(0, 0, 165);

template <size_t N>
std::vector<std::wstring> texts(HWND window, const std::array<int, N>& ids) {
  std::vector<std::wstring> out;
  for (int id : ids) out.push_back(e2e::controlText(window, id));
  return out;
}

std::vector<std::wstring> rangeTexts(HWND window) { return texts(window, kRanges); }
std::vector<std::wstring> limitTexts(HWND window) { return texts(window, kLimits); }

// Waits until the screen shows "Active setups" (active) or "Unactive setups".
bool waitForSetups(HWND window, bool active) {
  return e2e::waitForPixels(window, 578, 512, 140, 26, [&](const e2e::Pixels& p) {
    int left = 0, all = 0;
    for (int y = p.top; y < p.top + p.height; ++y)
      for (int x = p.left; x < p.left + p.width; ++x)
        if (p.at(x, y) == kSetupsColour) {
          ++all;
          if (x < 589) ++left;
        }
    return all > 0 && (left > 0) != active;
  });
}

void logIn(Qiv& qiv) {
  qiv.command(200);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kList, 0);
  e2e::pressDialogButton(login, IDOK);
}

TEST(DailyRequirement, WomanOfThirtyWithAMediumLifeHerProfileAndRange) {
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);

  qiv.command(202);
  HWND users = qiv.waitForDialog(L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::typeText(users, kNameEdit, L"ewa");
  e2e::clickButton(users, kAdd);
  ASSERT_EQ(e2e::listItems(users, kList), std::vector<std::wstring>{L"ewa"});
  e2e::pressDialogButton(users, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog());

  logIn(qiv);
  e2e::answerMessageBox(qiv, L"CAUTION!!\nFill up Your profile!", kTitle);
  ASSERT_TRUE(qiv.waitNoDialog());

  qiv.command(204);
  HWND profile = qiv.waitForDialog(L"YOUR PROFILE");
  ASSERT_TRUE(profile);
  e2e::typeText(profile, kAge, L"30");
  e2e::typeText(profile, kHeight, L"165");
  e2e::selectComboItem(profile, kSex, 0);        // women
  e2e::selectComboItem(profile, kLifeStyle, 1);  // medium
  e2e::selectComboItem(profile, kCondition, 3);  // none
  e2e::pressDialogButton(profile, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog()) << "OK does not close the profile";
  EXPECT_EQ(qiv.file(L"ewa\\info.ASC"), kWomanOfThirty);

  qiv.command(232);
  EXPECT_EQ(rangeTexts(window), kWomanOfThirtyRanges);
  EXPECT_EQ(limitTexts(window), std::vector<std::wstring>(8));
  EXPECT_TRUE(waitForSetups(window, false)) << "no \"Unactive setups\"";
  EXPECT_EQ(qiv.file(L"ewa\\zapot.ASC"), std::string()) << "limits stored without Activate";
}

TEST(DailyRequirement, ActivateStoresTheLimitsRefusesSmallOnesAndClearDropsThem) {
  Qiv qiv({{L"users.ASC", "ewa"}, {L"ewa\\info.ASC", kWomanOfThirty}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  logIn(qiv);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login of a complete profile";
  qiv.command(232);
  ASSERT_EQ(rangeTexts(window), kWomanOfThirtyRanges);

  const std::vector<std::wstring> typed = {L"1500", L"2000", L"50", L"80", L"40", L"70", L"200", L"300"};
  for (size_t i = 0; i < kLimits.size(); ++i) e2e::typeText(window, kLimits[i], typed[i]);
  e2e::clickButton(window, kActivate);
  qiv.sync();
  const std::string active = "1\r\n1500\r\n2000\r\n50\r\n80\r\n40\r\n70\r\n200\r\n300\r\n";
  EXPECT_EQ(qiv.file(L"ewa\\zapot.ASC"), active);
  EXPECT_EQ(rangeTexts(window), kUnavailable);
  EXPECT_EQ(limitTexts(window), typed);
  EXPECT_TRUE(waitForSetups(window, true)) << "no \"Active setups\"";

  // A lower energy limit below 110 is refused and nothing changes.
  e2e::setControlText(window, kLimits[0], L"");
  e2e::typeText(window, kLimits[0], L"100");
  e2e::clickButton(window, kActivate);
  const std::wstring tooSmall = L"CAUTION!!\nAt least one of the lower limit is too SMALL!\nChange it";
  HWND box = qiv.waitForDialog(tooSmall);
  ASSERT_TRUE(box) << "no \"too SMALL\" message";
  EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr) << "the message has an owner window";
  e2e::answerMessageBox(qiv, tooSmall, kTitle);
  ASSERT_TRUE(qiv.waitNoDialog());
  EXPECT_EQ(qiv.file(L"ewa\\zapot.ASC"), active);
  EXPECT_EQ(rangeTexts(window), kUnavailable);

  // Clear keeps line 1 alone; the repaint empties the edits and shows the
  // range computed when the screen was selected.
  e2e::clickButton(window, kClear);
  qiv.sync();
  EXPECT_EQ(qiv.file(L"ewa\\zapot.ASC"), std::string("0\r\n"));
  EXPECT_EQ(limitTexts(window), std::vector<std::wstring>(8));
  EXPECT_EQ(rangeTexts(window), kWomanOfThirtyRanges);
  EXPECT_TRUE(waitForSetups(window, false)) << "no \"Unactive setups\"";
}

}  // namespace

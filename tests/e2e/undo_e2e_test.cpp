// Undo in the running program: a day's list cleared by a misclick and given
// back with Ctrl+Z pressed on the keyboard, the list and every file of the
// day byte for byte as before the Clear; the same for the burned total; and
// an edit that has the focus keeps Ctrl+Z for its own typing.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;
using Texts = std::vector<std::wstring>;

constexpr int kAdd = 127, kWeight = 128, kYourList = 134, kClearList = 146;
constexpr int kActivities = 159, kMinutes = 160, kCount = 161, kAddBurned = 177, kClearBurned = 179,
              kBurnedToday = 180;
constexpr int kUndoItem = 1060;

const std::wstring kTitle = L"QIV calorie counter";
const Qiv::Files kEwa = {{L"users.ASC", "ewa"}, {L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}};
const std::vector<std::wstring> kDayFiles = {L"ewa\\bilans.ASC", L"ewa\\z1.ASC", L"ewa\\z2.ASC", L"ewa\\wykoda.txt",
                                             L"ewa\\wykoda_all.txt"};
const std::vector<std::wstring> kBurnedFiles = {L"ewa\\erg.txt", L"ewa\\erg_all.txt"};

std::map<std::wstring, std::optional<std::string>> filesOf(const Qiv& qiv, const std::vector<std::wstring>& names) {
  std::map<std::wstring, std::optional<std::string>> files;
  for (const std::wstring& name : names) files[name] = qiv.file(name);
  return files;
}

// The menu item as the user sees it: its text and whether it is grayed.
std::wstring undoItem(HWND window) {
  const std::optional<e2e::MenuItem> item = e2e::menuItem(window, kUndoItem);
  if (!item) return L"(none)";
  return item->caption + (item->grayed ? L" (grayed)" : L"");
}

bool waitForList(HWND window, const Texts& items) {
  return e2e::pollUntil(e2e::kTimeoutMs, [&] { return e2e::listItems(window, kYourList) == items; });
}

// Ewa logged in, on the composer with two portions in her list.
HWND composeTwo(Qiv& qiv) {
  HWND window = qiv.window();
  if (!window) return nullptr;
  e2e::logInFirstUser(qiv);
  qiv.command(231);
  e2e::pickProduct(window, L"fruits", L"frozen", L"frozen plums");
  e2e::retypeText(window, kWeight, L"150");
  e2e::clickButton(window, kAdd);
  e2e::pickProduct(window, L"fruits", L"frozen", L"frozen strawberries");
  e2e::retypeText(window, kWeight, L"200");
  e2e::clickButton(window, kAdd);
  qiv.sync();
  return window;
}

TEST(Undo, CtrlZGivesBackAClearedListAndTheDaysFilesByteForByte) {
  Qiv qiv(kEwa);
  HWND window = composeTwo(qiv);
  ASSERT_TRUE(window);
  const Texts list = e2e::listItems(window, kYourList);
  ASSERT_EQ(list, (Texts{L"frozen plums  150.0g", L"frozen strawberries  200.0g"}));
  const auto before = filesOf(qiv, kDayFiles);
  EXPECT_EQ(undoItem(window), L"&Undo Add");

  e2e::clickButton(window, kClearList);
  qiv.sync();
  ASSERT_EQ(e2e::listItems(window, kYourList), Texts{});
  ASSERT_NE(filesOf(qiv, kDayFiles), before);
  EXPECT_EQ(undoItem(window), L"&Undo Clear list");
  e2e::screenshot(window, "screenshot-undo-clear-list");
  const auto cleared = filesOf(qiv, kDayFiles);

  // In the weight's edit, Ctrl+Z is the edit's: the day stays cleared.
  for (int i = 0; i < 20 && e2e::focusedControl(window) != kWeight; ++i) e2e::pressKey(window, VK_TAB);
  ASSERT_TRUE(e2e::waitForFocus(window, kWeight));
  e2e::typeKeys(window, L"75");
  e2e::pressKey(window, 'Z', e2e::kControl);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{});
  EXPECT_EQ(filesOf(qiv, kDayFiles), cleared);

  // Anywhere else in the window it is the menu's Undo.
  e2e::pressKey(window, VK_TAB);
  ASSERT_TRUE(e2e::waitForFocus(window, kAdd));
  e2e::pressKey(window, 'Z', e2e::kControl);
  EXPECT_TRUE(waitForList(window, list));
  qiv.sync();
  EXPECT_EQ(filesOf(qiv, kDayFiles), before);
  EXPECT_EQ(undoItem(window), L"&Undo (grayed)");
  EXPECT_TRUE(qiv.dialogs().empty()) << "a message came with the undo";

  // One level: a second Ctrl+Z changes nothing.
  e2e::pressKey(window, 'Z', e2e::kControl);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), list);
  EXPECT_EQ(filesOf(qiv, kDayFiles), before);
}

TEST(Undo, CtrlZGivesBackTheBurnedTotalAndItsLifetimeRecord) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  qiv.command(238);
  e2e::chooseListItem(window, kActivities, L"jogging");
  e2e::retypeText(window, kMinutes, L"30");
  e2e::clickButton(window, kCount);
  e2e::clickButton(window, kAddBurned);
  qiv.sync();
  const std::wstring total = e2e::controlText(window, kBurnedToday);
  ASSERT_FALSE(total.empty());
  const auto before = filesOf(qiv, kBurnedFiles);
  ASSERT_TRUE(before.at(L"ewa\\erg.txt").has_value());

  e2e::clickButton(window, kClearBurned);
  e2e::answerMessageBox(qiv, L"Balance has been cleared", kTitle);
  ASSERT_NE(filesOf(qiv, kBurnedFiles), before);
  EXPECT_EQ(undoItem(window), L"&Undo CLEAR burned");

  e2e::pressKey(window, 'Z', e2e::kControl);
  EXPECT_TRUE(e2e::waitForText(window, kBurnedToday, total));
  qiv.sync();
  EXPECT_EQ(filesOf(qiv, kBurnedFiles), before);
  EXPECT_EQ(undoItem(window), L"&Undo (grayed)");
}

// A file the action wrote changed since by another program: the undo writes
// nothing and says which file.
TEST(Undo, AFileChangedSinceIsNotWrittenOverAndIsNamed) {
  Qiv qiv(kEwa);
  HWND window = composeTwo(qiv);
  ASSERT_TRUE(window);
  e2e::clickButton(window, kClearList);
  qiv.sync();
  const std::wstring z1 = qiv.workingDir().path() + L"\\ewa\\z1.ASC";
  ASSERT_TRUE(e2e::writeFile(z1, "9.5"));
  const auto changed = filesOf(qiv, kDayFiles);

  e2e::pressKey(window, 'Z', e2e::kControl);
  HWND box = qiv.waitForDialog(kTitle);
  ASSERT_TRUE(box);
  const std::wstring told = e2e::messageBoxText(box);
  EXPECT_EQ(told.rfind(L"Nothing was undone:\n", 0), 0u) << told;
  EXPECT_NE(told.find(L"z1.ASC was changed since"), std::wstring::npos) << told;
  e2e::pressDialogButton(box, IDOK);
  qiv.sync();
  EXPECT_EQ(filesOf(qiv, kDayFiles), changed);
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{});
  EXPECT_EQ(undoItem(window), L"&Undo (grayed)");
}

}  // namespace

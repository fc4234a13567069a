// The keyboard in the running program, through real key presses: a meal
// composed with the keyboard alone, Enter on the BMI screen, the menu through
// Alt and its mnemonics, Esc in the dialogs.
//
// With QIV_SCREENSHOTS set to a folder, the composer with the focus on the
// weight and the BMI screen with the focus on "Save raport" are saved there
// (screenshot-composer-keyboard.bmp, screenshot-bmi-keyboard.bmp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;
using Texts = std::vector<std::wstring>;

constexpr int kMainCategory = 124, kSubcategory = 125, kProducts = 126, kWeight = 128;
constexpr int kPortionKcal = 129, kYourList = 134, kTotalWeight = 137;
constexpr int kBodyWeight = 101, kSaveBmi = 103, kWaist = 104, kReportBmi = 711;
constexpr int kLoginList = 700;

const Qiv::Files kEwa = {{L"users.ASC", "ewa"}, {L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}};
const Qiv::Files kJan = {{L"users.ASC", "jan"}, {L"jan\\info.ASC", "19\r\n180\r\nmen\r\nmedium\r\nathlete"}};

std::wstring selectedComboText(HWND window, int id) {
  const Texts items = e2e::comboItems(window, id);
  const int index = e2e::comboSelection(window, id);
  return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : L"";
}

// Presses the key `count` times and checks that the focus then lies on `id`.
void pressUntilFocus(HWND window, WORD key, unsigned modifiers, int count, int id) {
  for (int i = 0; i < count; ++i) e2e::pressKey(window, key, modifiers);
  EXPECT_TRUE(e2e::waitForFocus(window, id)) << "the focus is on " << e2e::focusedControl(window) << ", not " << id;
}

// Types a letter into a combo box and waits until it has chosen `item`.
void typeToChoose(HWND window, int id, wchar_t letter, const std::wstring& item) {
  e2e::typeKeys(window, std::wstring(1, letter));
  EXPECT_TRUE(e2e::waitForText(window, id, item)) << "combo " << id << " shows " << testing::PrintToString(
                                                         selectedComboText(window, id));
}

// The weight typed over the product's reference mass, then Enter.
void weighAndAdd(Qiv& qiv, const std::wstring& weight) {
  HWND window = qiv.window();
  pressUntilFocus(window, VK_TAB, e2e::kNoModifiers, 1, kWeight);  // the product's weight comes next
  e2e::typeKeys(window, weight);
  EXPECT_TRUE(e2e::waitForText(window, kWeight, weight)) << "the typed weight does not replace the mass";
  e2e::pressKey(window, VK_RETURN);
  qiv.sync();
  EXPECT_TRUE(e2e::waitForFocus(window, kProducts)) << "after Add the focus is not on the products";
}

TEST(Keyboard, TwoPortionsComposedWithTheKeyboardAlone) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  qiv.command(231);
  ASSERT_TRUE(e2e::waitForFocus(window, kMainCategory)) << "entering the composer does not focus the main category";

  // Letters step through the closed box and the focus stays there.
  typeToChoose(window, kMainCategory, L'f', L"fats");
  typeToChoose(window, kMainCategory, L'f', L"fish");
  typeToChoose(window, kMainCategory, L'f', L"fruits");
  EXPECT_EQ(e2e::focusedControl(window), kMainCategory);
  pressUntilFocus(window, VK_TAB, e2e::kNoModifiers, 1, kSubcategory);
  typeToChoose(window, kSubcategory, L'f', L"fresh");
  typeToChoose(window, kSubcategory, L'f', L"frozen");
  // The open list closed with Enter moves on to the products.
  e2e::pressKey(window, VK_F4);
  pressUntilFocus(window, VK_RETURN, e2e::kNoModifiers, 1, kProducts);
  EXPECT_EQ(selectedComboText(window, kSubcategory), L"frozen");
  const Texts products = e2e::listItems(window, kProducts);
  ASSERT_GE(products.size(), 2u);
  ASSERT_EQ(products[0], L"frozen plums");
  ASSERT_EQ(products[1], L"frozen strawberries");

  e2e::pressKey(window, VK_HOME);
  EXPECT_TRUE(e2e::waitForText(window, kWeight, L"100")) << "Home chooses no product";
  weighAndAdd(qiv, L"150");
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{L"frozen plums  150.0g"});

  e2e::pressKey(window, VK_DOWN);
  EXPECT_EQ(e2e::listSelection(window, kProducts), 1);
  EXPECT_TRUE(e2e::waitForText(window, kPortionKcal, L"28")) << "Down chooses no product";
  pressUntilFocus(window, VK_TAB, e2e::kNoModifiers, 1, kWeight);
  e2e::screenshot(window, "composer-keyboard");
  pressUntilFocus(window, VK_TAB, e2e::kShift, 1, kProducts);
  weighAndAdd(qiv, L"200");

  EXPECT_EQ(e2e::listItems(window, kYourList), (Texts{L"frozen plums  150.0g", L"frozen strawberries  200.0g"}));
  EXPECT_EQ(e2e::controlText(window, kTotalWeight), L"350.");
  const std::string bilans = qiv.file(L"ewa\\bilans.ASC").value_or("");
  const std::string today = bilans.substr(0, bilans.find('\r'));
  ASSERT_FALSE(today.empty());
  // 67.5 + 56 kcal, 0.75 + 1.4 g proteins, 0.3 + 0.8 g fat, 15.45 + 10.8 g carbohydrates.
  EXPECT_EQ(bilans, today + "\r\n123.5\r\n2.15\r\n1.1\r\n26.25");
  EXPECT_EQ(qiv.file(L"ewa\\wykoda.txt"), today + ";123.5;2.15;1.1;26.25;\r\n");
  EXPECT_EQ(qiv.file(L"ewa\\z1.ASC"), "2.625");
}

TEST(Keyboard, TheBmiScreenFromTheMenuCountsOnEnterAndEscClosesItsReport) {
  Qiv qiv(kJan);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  e2e::pressKey(window, 'F', e2e::kAlt);  // "&Factors"
  e2e::pressKey(window, 'B');             // "&BMI"
  qiv.sync();
  ASSERT_TRUE(e2e::waitForFocus(window, kBodyWeight)) << "the BMI screen did not come with its weight focused";

  e2e::typeKeys(window, L"80");
  e2e::pressKey(window, VK_RETURN);
  qiv.sync();
  pressUntilFocus(window, VK_TAB, e2e::kNoModifiers, 2, kSaveBmi);  // past "Count BMI"
  qiv.sync();
  e2e::screenshot(window, "bmi-keyboard");
  e2e::pressKey(window, VK_RETURN);
  HWND report = qiv.waitForDialog(L"SAVE REPORT - BODY WEIGHT");
  ASSERT_TRUE(report) << "Enter on \"Save raport\" opens no report";
  EXPECT_EQ(e2e::controlText(report, kReportBmi), L"24.6914") << "Enter in the weight did not count the BMI";

  e2e::pressKey(report, VK_ESCAPE);
  EXPECT_TRUE(e2e::waitDestroyed(report)) << "Esc does not close the report";
  EXPECT_EQ(qiv.file(L"jan\\waga.ASC"), std::nullopt);
  qiv.sync();
  EXPECT_TRUE(e2e::waitForFocus(window, kSaveBmi)) << "the focus does not come back to the screen";

  // The menu from a control that has the focus.
  e2e::pressKey(window, 'F', e2e::kAlt);  // "&Factors"
  e2e::pressKey(window, 'W');             // "&WHR"
  qiv.sync();
  EXPECT_TRUE(e2e::waitForFocus(window, kWaist)) << "Alt, F, W from a button does not enter the WHR screen";
}

TEST(Keyboard, EscClosesTheLoginDialogAsItsCancelDoes) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::pressKey(window, 'U', e2e::kAlt);  // "&User"
  e2e::pressKey(window, 'L');             // "&Login..."
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login) << "Alt, U, L opens no login dialog";
  e2e::selectListItem(login, kLoginList, 0);
  e2e::pressKey(login, VK_ESCAPE);
  EXPECT_TRUE(e2e::waitDestroyed(login)) << "Esc does not close the login dialog";
  ASSERT_TRUE(qiv.waitNoDialog());
  // Nobody is logged in: the composer's command stays grayed.
  const std::optional<e2e::MenuItem> nutritions = e2e::menuItem(window, 231);
  ASSERT_TRUE(nutritions);
  EXPECT_TRUE(nutritions->grayed);
  EXPECT_EQ(qiv.file(L"ewa\\bilans.ASC"), std::nullopt);
}

}  // namespace

// The meal composer in the running program: a meal composed through the real
// combo boxes, list and edit, with the day's files on disk; and a product of
// the user's own added, found in the composer and the search, and removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;
using Texts = std::vector<std::wstring>;

constexpr int kMainCategory = 124, kAdd = 127, kWeight = 128;
constexpr int kYourList = 134, kRemove = 136, kClearList = 146, kFind = 149;
const std::vector<int> kPortion = {129, 130, 131, 132};
const std::vector<int> kTotals = {137, 138, 139, 140, 141};
const std::vector<int> kRatio = {142, 143, 144};
const std::vector<int> kExchanges = {183, 184};
// The product dialogs and the search.
constexpr int kProductMain = 732, kProductSub = 733, kProductName = 734, kProductKcal = 740, kProductProtein = 736,
              kProductFat = 737, kProductCarb = 738, kProductList = 739;
constexpr int kQuery = 728, kResults = 729, kSearchFind = 730;

const std::wstring kTitle = L"QIV calorie counter";
const Qiv::Files kEwa = {{L"users.ASC", "ewa"}, {L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}};

Texts texts(HWND window, const std::vector<int>& ids) {
  Texts out;
  for (int id : ids) out.push_back(e2e::controlText(window, id));
  return out;
}

// Ewa logged in, on the composer with frozen plums chosen; nullptr without a window.
HWND choosePlums(Qiv& qiv) {
  HWND window = qiv.window();
  if (!window) return nullptr;
  e2e::logInFirstUser(qiv);
  qiv.command(231);
  e2e::pickProduct(window, L"fruits", L"frozen", L"frozen plums");
  return window;
}

TEST(Composer, FrozenPlumsAddedRemovedAndClearedWithTheDaysFiles) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);
  qiv.command(231);
  ASSERT_EQ(e2e::comboItems(window, kMainCategory).size(), 22u);

  e2e::pickProduct(window, L"fruits", L"frozen", L"frozen plums");
  EXPECT_EQ(e2e::controlText(window, kWeight), L"100");
  EXPECT_EQ(texts(window, kPortion), (Texts{L"45", L"0.50", L"0.20", L"10.30"}));
  e2e::retypeText(window, kWeight, L"150");
  EXPECT_EQ(texts(window, kPortion), (Texts{L"67.5", L"0.75", L"0.3", L"15.45"}));

  e2e::clickButton(window, kAdd);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{L"frozen plums  150.0g"});
  EXPECT_EQ(texts(window, kTotals), (Texts{L"150.", L"67.5", L"0.75", L"0.3", L"15.45"}));
  EXPECT_EQ(texts(window, kRatio), (Texts{L"1", L"0.4", L"20.6"}));
  EXPECT_EQ(texts(window, kExchanges), (Texts{L"1.545", L"<0.1"}));
  const std::string bilans = qiv.file(L"ewa\\bilans.ASC").value_or("");
  const std::string today = bilans.substr(0, bilans.find('\r'));
  ASSERT_FALSE(today.empty());
  EXPECT_EQ(qiv.file(L"ewa\\bilans.ASC"), today + "\r\n67.5\r\n0.75\r\n0.3\r\n15.45");
  EXPECT_EQ(qiv.file(L"ewa\\z1.ASC"), "1.545");
  EXPECT_EQ(qiv.file(L"ewa\\z2.ASC"), "5.7e-002");
  EXPECT_EQ(qiv.file(L"ewa\\wykoda.txt"), today + ";67.5;0.75;0.3;15.45;\r\n");

  e2e::selectListItem(window, kYourList, 0);
  e2e::clickButton(window, kRemove);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{});
  EXPECT_EQ(texts(window, kTotals), Texts(5, L"0"));
  EXPECT_EQ(texts(window, kExchanges), Texts(2, L"0"));
  EXPECT_EQ(qiv.file(L"ewa\\bilans.ASC"), today + "\r\n0.\r\n0.\r\n0.\r\n0.");
  EXPECT_EQ(qiv.file(L"ewa\\z1.ASC"), "0.");

  e2e::clickButton(window, kAdd);
  e2e::clickButton(window, kAdd);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts(2, L"frozen plums  150.0g"));
  EXPECT_EQ(qiv.file(L"ewa\\z2.ASC"), "0.114");
  e2e::clickButton(window, kClearList);
  qiv.sync();
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{});
  EXPECT_EQ(texts(window, kTotals), Texts(5, L"0"));
  EXPECT_EQ(qiv.file(L"ewa\\bilans.ASC"), today + "\r\n0.\r\n0.\r\n0.\r\n0.");
  EXPECT_EQ(qiv.file(L"ewa\\z1.ASC"), "0.");
  EXPECT_EQ(qiv.file(L"ewa\\z2.ASC"), "0.");
  EXPECT_EQ(qiv.file(L"ewa\\wykoda.txt"), today + ";0.;0.;0.;0.;\r\n");
}

TEST(Composer, AWeightBelowOneGramAsksForAnother) {
  Qiv qiv(kEwa);
  HWND window = choosePlums(qiv);
  ASSERT_TRUE(window);
  e2e::retypeText(window, kWeight, L".5");
  e2e::clickButton(window, kAdd);
  e2e::answerMessageBox(qiv, L"Choose some product from the list or change weight!", kTitle);
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{L"frozen plums  .5g"});
  EXPECT_EQ(texts(window, kTotals), Texts(5, L"0"));
}

// The day's four files, as they are on disk.
std::vector<std::optional<std::string>> dayFiles(const Qiv& qiv) {
  std::vector<std::optional<std::string>> files;
  for (const wchar_t* name : {L"ewa\\bilans.ASC", L"ewa\\z1.ASC", L"ewa\\z2.ASC", L"ewa\\wykoda.txt"})
    files.push_back(qiv.file(name));
  return files;
}

// Ewa on the composer with 150 g of frozen plums added; nullptr without a window.
HWND addPlums(Qiv& qiv) {
  HWND window = choosePlums(qiv);
  if (!window) return nullptr;
  e2e::retypeText(window, kWeight, L"150");
  e2e::clickButton(window, kAdd);
  qiv.sync();
  return window;
}

// A weight of 1e39 is beyond single precision: no values are shown for it,
// and Add is refused by the field's name; the list, the totals and the day's
// files stay as they were (no "inf", no 0).
TEST(Composer, AWeightBeyondSinglePrecisionIsRefusedAndNothingIsWritten) {
  Qiv qiv(kEwa);
  HWND window = addPlums(qiv);
  ASSERT_TRUE(window);
  const auto day = dayFiles(qiv);
  ASSERT_TRUE(day[0] && day[0]->find("67.5") != std::string::npos);
  const Texts totals = texts(window, kTotals), exchanges = texts(window, kExchanges);

  e2e::retypeText(window, kWeight, L"1e39");
  EXPECT_EQ(texts(window, kPortion), Texts(4, L"   -"));
  e2e::clickButton(window, kAdd);
  e2e::answerMessageBox(qiv, L"CAUTION!!\nThe number in \"Food weight[g]\" is out of range\nChange it", kTitle);
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{L"frozen plums  150.0g"});
  EXPECT_EQ(texts(window, kTotals), totals);
  EXPECT_EQ(texts(window, kExchanges), exchanges);
  EXPECT_EQ(dayFiles(qiv), day);
}

// A bilans.ASC edited by hand to 1e400 is neither zeroed nor made "inf" by
// the next Add, which is refused by the file's name.
TEST(Composer, ADayTotalEditedBeyondSinglePrecisionIsNotOverwritten) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::string today =
      std::to_string(now.wDay) + "." + std::to_string(now.wMonth) + "." + std::to_string(now.wYear);
  Qiv::Files files = kEwa;
  files.push_back({L"ewa\\bilans.ASC", today + "\r\n1e400\r\n10.\r\n20.\r\n30."});
  Qiv qiv(files);
  HWND window = choosePlums(qiv);
  ASSERT_TRUE(window);
  const auto day = dayFiles(qiv);
  ASSERT_EQ(day[0], today + "\r\n1e400\r\n10.\r\n20.\r\n30.");
  e2e::retypeText(window, kWeight, L"150");
  e2e::clickButton(window, kAdd);
  e2e::answerMessageBox(qiv, L"CAUTION!!\nThe numbers in bilans.ASC are out of range\nNothing was written", kTitle);
  EXPECT_EQ(e2e::listItems(window, kYourList), Texts{});
  EXPECT_EQ(texts(window, kTotals), Texts(5, L"0"));
  EXPECT_EQ(dayFiles(qiv), day);
}

// A bilans.ASC made read-only: the Add cannot be saved. One message names
// the file; the list, the totals and the day's four files stay as they were.
TEST(Composer, AnAddThatCannotBeSavedIsToldAndLeavesTheListAndTheFiles) {
  Qiv qiv(kEwa);
  HWND window = addPlums(qiv);
  ASSERT_TRUE(window);
  const auto day = dayFiles(qiv);
  const Texts list = e2e::listItems(window, kYourList), totals = texts(window, kTotals),
              exchanges = texts(window, kExchanges);
  ASSERT_EQ(list, Texts{L"frozen plums  150.0g"});
  const std::wstring bilans = qiv.workingDir().file(L"ewa\\bilans.ASC");
  ASSERT_TRUE(SetFileAttributesW(bilans.c_str(), FILE_ATTRIBUTE_READONLY));

  e2e::retypeText(window, kWeight, L"200");
  e2e::clickButton(window, kAdd);
  HWND box = qiv.waitForDialog();
  ASSERT_TRUE(box);
  const std::wstring told = e2e::messageBoxText(box);
  EXPECT_EQ(told.rfind(L"The day's food balance could not be saved\n", 0), 0u);
  EXPECT_NE(told.find(L"bilans.ASC"), std::wstring::npos);
  e2e::pressDialogButton(box, IDOK);
  EXPECT_TRUE(qiv.waitNoDialog());
  EXPECT_EQ(e2e::listItems(window, kYourList), list);
  EXPECT_EQ(texts(window, kTotals), totals);
  EXPECT_EQ(texts(window, kExchanges), exchanges);
  EXPECT_EQ(dayFiles(qiv), day);
  SetFileAttributesW(bilans.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

TEST(UserProducts, AddedFoundInTheComposerAndTheSearchThenRemoved) {
  Qiv qiv(kEwa);
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  e2e::logInFirstUser(qiv);

  qiv.command(240);
  HWND add = qiv.waitForDialog(L"DATABASE - ADD PRODUCT");
  ASSERT_TRUE(add);
  EXPECT_EQ(e2e::controlText(add, 735), L"100");
  e2e::typeText(add, kProductName, L"Green Apples");
  e2e::chooseComboItem(add, kProductMain, L"fruits");
  e2e::chooseComboItem(add, kProductSub, L"fresh");
  e2e::typeText(add, kProductKcal, L"52");
  e2e::typeText(add, kProductProtein, L"0.4");
  e2e::typeText(add, kProductFat, L"0.3");
  e2e::typeText(add, kProductCarb, L"11.8");
  e2e::pressDialogButton(add, IDOK);
  e2e::answerMessageBox(qiv, L"New product was added to database", kTitle);
  EXPECT_EQ(qiv.file(L"data.txt"), "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n");
  EXPECT_EQ(e2e::controlText(add, kProductName), L"");
  e2e::pressDialogButton(add, IDCANCEL);
  EXPECT_TRUE(e2e::waitDestroyed(add));

  qiv.command(231);
  e2e::pickProduct(window, L"fruits", L"fresh", L"green apples");
  EXPECT_EQ(texts(window, kPortion), (Texts{L"52", L"0.4", L"0.3", L"11.8"}));

  e2e::clickButton(window, kFind);
  HWND search = qiv.waitForDialog(L"WHERE TO LOOK FOR");
  ASSERT_TRUE(search);
  e2e::typeText(search, kQuery, L"apples");
  e2e::clickButton(search, kSearchFind);
  const Texts found = e2e::listItems(search, kResults);
  EXPECT_NE(std::find(found.begin(), found.end(), L"[B] fruits --> fresh --> green apples"), found.end());
  e2e::pressDialogButton(search, IDCANCEL);
  EXPECT_TRUE(e2e::waitDestroyed(search));

  qiv.command(241);
  HWND remove = qiv.waitForDialog(L"DATABASE - REMOVE PRODUCT");
  ASSERT_TRUE(remove);
  ASSERT_EQ(e2e::listItems(remove, kProductList), Texts{L"green apples"});
  e2e::selectListItem(remove, kProductList, 0);
  e2e::pressDialogButton(remove, IDOK);
  e2e::answerMessageBox(qiv, L"Are You sure??", kTitle, IDYES);
  EXPECT_EQ(qiv.file(L"data.txt"), "");
  EXPECT_EQ(e2e::listItems(remove, kProductList), Texts{});

  qiv.command(201);  // logout closes the dialogs that write files
  e2e::answerMessageBox(qiv, L"BYE, SEE YOU SOON!", kTitle);
  EXPECT_TRUE(e2e::waitDestroyed(remove));
}

// Product dialogs open side by side: each ADD and REMOVE changes data.txt as
// the others left it, never from what the dialog read when it opened.
TEST(UserProducts, DialogsOpenAtOnceKeepEachOthersChanges) {
  const std::string apples = "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n";
  const std::string pears = "fruits;fresh;pears;100;57;0.4;0.1;15.2;\r\n";
  Qiv qiv({{L"data.txt", apples + pears}});
  ASSERT_TRUE(qiv.window());
  HWND firstRemove = qiv.commandOpeningDialog(241);
  HWND secondRemove = qiv.commandOpeningDialog(241);
  HWND add = qiv.commandOpeningDialog(240);
  ASSERT_TRUE(firstRemove && secondRemove && add);

  e2e::chooseListItem(firstRemove, kProductList, L"pears");
  e2e::pressDialogButton(firstRemove, IDOK);
  e2e::answerMessageBox(qiv, L"Are You sure??", kTitle, IDYES);
  e2e::typeText(add, kProductName, L"figs");
  e2e::chooseComboItem(add, kProductMain, L"fruits");
  e2e::chooseComboItem(add, kProductSub, L"fresh");
  for (int id : {kProductKcal, kProductProtein, kProductFat, kProductCarb}) e2e::typeText(add, id, L"1");
  e2e::pressDialogButton(add, IDOK);
  e2e::answerMessageBox(qiv, L"New product was added to database", kTitle);
  // Its list still shows pears and no figs.
  e2e::chooseListItem(secondRemove, kProductList, L"green apples");
  e2e::pressDialogButton(secondRemove, IDOK);
  e2e::answerMessageBox(qiv, L"Are You sure??", kTitle, IDYES);
  EXPECT_EQ(qiv.file(L"data.txt"), std::string("fruits;fresh;figs;100;1;1;1;1;\r\n"));
}

}  // namespace

// Users in the running program: adding and removing them, logging in and out,
// the profile, and the names and states the program refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kList = 700, kNameEdit = 701, kAdd = 702, kRemove = 703;
constexpr int kAge = 704, kHeight = 705, kSex = 706, kLifeStyle = 707, kCondition = 708;

const std::wstring kForbidden =
    L"The name contain forbidden signs\n         space + -  / . ; ~ ` > < | : tab ! @ # $ % ^ & * ( ) \"";

// Waits for the message box showing `text`, checks its caption and presses `button`.
void answer(const Qiv& qiv, const std::wstring& text, const std::wstring& caption, int button = IDOK) {
  HWND box = qiv.waitForDialog(text);
  ASSERT_TRUE(box) << "no message box saying: " << testing::PrintToString(text);
  EXPECT_EQ(e2e::messageBoxText(box), text);
  EXPECT_EQ(e2e::windowText(box), caption);
  e2e::pressDialogButton(box, button);
}

HWND openDialog(Qiv& qiv, int command, const std::wstring& heading) {
  qiv.command(command);
  return qiv.waitForDialog(heading);
}

bool waitGone(HWND window) {
  for (int i = 0; i < 300 && IsWindow(window); ++i) Sleep(10);
  return !IsWindow(window);
}

// Clicks a button that may close its dialog (and so cannot be waited on):
// the click is posted; the caller waits for what follows.
void postClick(HWND dialog, int id) {
  HWND button = e2e::control(dialog, id);
  ASSERT_TRUE(button) << "no button " << id;
  PostMessageW(button, BM_CLICK, 0, 0);
}

// Clicks the button that closes the dialog and waits until it is gone.
void closeWith(Qiv& qiv, HWND dialog, int id) {
  postClick(dialog, id);
  EXPECT_TRUE(waitGone(dialog)) << "the dialog stays open";
  qiv.sync();
}

bool grayed(HWND window, int id) {
  const std::optional<e2e::MenuItem> item = e2e::menuItem(window, id);
  return item && item->grayed;
}

bool exists(const Qiv& qiv, const std::wstring& relative) {
  return GetFileAttributesW(qiv.workingDir().file(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The pixels of the header's user text ("user: NONE" or "user: " and the name).
std::vector<COLORREF> headerUser(Qiv& qiv) {
  qiv.sync();
  std::vector<COLORREF> pixels;
  for (int y = 2; y < 17; ++y) {
    const std::vector<COLORREF> row = e2e::clientRow(qiv.window(), y, 10, 160);
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

void logIn(Qiv& qiv, int index) {
  HWND login = openDialog(qiv, 200, L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kList, index);
  postClick(login, IDOK);
}

TEST(Users, AddLogInSaveTheProfileLogOutAndRemove) {
  Qiv qiv;
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<COLORREF> nobody = headerUser(qiv);

  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::setControlText(users, kNameEdit, L"anna");
  e2e::clickButton(users, kAdd);
  EXPECT_EQ(e2e::listItems(users, kList), std::vector<std::wstring>{L"anna"});
  EXPECT_EQ(e2e::controlText(users, kNameEdit), L"");
  for (const wchar_t* file : {L"waga.ASC", L"zjadlik.ASC", L"info.ASC", L"zestaw.ASC", L"whr.ASC", L"cwiczenia.ASC",
                              L"wykwag.txt", L"wykoda.txt"})
    EXPECT_EQ(qiv.file(std::wstring(L"anna\\") + file), std::string()) << testing::PrintToString(file);
  closeWith(qiv, users, IDOK);
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("anna"));

  logIn(qiv, 0);
  HWND box = qiv.waitForDialog(L"CAUTION!!\nFill up Your profile!");
  ASSERT_TRUE(box);
  EXPECT_EQ(e2e::windowText(box), L"QIV calorie counter");
  postClick(box, IDOK);
  ASSERT_TRUE(qiv.waitNoDialog());
  qiv.sync();
  EXPECT_TRUE(grayed(window, 200));
  for (int id : {201, 204, 210, 221, 231, 232, 233, 238, 239, 270}) EXPECT_FALSE(grayed(window, id)) << id;
  EXPECT_TRUE(exists(qiv, L"anna\\bilans.ASC"));
  EXPECT_TRUE(exists(qiv, L"anna\\zapot.ASC"));
  EXPECT_NE(headerUser(qiv), nobody) << "the header shows no user name";

  HWND profile = openDialog(qiv, 204, L"YOUR PROFILE");
  ASSERT_TRUE(profile);
  EXPECT_EQ(e2e::comboItems(profile, kSex), (std::vector<std::wstring>{L"women", L"men"}));
  EXPECT_EQ(e2e::comboSelection(profile, kSex), 1);
  EXPECT_EQ(e2e::comboSelection(profile, kLifeStyle), -1);
  EXPECT_EQ(e2e::comboItems(profile, kCondition),
            (std::vector<std::wstring>{L"pregnant", L"suckling mother", L"athlete", L"none"}));
  e2e::setControlText(profile, kAge, L"30");
  e2e::setControlText(profile, kHeight, L"165");
  e2e::selectComboItem(profile, kSex, 0);
  e2e::selectComboItem(profile, kLifeStyle, 1);
  e2e::selectComboItem(profile, kCondition, 3);
  qiv.command(221);  // the BMI screen; the save returns to the start screen
  closeWith(qiv, profile, IDOK);
  EXPECT_EQ(qiv.file(L"anna\\info.ASC"), std::string("30\r\n165\r\nwomen\r\nmedium\r\nnone"));
  qiv.sync();
  EXPECT_TRUE(e2e::visibleControlIds(window).empty()) << "not the start screen";

  qiv.command(201);
  answer(qiv, L"BYE, SEE YOU SOON!", L"QIV calorie counter");
  ASSERT_TRUE(qiv.waitNoDialog());
  EXPECT_FALSE(grayed(window, 200));
  for (int id : {201, 204, 210, 221, 231, 232, 233, 238, 239, 270}) EXPECT_TRUE(grayed(window, id)) << id;
  EXPECT_EQ(headerUser(qiv), nobody) << "the header does not show user: NONE";

  users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::selectListItem(users, kList, 0);
  EXPECT_EQ(e2e::controlText(users, kNameEdit), L"anna");
  e2e::clickButton(users, kRemove);
  answer(qiv, L"Delete user??", L"CAUTION", IDYES);
  EXPECT_TRUE(e2e::listItems(users, kList).empty());
  EXPECT_FALSE(exists(qiv, L"anna"));
  closeWith(qiv, users, IDOK);
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string());
}

TEST(Users, RefusedNamesCreateAndDeleteNothing) {
  Qiv qiv({{L"victim\\waga.ASC", "70;"}});
  ASSERT_TRUE(qiv.window());
  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);

  e2e::setControlText(users, kNameEdit, L"Ann Smith");
  e2e::clickButton(users, kAdd);
  answer(qiv, kForbidden, L"ERROR!");

  e2e::setControlText(users, kNameEdit, L"con");
  e2e::clickButton(users, kAdd);
  answer(qiv, L"This name is reserved by Windows\nChoose another name", L"ERROR!");

  e2e::setControlText(users, kNameEdit, L"..\\victim");
  e2e::clickButton(users, kRemove);
  for (int i = 0; i < 3; ++i) answer(qiv, kForbidden, L"ERROR!");  // ".", "." and "\"

  e2e::setControlText(users, kNameEdit, L"");
  e2e::clickButton(users, kRemove);
  answer(qiv, L"The name of the user must\ncontain at least 1 sign", L"ERROR!");

  EXPECT_EQ(qiv.dialogs(), std::vector<HWND>{users}) << "a box too many";
  EXPECT_TRUE(e2e::listItems(users, kList).empty());
  EXPECT_FALSE(exists(qiv, L"Ann Smith"));
  EXPECT_EQ(qiv.file(L"victim\\waga.ASC"), std::string("70;"));
}

TEST(Users, LoginCancelLeavesNobodyLoggedIn) {
  Qiv qiv({{L"users.ASC", "anna"}, {L"anna\\info.ASC", ""}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<COLORREF> nobody = headerUser(qiv);
  HWND login = openDialog(qiv, 200, L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, kList, 0);
  closeWith(qiv, login, IDCANCEL);
  EXPECT_EQ(headerUser(qiv), nobody);
  EXPECT_TRUE(grayed(window, 201));
  EXPECT_FALSE(exists(qiv, L"anna\\bilans.ASC"));
}

TEST(Users, LoginWithoutSelectionSaysThereAreNoUsers) {
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  HWND login = openDialog(qiv, 200, L"LOGIN");
  ASSERT_TRUE(login);
  e2e::clickButton(login, IDOK);
  answer(qiv, L"CAUTION!!\nThere`s no users\nIf You want to log in\nfirst have add at least 1 user.",
         L"QIV calorie counter");
  EXPECT_TRUE(IsWindow(login));
  EXPECT_TRUE(grayed(qiv.window(), 201));
}

TEST(Users, RemovingTheLoggedInUserLogsOutAndClosesTheProfile) {
  Qiv qiv({{L"users.ASC", "anna"}, {L"anna\\info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone"}});
  HWND window = qiv.window();
  ASSERT_TRUE(window);
  const std::vector<COLORREF> nobody = headerUser(qiv);
  logIn(qiv, 0);
  ASSERT_TRUE(qiv.waitNoDialog()) << "a message at the login of a complete profile";
  qiv.sync();
  HWND profile = openDialog(qiv, 204, L"YOUR PROFILE");
  ASSERT_TRUE(profile);

  HWND users = openDialog(qiv, 202, L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::selectListItem(users, kList, 0);
  e2e::clickButton(users, kRemove);
  answer(qiv, L"Delete user??", L"CAUTION", IDYES);

  EXPECT_TRUE(waitGone(profile)) << "the profile dialog stays open";
  EXPECT_TRUE(IsWindow(users));
  EXPECT_FALSE(exists(qiv, L"anna"));
  EXPECT_TRUE(grayed(window, 201));
  EXPECT_FALSE(grayed(window, 200));
  closeWith(qiv, users, IDCANCEL);  // it covers the header
  EXPECT_EQ(headerUser(qiv), nobody);
}

}  // namespace

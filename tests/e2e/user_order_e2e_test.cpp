// The order of users.ASC in the running program: the ADD/REMOVE USER list box
// sorts as Windows compares texts in the user's language, and OK writes the
// names as the list shows them. And the names of the program's own folders,
// which no user may take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kList = 700, kNameEdit = 701, kAdd = 702;

HWND openUsers(Qiv& qiv) {
  qiv.command(202);
  return qiv.waitForDialog(L"ADD/REMOVE USER");
}

void closeWithOk(Qiv& qiv, HWND dialog) {
  e2e::pressDialogButton(dialog, IDOK);
  EXPECT_TRUE(e2e::waitDestroyed(dialog)) << "the dialog stays open";
  qiv.sync();
}

bool exists(const Qiv& qiv, const std::wstring& relative) {
  return GetFileAttributesW(qiv.workingDir().file(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// No order of bytes lists these as the list box does: "_" before the
// letters, the Polish L with stroke beside L.
TEST(UserOrder, OkWritesTheNamesInTheOrderTheListShowsAndTheListShowsThemSoAgain) {
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  HWND users = openUsers(qiv);
  ASSERT_TRUE(users);
  for (const wchar_t* name : {L"zofia", L"\u0141ukasz", L"_x", L"abc", L"Ola"}) {
    e2e::typeText(users, kNameEdit, name);
    e2e::clickButton(users, kAdd);
    ASSERT_EQ(e2e::controlText(users, kNameEdit), L"") << "not added: " << testing::PrintToString(name);
  }
  const std::vector<std::wstring> listed = e2e::listItems(users, kList);
  EXPECT_EQ(listed, (std::vector<std::wstring>{L"_x", L"abc", L"\u0141ukasz", L"Ola", L"zofia"}));
  closeWithOk(qiv, users);
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("_x\r\nabc\r\n\xA3ukasz\r\nOla\r\nzofia"));

  users = openUsers(qiv);
  ASSERT_TRUE(users);
  EXPECT_EQ(e2e::listItems(users, kList), listed);
  // A name added beside them goes where the list puts it.
  e2e::typeText(users, kNameEdit, L"\u0142ucja");  // small l with stroke
  e2e::clickButton(users, kAdd);
  EXPECT_EQ(e2e::listItems(users, kList),
            (std::vector<std::wstring>{L"_x", L"abc", L"\u0142ucja", L"\u0141ukasz", L"Ola", L"zofia"}));
  closeWithOk(qiv, users);
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("_x\r\nabc\r\n\xB3ucja\r\n\xA3ukasz\r\nOla\r\nzofia"));
}

TEST(UserOrder, TheProgramsOwnFolderNamesAreRefusedInAnyCase) {
  Qiv qiv;
  ASSERT_TRUE(qiv.window());
  HWND users = openUsers(qiv);
  ASSERT_TRUE(users);
  for (const wchar_t* name : {L"backups", L"Export", L"BACKUPS"}) {
    SCOPED_TRACE(testing::PrintToString(name));
    e2e::setControlText(users, kNameEdit, name);
    e2e::clickButton(users, kAdd);
    e2e::answerMessageBox(qiv, L"This name is reserved by Windows\nChoose another name", L"ERROR!");
    EXPECT_EQ(qiv.dialogs(), std::vector<HWND>{users}) << "a box too many";
  }
  EXPECT_TRUE(e2e::listItems(users, kList).empty());
  EXPECT_FALSE(exists(qiv, L"backups"));
  EXPECT_FALSE(exists(qiv, L"export"));
  closeWithOk(qiv, users);
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string());
}

}  // namespace

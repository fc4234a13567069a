// The backups of the running program against names that lead out of the data
// folder and symbolic links, and a removed user's backups against the next
// user of the name. Under Wine a Linux file name may hold backslashes (an
// archive or a synced folder delivers them) that Windows reads as a path; the
// test makes such names and the links with the Unix tools, as a Windows
// program under Wine can start them. The files outside the data folder must
// stay byte for byte.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "../unit/support/wine_unix.h"
#include "qiv_driver.h"

namespace {

using e2e::Qiv;
using e2e::TempDir;

constexpr int kLogin = 200, kLogout = 201, kUsers = 202, kRestoreCommand = 1030;
constexpr int kUserList = 700, kNameEdit = 701, kAdd = 702, kRemove = 703, kBackupList = 1033;
const std::wstring kTitle = L"QIV calorie counter";
const std::wstring kLeftAlone =
    L"These were left alone: they are links, or names\nthat would lead out of their folder:\n";
const std::string kInfo = "30\r\n170\r\nwomen\r\nlow\r\nnone";

// --- Unix names and links, made from under Wine ------------------------------

// The Unix path of a Windows path, "" when there is none (not under Wine).
std::wstring unixPath(const std::wstring& path) {
  const std::string bytes = qiv::wine::unixPathOf(path);
  return std::wstring(bytes.begin(), bytes.end());  // the test's paths are ASCII
}

// Runs a Unix program with the arguments, each in quotes (a backslash in them
// stays one), then waits until `done`.
template <typename Done>
bool runUnix(const std::wstring& program, const std::vector<std::wstring>& arguments, Done done) {
  std::wstring command = program;
  for (const std::wstring& argument : arguments) command += L" \"" + argument + L"\"";
  return qiv::wine::runUnixCommand(command) && e2e::pollUntil(5000, done);
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Puts a file of `bytes` named `name` (backslashes and all, as Linux keeps it)
// into the directory.
bool putUnixNamed(const std::wstring& directory, const std::wstring& name, const std::string& bytes) {
  const std::wstring staging = directory + L"\\staging.tmp";
  if (!e2e::writeFile(staging, bytes)) return false;
  return runUnix(L"/bin/mv", {unixPath(staging), unixPath(directory) + L"/" + name}, [&] { return !exists(staging); });
}

// Makes `link` a symbolic link to `target` (both Windows paths).
bool makeLink(const std::wstring& target, const std::wstring& link) {
  return runUnix(L"/bin/ln", {L"-s", unixPath(target), unixPath(link)}, [&] { return exists(link); });
}

// A folder for the test, above the data folder, that goes whole at the end
// through Unix, which follows no link and takes every name as it is.
struct Surroundings {
  TempDir root;
  TempDir outer{root.path()};  // the data folder's parent
  std::wstring outside(const std::wstring& name) const { return outer.file(L"outside\\" + name); }
  ~Surroundings() {
    const std::wstring path = unixPath(root.path());
    if (!path.empty()) runUnix(L"/bin/rm", {L"-rf", path}, [&] { return !exists(root.path()); });
  }
};

// Logs in the first user, answers the one message the login shows and
// returns its text.
std::wstring toldAtLogin(Qiv& qiv) {
  qiv.command(kLogin);
  HWND login = qiv.waitForDialog(L"LOGIN");
  if (!login) return L"<no login dialog>";
  e2e::selectListItem(login, kUserList, 0);
  e2e::pressDialogButton(login, IDOK);
  HWND box = qiv.waitForDialog(kTitle);
  if (!box) return L"<no message>";
  const std::wstring text = e2e::messageBoxText(box);
  e2e::pressDialogButton(box, IDOK);
  return text;
}

TEST(BackupNamesAndLinks, TheDailyBackupCopiesNoNameThatLeadsOutAndNoLink) {
  Surroundings around;
  ASSERT_TRUE(e2e::writeFile(around.outside(L"notes.txt"), "my notes"));
  ASSERT_TRUE(e2e::writeFile(around.outside(L"private.txt"), "private"));
  ASSERT_TRUE(e2e::writeFile(around.root.file(L"secret.txt"), "secret"));
  Qiv qiv({{L"users.ASC", "ann"}, {L"ann\\info.ASC", kInfo}, {L"ann\\waga.ASC", "70;"}}, around.outer.path());
  ASSERT_TRUE(qiv.window());
  const std::wstring ann = qiv.workingDir().file(L"ann");
  const std::wstring truncating = L"..\\..\\..\\..\\..\\outside\\notes.txt", leaking = L"..\\..\\..\\secret.txt";
  ASSERT_TRUE(putUnixNamed(ann, truncating, "")) << "no such name can be made here";
  ASSERT_TRUE(putUnixNamed(ann, leaking, "x"));
  ASSERT_TRUE(makeLink(around.outside(L"private.txt"), ann + L"\\linked.txt"));

  const std::wstring told = toldAtLogin(qiv);
  EXPECT_TRUE(qiv.waitNoDialog()) << "a second message";
  EXPECT_EQ(told.rfind(kLeftAlone, 0), 0u) << told.c_str();
  for (const std::wstring& name : {L"ann\\" + truncating, L"ann\\" + leaking, std::wstring(L"ann\\linked.txt")})
    EXPECT_NE(told.find(name), std::wstring::npos) << told.c_str();

  EXPECT_EQ(e2e::readFile(around.outside(L"notes.txt")), std::string("my notes"));
  EXPECT_EQ(e2e::readFile(around.outside(L"private.txt")), std::string("private"));
  EXPECT_EQ(e2e::readFile(around.root.file(L"secret.txt")), std::string("secret"));
  EXPECT_FALSE(qiv.file(L"backups\\secret.txt")) << "a file from above the data folder is in backups";
  const std::wstring backup = L"backups\\ann\\" + e2e::isoToday() + L"\\ann\\";
  EXPECT_EQ(qiv.file(backup + L"info.ASC"), kInfo);
  EXPECT_EQ(qiv.file(backup + L"waga.ASC"), std::string("70;"));
  EXPECT_FALSE(qiv.file(backup + L"linked.txt")) << "a linked file is copied";
}

TEST(BackupNamesAndLinks, PruningDeletesNothingThroughANameThatLeadsOutNorThroughALinkedFolder) {
  Surroundings around;
  for (const wchar_t* file : {L"docs\\a.txt", L"docs\\b.txt", L"linked\\c.txt"})
    ASSERT_TRUE(e2e::writeFile(around.outside(file), "kept"));
  Qiv::Files files = {{L"users.ASC", "ann"}, {L"ann\\info.ASC", kInfo}};
  // 14 days of backups besides the two oldest, which the pruning reaches.
  for (int day = 3; day <= 16; ++day)
    files.push_back({L"backups\\ann\\2020-01-" + std::to_wstring(day / 10) + std::to_wstring(day % 10) + L"\\ann\\info.ASC",
                     kInfo});
  files.push_back({L"backups\\ann\\2020-01-02\\users.ASC", "ann"});
  Qiv qiv(files, around.outer.path());
  ASSERT_TRUE(qiv.window());
  const std::wstring backups = qiv.workingDir().file(L"backups\\ann");
  const std::wstring climbing = L"..\\..\\..\\..\\outside\\docs";
  ASSERT_TRUE(putUnixNamed(backups + L"\\2020-01-02", climbing, "")) << "no such name can be made here";
  ASSERT_TRUE(makeLink(around.outside(L"linked"), backups + L"\\2020-01-01"));

  EXPECT_EQ(toldAtLogin(qiv), kLeftAlone + L"backups\\ann\\2020-01-02\\" + climbing + L"\nbackups\\ann\\2020-01-01");
  EXPECT_TRUE(qiv.waitNoDialog()) << "a second message";
  for (const wchar_t* file : {L"docs\\a.txt", L"docs\\b.txt", L"linked\\c.txt"})
    EXPECT_EQ(e2e::readFile(around.outside(file)), std::string("kept")) << testing::PrintToString(std::wstring(file));
  EXPECT_TRUE(qiv.file(L"backups\\ann\\" + e2e::isoToday() + L"\\ann\\info.ASC"));
  EXPECT_FALSE(qiv.file(L"backups\\ann\\2020-01-03\\ann\\info.ASC")) << "the oldest day was not pruned";
  EXPECT_TRUE(qiv.file(L"backups\\ann\\2020-01-04\\ann\\info.ASC"));
}

// ann is removed and added again: the new ann starts without the old one's
// backups, makes her own of the day, and the old ones are kept apart.
TEST(BackupNamesAndLinks, ARemovedUsersBackupsAreNotTheNextUsersOfTheName) {
  const std::string oldDay = "35\r\n160\r\nwomen\r\nhigh\r\nnone";
  Qiv qiv({{L"users.ASC", "ann"},
           {L"ann\\info.ASC", kInfo},
           {L"backups\\ann\\2000-01-01\\users.ASC", "ann"},
           {L"backups\\ann\\2000-01-01\\ann\\info.ASC", oldDay}});
  ASSERT_TRUE(qiv.window());
  e2e::logInFirstUser(qiv);
  const std::wstring today = e2e::isoToday();
  ASSERT_EQ(qiv.file(L"backups\\ann\\" + today + L"\\ann\\info.ASC"), kInfo);
  qiv.command(kLogout);
  e2e::answerMessageBox(qiv, L"BYE, SEE YOU SOON!", kTitle);

  qiv.command(kUsers);
  HWND users = qiv.waitForDialog(L"ADD/REMOVE USER");
  ASSERT_TRUE(users);
  e2e::selectListItem(users, kUserList, 0);
  e2e::clickButton(users, kRemove);
  e2e::answerMessageBox(qiv, L"Delete user??", L"CAUTION", IDYES);
  EXPECT_TRUE(e2e::listItems(users, kUserList).empty());
  e2e::setControlText(users, kNameEdit, L"ann");
  e2e::clickButton(users, kAdd);
  e2e::pressDialogButton(users, IDOK);
  ASSERT_TRUE(e2e::waitDestroyed(users));
  EXPECT_EQ(qiv.file(L"users.ASC"), std::string("ann"));
  const std::wstring apart = L"backups\\ann.removed-" + today + L"\\";
  EXPECT_EQ(qiv.file(apart + today + L"\\ann\\info.ASC"), kInfo);
  EXPECT_EQ(qiv.file(apart + L"2000-01-01\\ann\\info.ASC"), oldDay);

  EXPECT_EQ(toldAtLogin(qiv), L"CAUTION!!\nFill up Your profile!");
  ASSERT_TRUE(qiv.waitNoDialog());
  // The new ann's first login of the day wrote her own backup.
  EXPECT_EQ(qiv.file(L"backups\\ann\\" + today + L"\\ann\\info.ASC"), std::string());
  EXPECT_FALSE(qiv.file(L"backups\\ann\\2000-01-01\\ann\\info.ASC"));
  qiv.command(kRestoreCommand);
  HWND restore = qiv.waitForDialog(L"RESTORE FROM BACKUP");
  ASSERT_TRUE(restore);
  EXPECT_EQ(e2e::listItems(restore, kBackupList), std::vector<std::wstring>{today});
  EXPECT_EQ(qiv.file(apart + today + L"\\ann\\info.ASC"), kInfo);
}

}  // namespace

// The start-up recovery of the real program touches only what it wrote: the
// folders of the users users.ASC lists and the working directory's own
// files, each known by its exact name. A record or a file name that would
// lead out of the data folder (a Linux name holding backslashes, which
// Windows reads as separators), a link, a folder beside the users' and a
// user's own files stay, and a file outside the data folder keeps every byte;
// the program's own unfinished writes are settled all the same.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

// Bytes a file outside the data folder holds, which must stay.
const std::string kVictim = "my own text\r\nnot the program's\r\n";
const std::string kKeep = "kept outside\r\n";
const std::string kLinked = "reached through a link\r\n";

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Runs the Unix commands, then waits for the marker they make last.
void onTheUnixSide(const e2e::TempDir& root, const std::vector<std::string>& commands) {
  const std::wstring marker = root.file(L"planted.done");
  std::string script;
  for (const std::string& command : commands) script += command + " && ";
  script += "touch " + e2e::shellWord(e2e::unixPath(marker));
  e2e::startUnixCommand(script);
  ASSERT_TRUE(e2e::pollUntil(e2e::kTimeoutMs, [&] { return exists(marker); })) << "the Unix side did not plant";
  DeleteFileW(marker.c_str());
}

TEST(RecoveryNames, TheStartSettlesOnlyWhatTheProgramWroteAndNothingOutsideTheFolder) {
  const e2e::TempDir root;
  ASSERT_TRUE(e2e::writeFile(root.file(L"outside\\victim.txt"), kVictim));
  ASSERT_TRUE(e2e::writeFile(root.file(L"outside\\keep.new"), kKeep));
  ASSERT_TRUE(e2e::writeFile(root.file(L"outside\\linked.txt"), kLinked));
  ASSERT_TRUE(e2e::writeFile(root.file(L"elsewhere\\bilans.ASC"), "kept"));
  ASSERT_TRUE(e2e::writeFile(root.file(L"elsewhere\\bilans.ASC.new"), "kept too"));
  const e2e::TempDir data(root.path());

  // What stays: files of somebody else's, wherever they stand.
  const std::vector<std::pair<std::wstring, std::string>> staying = {
      {L"photos\\holiday.new", "photo"}, {L"photos\\draft.staged", "draft"}, {L"photos\\x.undo", "undo"},
      {L"photos\\bilans.ASC.new", "not a user's"}, {L"bob\\notes.new", "bob's own"}, {L"notes.new", "the folder's"}};
  // The program's own unfinished writes, by their exact names: settled.
  const std::vector<std::wstring> settledAway = {L"users.ASC.new", L"data.txt.new", L"bob\\bilans.ASC.new",
                                                 L"bob\\waga.ASC.staged", L"bob\\commit.intent"};
  for (const auto& [name, bytes] : staying) ASSERT_TRUE(e2e::writeFile(data.file(name), bytes));
  const std::vector<std::pair<std::wstring, std::string>> program = {
      {L"users.ASC", "ann\r\nbob\r\ncarl"},
      {L"users.ASC.new", "ann\r\nbob\r\ncarl\r\neve"},
      {L"data.txt.new", "half a product"},
      {L"bob\\bilans.ASC.new", "half"},
      {L"bob\\waga.ASC.staged", "staged without a record"},
      {L"bob\\zjadlik.ASC", "old report"},
      {L"bob\\zjadlik.ASC.staged", "new report"},
      {L"bob\\commit.intent", "commit\r\nreplace zjadlik.ASC\r\nend\r\n"},
      // A record naming a file two folders up.
      {L"ann\\commit.intent", "commit\r\nremove ..\\..\\outside\\victim.txt\r\nend\r\n"},
      {L"ann\\bilans.ASC", "ann's day"}};
  for (const auto& [name, bytes] : program) ASSERT_TRUE(e2e::writeFile(data.file(name), bytes));

  // Names with backslashes and links, which only the Unix side can make.
  const std::string ann = e2e::unixPath(data.file(L"ann"));
  const std::string bob = e2e::unixPath(data.file(L"bob"));
  const std::string photos = e2e::unixPath(data.file(L"photos"));
  onTheUnixSide(root, {
                          ": > " + e2e::shellWord(ann + "/..\\..\\outside\\victim.txt.staged"),
                          "printf x > " + e2e::shellWord(photos + "/..\\..\\outside\\keep.new"),
                          "printf x > " + e2e::shellWord(bob + "/..\\..\\outside\\keep.new"),
                          "ln -s " + e2e::shellWord(e2e::unixPath(root.file(L"outside\\linked.txt"))) + " " +
                              e2e::shellWord(ann + "/z1.ASC.new"),
                          "ln -s " + e2e::shellWord(e2e::unixPath(root.file(L"elsewhere"))) + " " +
                              e2e::shellWord(e2e::unixPath(data.file(L"carl"))),
                      });

  {
    Qiv qiv(e2e::TempDir::Existing{data.path()});
    ASSERT_TRUE(qiv.window());
    qiv.sync();
  }

  EXPECT_EQ(e2e::readFile(root.file(L"outside\\victim.txt")), kVictim);
  EXPECT_EQ(e2e::readFile(root.file(L"outside\\keep.new")), kKeep);
  EXPECT_EQ(e2e::readFile(root.file(L"outside\\linked.txt")), kLinked);
  EXPECT_EQ(e2e::readFile(root.file(L"elsewhere\\bilans.ASC")), "kept");
  EXPECT_EQ(e2e::readFile(root.file(L"elsewhere\\bilans.ASC.new")), "kept too");
  EXPECT_TRUE(exists(data.file(L"ann\\z1.ASC.new"))) << "the link is left alone";
  EXPECT_TRUE(exists(data.file(L"carl"))) << "the linked user folder is left alone";
  for (const auto& [name, bytes] : staying) EXPECT_EQ(e2e::readFile(data.file(name)), bytes) << testing::PrintToString(name);
  for (const std::wstring& name : settledAway) EXPECT_FALSE(exists(data.file(name))) << testing::PrintToString(name);
  EXPECT_EQ(e2e::readFile(data.file(L"users.ASC")), "ann\r\nbob\r\ncarl");
  EXPECT_EQ(e2e::readFile(data.file(L"bob\\zjadlik.ASC")), "new report");
  // The record that names a path was no commit of the program's: it goes, and changes nothing.
  EXPECT_FALSE(exists(data.file(L"ann\\commit.intent")));
  EXPECT_EQ(e2e::readFile(data.file(L"ann\\bilans.ASC")), "ann's day");

  // What only the Unix side made goes the same way, so the folders can be removed.
  onTheUnixSide(root, {"rm -f " + e2e::shellWord(ann + "/..\\..\\outside\\victim.txt.staged") + " " +
                           e2e::shellWord(photos + "/..\\..\\outside\\keep.new") + " " +
                           e2e::shellWord(bob + "/..\\..\\outside\\keep.new") + " " +
                           e2e::shellWord(ann + "/z1.ASC.new") + " " +
                           e2e::shellWord(e2e::unixPath(data.file(L"carl")))});
}

// A directory where the program keeps its record of a change: the login
// names it and says what to do, and it stays.
TEST(RecoveryNames, APlantedIntentDirectoryIsNamedAtLoginWithWhatToDo) {
  const e2e::TempDir data;
  ASSERT_TRUE(e2e::writeFile(data.file(L"users.ASC"), "anna"));
  ASSERT_TRUE(e2e::writeFile(data.file(L"anna\\info.ASC"), "30\r\n175\r\nmen\r\nlow\r\nnone"));
  ASSERT_TRUE(CreateDirectoryW(data.file(L"anna\\commit.intent").c_str(), nullptr));
  Qiv qiv(e2e::TempDir::Existing{data.path()});
  ASSERT_TRUE(qiv.window());
  qiv.command(200);
  HWND login = qiv.waitForDialog(L"LOGIN");
  ASSERT_TRUE(login);
  e2e::selectListItem(login, 700, 0);
  e2e::pressDialogButton(login, IDOK);
  // Every message the login shows, each answered.
  std::vector<std::wstring> told;
  for (;;) {
    HWND box = nullptr;
    e2e::pollUntil(2000, [&] {
      for (HWND dialog : qiv.dialogs())
        if (dialog != login && !e2e::messageBoxText(dialog).empty()) box = dialog;
      return box != nullptr;
    });
    if (!box) break;
    told.push_back(e2e::messageBoxText(box));
    e2e::pressDialogButton(box, IDOK);
    e2e::waitDestroyed(box);
  }
  const std::wstring named = L"\\anna\\commit.intent was not made by this program: move it out of the folder";
  bool found = false;
  for (const std::wstring& text : told)
    found = found || (text.rfind(L"Your folder could not be settled:\n", 0) == 0 && text.size() > named.size() &&
                      text.compare(text.size() - named.size(), named.size(), named) == 0);
  EXPECT_TRUE(found) << testing::PrintToString(told);
  EXPECT_TRUE(GetFileAttributesW(data.file(L"anna\\commit.intent").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

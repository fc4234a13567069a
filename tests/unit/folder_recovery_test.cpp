// The start settles what unfinished writes left only where the program
// wrote: the folders of the users users.ASC lists, by the exact names of
// their files, and the working directory's own files. Everything else stays
// byte for byte: other folders, files of a user's own, a linked user folder
// and what it leads to.
#include "users/folder_recovery.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/gathered_file_names.h"
#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/text_file.h"
#include "support/faulty_file_system.h"
#include "support/symbolic_link.h"
#include "support/temp_dir.h"
#include "ui/session_state.h"

namespace qiv {
namespace {

class FolderRecoveryTest : public TempDir {
 protected:
  FolderRecoveryTest() {
    session.workingDir = dir_;
    for (const char* folder : {"ann", "bob", "photos", "outside"}) putDirectory(path(folder));
  }
  // name -> bytes, for names with "/" between folder and file.
  void put(const std::map<std::string, std::string>& files) {
    for (const auto& [name, content] : files) write(native(name), content);
  }
  static std::string native(std::string name) {
    for (char& c : name)
      if (c == '/') c = kPathSeparator;
    return name;
  }
  bool present(const std::string& name) const { return pathExists(path(native(name))); }

  SessionState session;
  const DataFileNames files = gatherDataFileNames();
};

TEST_F(FolderRecoveryTest, OnlyListedUsersAndTheWorkingDirectorysOwnFilesAreSettled) {
  const std::map<std::string, std::string> staying = {
      {"photos/holiday.new", "photo"},     {"photos/draft.staged", "draft"},  {"photos/x.undo", "x"},
      {"photos/bilans.ASC.new", "not a user's"},
      {"photos/commit.intent", "commit\r\nremove holiday.jpg\r\nend\r\n"}, {"photos/holiday.jpg.staged", ""},
      {"photos/holiday.jpg", "jpeg"},      {"bob/notes.new", "mine"},         {"notes.new", "the folder's"},
      {"outside/keep.new", "keep"},        {"users.ASC.old", "by hand"}};
  const std::map<std::string, std::string> settledAway = {
      {"users.ASC.new", "ann\r\nbob\r\neve"}, {"data.txt.new", "half"},   {"qiv.lock.new", "x"},
      {"ann/bilans.ASC.new", "half"},         {"bob/z1.ASC.staged", "1."}, {"bob/commit.intent.new", "c"}};
  put(staying);
  put(settledAway);
  put({{"users.ASC", "ann\r\nbob\r\n..\\outside\r\nphotos x"}, {"ann/bilans.ASC", "old"}, {"ann/bilans.ASC.staged", "new"},
       {"ann/commit.intent", "commit\r\nreplace bilans.ASC\r\nend\r\n"}});
  EXPECT_TRUE(recoverWorkingFolder(session, files));
  for (const auto& [name, content] : staying) EXPECT_EQ(bytes(native(name)), content) << name;
  for (const auto& entry : settledAway) EXPECT_FALSE(present(entry.first)) << entry.first;
  EXPECT_EQ(bytes(native("ann/bilans.ASC")), "new");
  EXPECT_FALSE(present("ann/commit.intent"));
}

// A look at the user's folder that fails answers "missing", as a folder that
// is gone does: the listing of the working directory tells them apart, and a
// record that could not be reached is told, then settled once it can be.
TEST_F(FolderRecoveryTest, AUserFolderThatCannotBeLookedAtIsNotTakenForGone) {
  put({{"ann/bilans.ASC", "old"}, {"ann/bilans.ASC.staged", "new"},
       {"ann/commit.intent", "commit\r\nreplace bilans.ASC\r\nend\r\n"}});
  {
    FaultyFileSystem faulty;
    faulty.failFrom(1, 2);  // the look at ann/ and the listing of the working directory
    ScopedFileSystem use(faulty);
    EXPECT_FALSE(recoverUserFolder(session, "ann", files));
  }
  EXPECT_TRUE(present("ann/commit.intent"));
  EXPECT_TRUE(recoverUserFolder(session, "ann", files));
  EXPECT_EQ(bytes(native("ann/bilans.ASC")), "new");
  EXPECT_TRUE(recoverUserFolder(session, "carl", files));  // listed, and surely gone
}

TEST_F(FolderRecoveryTest, ALinkedUserFolderIsLeftAloneAndNamed) {
  put({{"users.ASC", "carl"}, {"outside/bilans.ASC", "kept"}, {"outside/bilans.ASC.new", "kept too"},
       {"outside/bilans.ASC.staged", "staged"}, {"outside/commit.intent", "commit\r\nreplace bilans.ASC\r\nend\r\n"}});
  if (!makeSymbolicLink("outside", path("carl"))) GTEST_SKIP() << "no symbolic links here";
  const Status recovered = recoverWorkingFolder(session, files);
  EXPECT_EQ(recovered.what(), path("carl"));
  EXPECT_EQ(recovered.why(), kNotMadeByProgram);
  EXPECT_EQ(bytes(native("outside/bilans.ASC")), "kept");
  EXPECT_EQ(bytes(native("outside/bilans.ASC.new")), "kept too");
  EXPECT_EQ(bytes(native("outside/bilans.ASC.staged")), "staged");
  EXPECT_TRUE(present("outside/commit.intent"));
  // The link goes before the folder is removed, which would follow it.
  EXPECT_TRUE(removeSymbolicLink(path("carl")));
}

}  // namespace
}  // namespace qiv

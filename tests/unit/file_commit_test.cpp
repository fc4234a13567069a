// One commit for a change of several files: under every single fault the
// files end all as before or all as after, and the status says which; after
// a crash or a power loss at any call the next recovery settles them all or
// nothing, even when it meets a fault itself; a file that cannot be replaced
// half-way has the files put back.
#include "base/file_commit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text_file.h"
#include "support/faulty_file_system.h"
#include "support/symbolic_link.h"
#include "support/temp_dir.h"
#include "support/test_names.h"

namespace qiv {
namespace {

// A directory's files: name and bytes.
using Files = std::map<std::string, std::string>;

// The files the program reads: without the intent and the temporary files.
Files programFiles(Files files) {
  for (auto it = files.begin(); it != files.end();) it = isCommitFile(it->first) ? files.erase(it) : std::next(it);
  return files;
}

// One file's change: its new bytes, or none for a removal.
struct Edit {
  const char* name;
  std::optional<std::string> bytes;
};

struct CommitCase {
  const char* name;
  Files before;
  std::vector<Edit> edits;
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }

Files afterEdits(const CommitCase& c) {
  Files files = c.before;
  for (const Edit& edit : c.edits) {
    if (edit.bytes)
      files[edit.name] = *edit.bytes;
    else
      files.erase(edit.name);
  }
  return files;
}

const Files kDay = {{"bilans.ASC", "5.2.2009\r\n1500.\r\n50.\r\n40.\r\n200."},
                    {"wykoda.txt", "4.2.2009;1800.;60.;50.;220.;\r\n5.2.2009;1500.;50.;40.;200.;\r\n"},
                    {"z1.ASC", "2."},
                    {"z2.ASC", "1.5"},
                    {"info.ASC", "30\r\n175\r\nmen\r\nlow\r\nnone"}};

const CommitCase kCommits[] = {
    {"an Add",
     kDay,
     {{"bilans.ASC", "5.2.2009\r\n1567.5\r\n50.75\r\n40.3\r\n215.45"},
      {"wykoda.txt", "4.2.2009;1800.;60.;50.;220.;\r\n5.2.2009;1567.5;50.75;40.3;215.45;\r\n"},
      {"z1.ASC", "3.545"},
      {"z2.ASC", "1.557"}}},
    {"files that were not there", {{"bilans.ASC", "5.2.2009"}}, {{"bilans.ASC", "5.2.2009\r\n10."}, {"erg.txt", "5.2.2009;100.;"}, {"z1.ASC", ""}}},
    {"a removal", kDay, {{"z1.ASC", "0"}, {"wykoda.txt", std::nullopt}, {"z2.ASC", "0"}}},
    {"a removal of a missing file", kDay, {{"erg.txt", std::nullopt}, {"bilans.ASC", "5.2.2009"}}},
    {"one file", kDay, {{"bilans.ASC", "5.2.2009"}}},
};

// The program's files of the directory, whose temporary files recovery removes.
const std::vector<std::string> kOwnFiles = {"bilans.ASC", "wykoda.txt", "z1.ASC", "z2.ASC", "info.ASC", "erg.txt"};

// The directory "ann" of a fresh temporary directory.
class CommitTest : public TempDir {
 protected:
  CommitTest() { putDirectory(ann); }

  // Makes the directory hold exactly `files`, written plainly: many runs.
  void put(const Files& files) {
    for (const auto& entry : this->files()) EXPECT_TRUE(platformFileSystem().remove(joinPath(ann, entry.first)));
    for (const auto& [name, bytes] : files) std::ofstream(joinPath(ann, name), std::ios::binary) << bytes;
  }
  Files files() const {
    std::vector<std::string> names;
    EXPECT_TRUE(platformFileSystem().listDirectory(ann, names));
    Files found;
    for (const std::string& name : names) found[name] = readFileStart(joinPath(ann, name), 1 << 20);
    return found;
  }
  Status commit(const std::vector<Edit>& edits) {
    FileCommit commit(ann);
    for (const Edit& edit : edits) {
      if (edit.bytes)
        commit.stage(edit.name, *edit.bytes);
      else
        commit.stageRemoval(edit.name);
    }
    return commit.apply();
  }
  // Runs `run` through `through`.
  template <typename Run>
  auto through(FileSystem& files, Run run) {
    ScopedFileSystem use(files);
    return run();
  }

  const std::string ann = path("ann");
};

class CommitUnderFaults : public CommitTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitUnderFaults, TakesEffectWholeExactlyWhenItSaysSo) {
  const CommitCase& c = GetParam();
  const Files after = afterEdits(c);
  int faultedRuns = 0;
  const auto sweep = [&](const FileFault& fault) {
    const auto arm = [&](FaultyFileSystem& faulty, int n) {
      faulty.skipDiskFlushes();
      fault.arm(faulty, n);
    };
    faultedRuns += sweepFaults(arm, [&](FaultyFileSystem& faulty, int n) {
      const std::string run = std::string(fault.name) + ", n = " + std::to_string(n);
      put(c.before);
      const Status status = through(faulty, [&] { return commit(c.edits); });
      const Files now = files();
      EXPECT_EQ(programFiles(now), status ? after : c.before) << run;
      if (!status) {
        EXPECT_EQ(status.what().rfind(ann, 0), 0u) << "names a file of the directory: " << run;
      }
      // Only a removal that failed leaves a file of the commit, and the next
      // recovery removes it.
      if (programFiles(now) != now) {
        EXPECT_EQ(faulty.firstFailure(), FileCall::Remove) << run;
      }
      EXPECT_TRUE(recoverCommits(ann, kOwnFiles)) << run;
      EXPECT_EQ(files(), status ? after : c.before) << run;
    });
  };
  for (const FileFault& fault : kCallFaults) sweep(fault);
  sweep(kDiskFullFault);
  EXPECT_GT(faultedRuns, 0);
}

TEST_P(CommitUnderFaults, ACrashAtAnyCallIsSettledAllOrNothingByTheNextRecovery) {
  const CommitCase& c = GetParam();
  const Files after = afterEdits(c);
  int endedBefore = 0, endedAfter = 0;
  for (const FileFault& crash : kCrashFaults) {
    sweepFaults(crash.arm, [&](FaultyFileSystem& faulty, int n) {
      const std::string run = std::string(crash.name) + ", n = " + std::to_string(n);
      put(c.before);
      ignoreFailure(through(faulty, [&] { return commit(c.edits); }), "the program stopped");
      EXPECT_TRUE(recoverCommits(ann, kOwnFiles)) << run;
      const Files now = files();
      EXPECT_TRUE(now == c.before || now == after) << run;
      endedBefore += now == c.before;
      endedAfter += now == after;
    });
  }
  // The sweep went past the commit's point of no return.
  EXPECT_GT(endedBefore, 0);
  EXPECT_GT(endedAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(Commits, CommitUnderFaults, ::testing::ValuesIn(kCommits),
                         [](const ::testing::TestParamInfo<CommitCase>& info) { return testNameOf(info.param.name); });

// A replacement, a new file and a removal in one.
const CommitCase kMixedWithRemoval = {
    "mixed", kDay, {{"bilans.ASC", "5.2.2009"}, {"erg.txt", "5.2.2009;100.;"}, {"wykoda.txt", std::nullopt}, {"z1.ASC", "0"}}};

TEST_F(CommitTest, RecoveryMeetingAFaultSettlesTheSameWayWhenTriedAgain) {
  const CommitCase& c = kMixedWithRemoval;
  const Files after = afterEdits(c);
  // Every state a crash can leave, and what recovery makes of it.
  std::map<Files, Files> settled;
  for (const FileFault& crash : kCrashFaults) {
    sweepFaults(crash.arm, [&](FaultyFileSystem& faulty, int) {
      put(c.before);
      ignoreFailure(through(faulty, [&] { return commit(c.edits); }), "the program stopped");
      const Files left = files();
      ASSERT_TRUE(recoverCommits(ann, kOwnFiles));
      settled[left] = files();
    });
  }
  EXPECT_GT(settled.size(), 10u);
  for (const auto& [left, outcome] : settled) {
    sweepFaults(
        [](FaultyFileSystem& faulty, int n) {
          faulty.skipDiskFlushes();
          faulty.failCall(n);
        },
        [&](FaultyFileSystem& faulty, int n) {
          put(left);
          const Status recovered = through(faulty, [&] { return recoverCommits(ann, kOwnFiles); });
          if (recovered) {
            EXPECT_EQ(files(), outcome) << "call " << n << " failing";
          }
          ASSERT_TRUE(recoverCommits(ann, kOwnFiles));
          EXPECT_EQ(files(), outcome) << "call " << n << " failing";
        });
  }
}

// Putting back after a failed replace, itself under every single fault: a
// commit that says it failed never ends in the new state, in this run or
// after the next recovery; one that says it succeeded has.
TEST_F(CommitTest, ASecondFailureWhilePuttingBackStillEndsAsTold) {
  const CommitCase& c = kMixedWithRemoval;
  const Files after = afterEdits(c);
  int bothMet = 0;
  for (FileCall first : {FileCall::Replace, FileCall::Remove}) {
    for (int n = 1;; ++n) {
      bool firstMet = false;
      for (int m = 1;; ++m) {
        FaultyFileSystem second;
        second.skipDiskFlushes();
        second.failCall(m);
        FileSystem& below = second;
        FaultyFileSystem faulty(below);
        faulty.failCall(first, n);
        put(c.before);
        const Status status = through(faulty, [&] { return commit(c.edits); });
        const std::string run = "call " + std::to_string(n) + " of its kind, then call " + std::to_string(m);
        const bool intentLeft = files().count(kCommitIntentFile) > 0;
        if (status) {
          EXPECT_EQ(programFiles(files()), after) << run;
        }
        if (!status && !intentLeft) {
          EXPECT_EQ(programFiles(files()), c.before) << run;
        }
        ASSERT_TRUE(recoverCommits(ann, kOwnFiles)) << run;
        EXPECT_EQ(files(), status ? after : c.before) << run;
        firstMet = faulty.faulted();
        bothMet += firstMet && second.faulted();
        if (!second.faulted()) break;
      }
      if (!firstMet) break;
    }
  }
  EXPECT_GT(bothMet, 0);
}

// A read-only file, as a user or a synchronising program leaves one: the
// commit cannot replace it, wherever it stands among the files, and the ones
// already replaced get their old bytes back.
TEST_F(CommitTest, AFileThatCannotBeReplacedHasEveryFileAsBeforeAndIsNamed) {
  const CommitCase& c = kCommits[0];
  for (const Edit& blocked : c.edits) {
    put(c.before);
    FaultyFileSystem files;
    files.makeReadOnly(joinPath(ann, blocked.name));
    const Status status = through(files, [&] { return commit(c.edits); });
    EXPECT_FALSE(status) << blocked.name;
    EXPECT_EQ(status.what(), joinPath(ann, blocked.name));
    EXPECT_EQ(status.why(), "could not be replaced");
    EXPECT_EQ(this->files(), c.before) << blocked.name;
  }
}

TEST_F(CommitTest, AReadOnlyFileToBeRemovedKeepsEveryFileAsBefore) {
  put(kDay);
  FaultyFileSystem files;
  files.makeReadOnly(joinPath(ann, "wykoda.txt"));
  const Status status = through(files, [&] { return commit(kMixedWithRemoval.edits); });
  EXPECT_EQ(status.what(), joinPath(ann, "wykoda.txt"));
  EXPECT_EQ(status.why(), "could not be removed");
  EXPECT_EQ(this->files(), kDay);
}

// What a kill leaves, by hand, and what the next recovery makes of it.
struct LeftCase {
  const char* name;
  Files left;
  Files settled;
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

const LeftCase kLeft[] = {
    {"a rewrite killed before its swap", {{"bilans.ASC", "old"}, {"bilans.ASC.new", "ne"}}, {{"bilans.ASC", "old"}}},
    {"staged files without an intent",
     {{"bilans.ASC", "old"}, {"bilans.ASC.staged", "new"}, {"z1.ASC.staged", "1."}, {"commit.intent.new", "commit\r\n"}},
     {{"bilans.ASC", "old"}}},
    {"an intent with its staged files",
     {{"bilans.ASC", "old"}, {"bilans.ASC.staged", "new"}, {"z1.ASC.staged", "1."}, {"erg.txt", "e"}, {"erg.txt.staged", ""},
      {"commit.intent", "commit\r\nreplace bilans.ASC\r\nreplace z1.ASC\r\nremove erg.txt\r\nend\r\n"}},
     {{"bilans.ASC", "new"}, {"z1.ASC", "1."}}},
    {"an intent half carried out",
     {{"bilans.ASC", "new"}, {"z1.ASC.staged", "1."}, {"z1.ASC", "0."},
      {"commit.intent", "commit\r\nreplace bilans.ASC\r\nreplace z1.ASC\r\nend\r\n"}},
     {{"bilans.ASC", "new"}, {"z1.ASC", "1."}}},
    {"putting back half done",
     {{"bilans.ASC", "new"}, {"bilans.ASC.undo", "old"}, {"z1.ASC", "1."}, {"z1.ASC.undo", ""}, {"z2.ASC.staged", "2."},
      {"commit.intent", "undo\r\nreplace bilans.ASC\r\nremove z1.ASC\r\nend\r\n"}},
     {{"bilans.ASC", "old"}}},
    {"an intent that is not whole",
     {{"bilans.ASC", "old"}, {"bilans.ASC.staged", "new"}, {"commit.intent", "commit\r\nreplace bilans.ASC\r\n"}},
     {{"bilans.ASC", "old"}}},
    {"an intent naming a file elsewhere",
     {{"bilans.ASC", "old"}, {"commit.intent", "commit\r\nreplace ../victim\r\nend\r\n"}},
     {{"bilans.ASC", "old"}}},
    {"nothing to do", kDay, kDay},
};

class LeftByACrash : public CommitTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(LeftByACrash, IsSettledByTheNextRecovery) {
  write("victim", "kept");
  write("victim.staged", "never");
  put(GetParam().left);
  EXPECT_TRUE(recoverCommits(ann, kOwnFiles));
  EXPECT_EQ(files(), GetParam().settled);
  EXPECT_EQ(bytes("victim"), "kept");
  EXPECT_TRUE(recoverCommits(ann, kOwnFiles));  // again: nothing changes
  EXPECT_EQ(files(), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(States, LeftByACrash, ::testing::ValuesIn(kLeft),
                         [](const ::testing::TestParamInfo<LeftCase>& info) { return testNameOf(info.param.name); });

TEST_F(CommitTest, ACommitFinishesTheOneACrashLeftBeforeItsOwn) {
  put({{"bilans.ASC", "old"}, {"z1.ASC", "0."}, {"z1.ASC.staged", "1."},
       {"commit.intent", "commit\r\nreplace bilans.ASC\r\nreplace z1.ASC\r\nend\r\n"}});
  EXPECT_TRUE(commit({{"bilans.ASC", "newer"}, {"z2.ASC", "2."}}));
  EXPECT_EQ(files(), (Files{{"bilans.ASC", "newer"}, {"z1.ASC", "1."}, {"z2.ASC", "2."}}));
}

// A commit whose directory cannot be listed, and cannot be looked at either,
// may not take it for a directory that is not there: it would write its own
// intent over the record left there, and that record's change would be lost.
TEST_F(CommitTest, ACommitThatCannotListItsDirectoryNeverWritesOverTheRecordLeftThere) {
  const Files left = {{"bilans.ASC", "old"}, {"z1.ASC", "0."}, {"z1.ASC.staged", "1."},
                      {"commit.intent", "commit\r\nreplace bilans.ASC\r\nreplace z1.ASC\r\nend\r\n"}};
  for (int calls = 1; calls <= 4; ++calls) {
    put(left);
    FaultyFileSystem faulty;
    faulty.failFrom(1, calls);
    const Status status = through(faulty, [&] { return commit({{"bilans.ASC", "newer"}, {"z2.ASC", "2."}}); });
    EXPECT_TRUE(recoverCommits(ann, kOwnFiles));
    const Files made = {{"bilans.ASC", "newer"}, {"z1.ASC", "1."}, {"z2.ASC", "2."}};
    EXPECT_EQ(files(), status ? made : Files({{"bilans.ASC", "old"}, {"z1.ASC", "1."}})) << calls << " calls";
  }
}

TEST_F(CommitTest, ANameOutsideTheDirectoryIsRefusedBeforeAnythingIsWritten) {
  for (const char* name : {"", "..", "../victim", "a/b", "a\\b", "c:x", "commit.intent", "bilans.ASC.new",
                           "bilans.ASC.staged", "x.undo", "two\r\nlines"}) {
    put(kDay);
    const Status status = commit({{"bilans.ASC", "new"}, {name, "bytes"}});
    EXPECT_FALSE(status) << name;
    EXPECT_EQ(files(), kDay) << name;
  }
  EXPECT_FALSE(pathExists(path("victim")));
}

TEST_F(CommitTest, TheLastChangeStagedForAFileCounts) {
  put(kDay);
  FileCommit commit(ann);
  commit.stage("z1.ASC", "9.");
  commit.stageRemoval("z1.ASC");
  commit.stage("z2.ASC", "first");
  commit.stage("z2.ASC", "last");
  EXPECT_TRUE(commit.apply());
  Files after = kDay;
  after.erase("z1.ASC");
  after["z2.ASC"] = "last";
  EXPECT_EQ(files(), after);
  EXPECT_TRUE(commit.apply());  // applied once: nothing is left staged
  EXPECT_EQ(files(), after);
}

// A temporary file is the program's by its exact name only: one of its own
// files with the suffix. Files of somebody else's that merely end the same
// way stay, and so do names that would lead out of the folder.
TEST_F(CommitTest, OnlyTheTemporaryFilesOfTheProgramsOwnFilesAreRemoved) {
  Files others = {{"notes.new", "mine"},       {"holiday.new", "photo"}, {"draft.staged", "d"},
                  {"x.undo", "u"},             {"bilans.new", "b"},      {"bilans.ASC.old.new", "o"},
                  {"commit.intentx.new", "c"}, {"new", "n"},             {".new", "dot"}};
#ifndef _WIN32
  // Names only a Unix file system holds apart (under Wine, "\\" would be a separator).
  others["BILANS.ASC.new"] = "case";
  others["..\\..\\outside\\keep.new"] = "k";
#endif
  Files left = others;
  left["bilans.ASC"] = "old";
  for (const char* own : {"bilans.ASC.new", "z1.ASC.staged", "erg.txt.undo", "commit.intent.new", "info.ASC.new"})
    left[own] = "temporary";
  put(left);
  EXPECT_TRUE(recoverCommits(ann, kOwnFiles));
  Files settled = others;
  settled["bilans.ASC"] = "old";
  EXPECT_EQ(files(), settled);
}

TEST_F(CommitTest, RecoveryWithoutTheOwnNamesTouchesNothingButWhatTheRecordNames) {
  put({{"bilans.ASC", "old"}, {"bilans.ASC.new", "half"}, {"z1.ASC.staged", "1."}, {"z2.ASC.staged", "2."},
       {"commit.intent", "commit\r\nreplace z1.ASC\r\nend\r\n"}});
  EXPECT_TRUE(recoverCommits(ann));
  EXPECT_EQ(files(), (Files{{"bilans.ASC", "old"}, {"bilans.ASC.new", "half"}, {"z1.ASC", "1."}, {"z2.ASC.staged", "2."}}));
}

TEST_F(CommitTest, TheUnfinishedWritesOfAFolderWithoutCommitsGoByTheirExactNames) {
  put({{"users.ASC", "ann"}, {"users.ASC.new", "ann\r\nbob"}, {"data.txt.staged", "d"}, {"notes.new", "mine"},
       {"commit.intent", "commit\r\nreplace users.ASC\r\nend\r\n"}, {"users.ASC.staged", "eve"}});
  EXPECT_TRUE(removeUnfinishedWrites(ann, {"users.ASC", "data.txt"}));
  // No commit is settled there: its record stays, and the record's staged file goes as a temporary.
  EXPECT_EQ(files(), (Files{{"users.ASC", "ann"}, {"notes.new", "mine"},
                            {"commit.intent", "commit\r\nreplace users.ASC\r\nend\r\n"}}));
}

// A record that names anything but a plain file of the folder was written by
// no commit: none of its changes is made, whichever the other lines are.
TEST_F(CommitTest, ARecordNamingAPathOrADeviceChangesNothing) {
  for (const char* name : {"..\\..\\outside\\victim.txt", "../victim", "a\\b", "c:x", "..", "CON", "nul.txt", "x."}) {
    const std::string staged = std::string(name) + ".staged";
    Files left = {{"bilans.ASC", "old"}, {"bilans.ASC.staged", "new"},
                  {"commit.intent", std::string("commit\r\nreplace bilans.ASC\r\nremove ") + name + "\r\nend\r\n"}};
    // Where the system allows such a name at all.
    if (std::string(name).find('/') == std::string::npos && std::string(name) != "..") left[staged] = "";
    put(left);
    Files settled = files();
    settled.erase("commit.intent");
    EXPECT_TRUE(recoverCommits(ann)) << name;
    EXPECT_EQ(files(), settled) << name;
  }
  EXPECT_FALSE(pathExists(path("victim")));
}

// What stands where the program keeps its record or a staged file but is no
// file (a directory, a link) was put there by somebody else: it stays, no
// file is replaced by it, and the status names it and says what to do.
TEST_F(CommitTest, AnIntentThatIsADirectoryIsNamedAndStopsCommitsWithoutBlockingThemForGood) {
  put({{"bilans.ASC", "old"}});
  ASSERT_TRUE(makeDirectory(joinPath(ann, kCommitIntentFile)));
  const Status recovered = recoverCommits(ann, kOwnFiles);
  EXPECT_EQ(recovered.what(), joinPath(ann, kCommitIntentFile));
  EXPECT_EQ(recovered.why(), kNotMadeByProgram);
  const Status saved = commit({{"bilans.ASC", "new"}});
  EXPECT_EQ(saved.what(), joinPath(ann, kCommitIntentFile));
  EXPECT_EQ(saved.why(), kNotMadeByProgram);
  EXPECT_TRUE(isDirectory(joinPath(ann, kCommitIntentFile)));
  EXPECT_EQ(bytes("ann" + std::string(1, kPathSeparator) + "bilans.ASC"), "old");
  // Moved away as told, and the next commit goes through.
  ASSERT_TRUE(removeDirectory(joinPath(ann, kCommitIntentFile)));
  EXPECT_TRUE(commit({{"bilans.ASC", "new"}}));
  EXPECT_EQ(files(), (Files{{"bilans.ASC", "new"}}));
}

TEST_F(CommitTest, AStagedFileThatIsADirectoryNeverTakesAFilesPlace) {
  const Files left = {{"waga.ASC", "reports"}, {"bilans.ASC", "old"}, {"bilans.ASC.staged", "new"},
                      {"commit.intent", "commit\r\nreplace bilans.ASC\r\nreplace waga.ASC\r\nend\r\n"}};
  put(left);
  const std::string planted = joinPath(ann, "waga.ASC.staged");
  ASSERT_TRUE(makeDirectory(planted));
  const Status recovered = recoverCommits(ann, kOwnFiles);
  EXPECT_EQ(recovered.what(), planted);
  EXPECT_EQ(recovered.why(), kNotMadeByProgram);
  EXPECT_EQ(files().at("waga.ASC"), "reports");
  EXPECT_EQ(files().at("bilans.ASC"), "old");  // nothing of the commit is made while it stands
  EXPECT_TRUE(isDirectory(planted));
  // A commit staging that file names it too, and writes nothing.
  ASSERT_TRUE(removeFile(joinPath(ann, kCommitIntentFile)));
  const Status saved = commit({{"waga.ASC", "more reports"}});
  EXPECT_EQ(saved.what(), planted);
  EXPECT_EQ(saved.why(), kNotMadeByProgram);
  EXPECT_EQ(files().at("waga.ASC"), "reports");
}

TEST_F(CommitTest, TheOwnTemporaryNameHeldByADirectoryStaysAndIsNamed) {
  put({{"bilans.ASC", "old"}, {"z1.ASC.staged", "1."}});
  const std::string planted = joinPath(ann, "bilans.ASC.new");
  ASSERT_TRUE(makeDirectory(planted));
  const Status recovered = recoverCommits(ann, kOwnFiles);
  EXPECT_EQ(recovered.what(), planted);
  EXPECT_EQ(recovered.why(), kNotMadeByProgram);
  EXPECT_TRUE(isDirectory(planted));
  EXPECT_EQ(files().count("z1.ASC.staged"), 0u);  // the rest is settled all the same
}

// No link is followed, written through or removed: the files it leads to,
// outside the folder, keep every byte.
TEST_F(CommitTest, ALinkedIntentStagedFileOrTemporaryIsLeftAloneAndItsTargetKept) {
  putDirectory(path("outside"));
  const std::string outside = path("outside") + kPathSeparator;
  const std::string record = "commit\r\nreplace bilans.ASC\r\nend\r\n";
  write("outside/victim.txt", "victim");
  write("outside/record", record);
  struct Link {
    const char* name;
    const char* target;
  };
  const Link links[] = {{"bilans.ASC.staged", "victim.txt"}, {kCommitIntentFile, "record"}, {"z1.ASC.new", "victim.txt"}};
  int made = 0;
  for (const Link& link : links) {
    // A folder of its own for each: a link may not be removable where the test runs.
    const std::string folder = path(std::string("case-") + std::to_string(made++));
    putDirectory(folder);
    ASSERT_TRUE(writeFileAtomic(joinPath(folder, "bilans.ASC"), "old"));
    if (std::string(link.name) == kCommitIntentFile)
      ASSERT_TRUE(writeFileAtomic(joinPath(folder, "bilans.ASC.staged"), "new"));
    else
      ASSERT_TRUE(writeFileAtomic(joinPath(folder, kCommitIntentFile), record));
    if (!makeSymbolicLink(outside + link.target, joinPath(folder, link.name))) GTEST_SKIP() << "no symbolic links here";
    const Status recovered = recoverCommits(folder, kOwnFiles);
    EXPECT_EQ(recovered.what(), joinPath(folder, link.name)) << link.name;
    EXPECT_EQ(recovered.why(), kNotMadeByProgram) << link.name;
    EXPECT_EQ(entryKind(joinPath(folder, link.name)), EntryKind::Link) << link.name;
    EXPECT_EQ(readFileStart(joinPath(folder, "bilans.ASC"), 100), "old") << link.name;
    EXPECT_EQ(bytes("outside/victim.txt"), "victim") << link.name;
    EXPECT_EQ(bytes("outside/record"), record) << link.name;
    // A commit and a rewrite write through none of them either.
    FileCommit commit(folder);
    commit.stage("bilans.ASC", "newer");
    commit.stage("z1.ASC", "1.");
    ignoreFailure(commit.apply(), "the link stays in its way or not");
    ignoreFailure(writeFileAtomic(joinPath(folder, "z1.ASC"), "rewritten"), "the link stays in its way or not");
    EXPECT_EQ(bytes("outside/victim.txt"), "victim") << link.name;
    EXPECT_EQ(bytes("outside/record"), record) << link.name;
  }
}

// What a commit tells it changed: each file whose bytes it changed, before
// and after, none for a file missing; what it left as it was is not named.
TEST_F(CommitTest, TellsWhatItChangedFileByFile) {
  put({{"a", "1"}, {"b", "same"}, {"c", "gone"}});
  FileChanges made;
  FileCommit commit(ann, &made);
  commit.stage("a", "2");
  commit.stage("b", "same");
  commit.stageRemoval("c");
  commit.stage("d", "new");
  ASSERT_TRUE(commit.apply());
  EXPECT_EQ(made.directory, ann);
  ASSERT_EQ(made.files.size(), 3u);
  const std::optional<std::string> none;
  EXPECT_EQ(made.files[0].name, "a");
  EXPECT_EQ(made.files[0].before, std::optional<std::string>("1"));
  EXPECT_EQ(made.files[0].after, std::optional<std::string>("2"));
  EXPECT_EQ(made.files[1].name, "c");
  EXPECT_EQ(made.files[1].before, std::optional<std::string>("gone"));
  EXPECT_EQ(made.files[1].after, none);
  EXPECT_EQ(made.files[2].name, "d");
  EXPECT_EQ(made.files[2].before, none);
  EXPECT_EQ(made.files[2].after, std::optional<std::string>("new"));

  // A commit that fails tells nothing changed.
  put({{"a", "1"}});
  FileCommit failing(ann, &made);
  failing.stage("a", "3");
  FaultyFileSystem faulty;
  faulty.failCall(FileCall::Replace, 1);
  ScopedFileSystem use(faulty);
  EXPECT_FALSE(failing.apply());
  EXPECT_TRUE(made.files.empty());
}

// A commit that expects a file to hold certain bytes (none: to be missing)
// writes nothing when it does not, and names it.
TEST_F(CommitTest, WritesNothingWhenAFileDoesNotHoldWhatItExpects) {
  struct Expectation {
    const char* name;
    std::optional<std::string> bytes;
    bool holds;
  };
  const Expectation cases[] = {
      {"a", std::string("1"), true},   {"a", std::string("9"), false},     {"a", std::nullopt, false},
      {"x", std::nullopt, true},       {"x", std::string(""), false},      {"b", std::string("other"), true},
      {"b", std::string("else"), false},
  };
  for (const Expectation& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + c.bytes.value_or("(missing)"));
    put({{"a", "1"}, {"b", "other"}});
    FileCommit commit(ann);
    commit.expect(c.name, c.bytes);
    commit.stage("a", "2");
    const Status applied = commit.apply();
    EXPECT_EQ(applied.isOk(), c.holds);
    if (c.holds) continue;
    EXPECT_EQ(files(), (Files{{"a", "1"}, {"b", "other"}}));
    EXPECT_EQ(applied.what(), joinPath(ann, c.name));
    EXPECT_EQ(applied.why(), kChangedSince);
  }
}

}  // namespace
}  // namespace qiv

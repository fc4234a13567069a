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

// The directory "ann" of a fresh temporary directory.
class CommitTest : public TempDir {
 protected:
  CommitTest() { makeDirectory(ann); }

  // Makes the directory hold exactly `files`, written plainly: many runs.
  void put(const Files& files) {
    for (const auto& entry : this->files()) platformFileSystem().remove(joinPath(ann, entry.first));
    for (const auto& [name, bytes] : files) std::ofstream(joinPath(ann, name), std::ios::binary) << bytes;
  }
  Files files() const {
    std::vector<std::string> names;
    platformFileSystem().listDirectory(ann, names);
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
      EXPECT_TRUE(recoverCommits(ann)) << run;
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
      EXPECT_TRUE(recoverCommits(ann)) << run;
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
      ASSERT_TRUE(recoverCommits(ann));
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
          const Status recovered = through(faulty, [&] { return recoverCommits(ann); });
          if (recovered) {
            EXPECT_EQ(files(), outcome) << "call " << n << " failing";
          }
          ASSERT_TRUE(recoverCommits(ann));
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
        ASSERT_TRUE(recoverCommits(ann)) << run;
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
  EXPECT_TRUE(recoverCommits(ann));
  EXPECT_EQ(files(), GetParam().settled);
  EXPECT_EQ(bytes("victim"), "kept");
  EXPECT_TRUE(recoverCommits(ann));  // again: nothing changes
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

// At start every directory of the working directory is settled; a file there
// is no directory, and the working directory's own files stay.
TEST_F(CommitTest, EveryDirectoryOfTheWorkingDirectoryIsSettled) {
  put({{"bilans.ASC", "old"}, {"bilans.ASC.new", "half"}});
  makeDirectory(path("bob"));
  const auto bob = [](const char* name) { return std::string("bob") + kPathSeparator + name; };
  write(bob("z1.ASC.staged"), "1.");
  write(bob("commit.intent"), "commit\r\nreplace z1.ASC\r\nend\r\n");
  write("users.ASC", "ann\r\nbob");
  write("data.txt.new", "not a user's");
  EXPECT_TRUE(recoverCommitsBelow(dir_));
  EXPECT_EQ(files(), (Files{{"bilans.ASC", "old"}}));
  EXPECT_EQ(bytes(bob("z1.ASC")), "1.");
  EXPECT_FALSE(pathExists(path(bob("commit.intent"))));
  EXPECT_EQ(bytes("data.txt.new"), "not a user's");
}

}  // namespace
}  // namespace qiv

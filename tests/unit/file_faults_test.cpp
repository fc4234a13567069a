// Every writer under every single file fault: the status it returns is the
// truth, and a file is always whole, holding its old bytes or its new ones,
// with no temporary file left beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/text_file.h"
#include "support/faulty_file_system.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "support/test_names.h"

namespace qiv {
namespace {

// The files of the user's directory: name and bytes.
using Files = std::map<std::string, std::string>;

// One row of the test table. Write takes the session when it is called and not when the table is
// built, since the temporary directory exists only once a test's fixture does. The name labels
// failures and also becomes part of the test's own name, so no two rows may share one.
struct WriterCase {
  const char* name;
  Files before;
  std::function<Status(const SessionState&)> write;
  // The file that keeps its old bytes whenever the writer fails; none when
  // a failure may leave another whole file new.
  const char* keptOnFailure;
};

// Found by the test framework through the namespace of WriterCase, so it must stay in it. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

// Dates run through January, so records(21) holds 1.1.2009 to 21.1.2009 and none of them is the
// 5.2.2009 that the history rows write.
std::string records(int count) {
  std::string text;
  for (int day = 1; day <= count; ++day) text += std::to_string(day) + ".1.2009;1.;2.;3.;4.;\r\n";
  return text;
}

std::string file(const SessionState& session, const char* name) { return userFilePath(session, name); }


// A row with no files before and a keptOnFailure name asks for more than old bytes: after a
// failure the file must still not exist, not even empty.
const WriterCase kWriters[] = {
    {"rewrite", {{"a.txt", "old content\r\n"}},
     [](const SessionState& s) { return writeFileAtomic(file(s, "a.txt"), "new content, longer\r\n"); }, "a.txt"},
    {"rewrite of a new file", {},
     [](const SessionState& s) { return writeFileAtomic(file(s, "a.txt"), "new"); }, "a.txt"},
    {"append", {{"a.txt", "x\r\n"}}, [](const SessionState& s) { return appendToFile(file(s, "a.txt"), "y\r\n"); },
     "a.txt"},
    {"append to a new file", {}, [](const SessionState& s) { return appendToFile(file(s, "a.txt"), "y"); },
     "a.txt"},
    {"create a missing file", {}, [](const SessionState& s) { return createIfMissing(file(s, "a.txt")); }, "a.txt"},
    {"create keeps a file", {{"a.txt", "kept"}},
     [](const SessionState& s) { return createIfMissing(file(s, "a.txt")); }, "a.txt"},
    {"history appends", {{"h.txt", "4.2.2009;1.;2.;3.;4.;\r\n"}},
     [](const SessionState& s) { return updateHistoryFile(file(s, "h.txt"), s.today, "5.2.2009;9.;"); }, "h.txt"},
    {"history rewrites today's", {{"h.txt", "4.2.2009;1.;2.;3.;4.;\r\n5.2.2009;1.;2.;3.;4.;\r\n"}},
     [](const SessionState& s) { return updateHistoryFile(file(s, "h.txt"), s.today, "5.2.2009;9.;"); }, "h.txt"},
    {"history starts anew", {{"h.txt", records(21)}},
     [](const SessionState& s) { return updateHistoryFile(file(s, "h.txt"), s.today, "5.2.2009;9.;"); }, "h.txt"},
    {"history takes out today's", {{"h.txt", "4.2.2009;1.;2.;3.;4.;\r\n5.2.2009;1.;2.;3.;4.;\r\n"}},
     [](const SessionState& s) { return removeTodaysRecord(file(s, "h.txt"), s.today); }, "h.txt"},
    {"full history emptied", {{"h.txt", records(21)}},
     [](const SessionState& s) { return removeTodaysRecord(file(s, "h.txt"), s.today); }, "h.txt"},
};

class WriterUnderFaults : public ::testing::TestWithParam<WriterCase> {
 protected:
  // The user's name is set before any path is built from the session, and the folder must exist
  // before put lists it.
  WriterUnderFaults() {
    t.app.session.userName = "ann";
    putDirectory(userDir());
  }
  std::string userDir() const { return t.dir + "ann"; }

  // Makes the user's directory hold exactly `files`.
  void put(const Files& files) {
    // Clears whatever the run before left, a stray temporary file included, so that runs can't
    // influence each other. Listing and removing go straight to the platform's file system.
    std::vector<std::string> names;
    EXPECT_TRUE(platformFileSystem().listDirectory(userDir(), names));
    for (const std::string& name : names) EXPECT_TRUE(platformFileSystem().remove(file(t.app.session, name.c_str())));
    // Written plainly, without the flush to the disk of writeFileAtomic: many runs.
    for (const auto& [name, bytes] : files)
      std::ofstream(file(t.app.session, name.c_str()), std::ios::binary) << bytes;
  }
  // Reads every entry of the folder and not just the expected names, which is how a forgotten
  // temporary file shows up as an extra key. Contents are cut at 1 MiB, far above what the table
  // writes.
  Files files() const {
    std::vector<std::string> names;
    EXPECT_TRUE(platformFileSystem().listDirectory(userDir(), names));
    Files found;
    for (const std::string& name : names) found[name] = readFileStart(file(t.app.session, name.c_str()), 1 << 20);
    return found;
  }
  // Runs the writer on the old files through `through`.
  Status write(FileSystem& through) {
    // The old files are laid down before the faulty file system is put in place, and its scope
    // ends with the return, so a later call of files() reads through the real one.
    put(GetParam().before);
    ScopedFileSystem use(through);
    return GetParam().write(t.app.session);
  }

  TestApp t;
};

// Keeps a missing file (no value) apart from an empty one (an empty string). Reading both as empty
// text would hide a file created or lost by a failed writer.
std::optional<std::string> state(const Files& files, const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

TEST_P(WriterUnderFaults, TellsTheTruthAndLeavesEveryFileWhole) {
  const WriterCase& c = GetParam();
  const Files& before = c.before;
  // A run without faults comes first: what it leaves is the "new" state the faulted runs are
  // measured against.
  ASSERT_TRUE(write(platformFileSystem()));
  const Files after = files();

  int faultedRuns = 0;
  const auto sweep = [&](const FileFault& fault) {
    // Each call lays the old files down again through write, so every n starts from the same
    // state.
    faultedRuns += sweepFaults(fault.arm, [&](FaultyFileSystem& faulty, int n) {
      const bool ok = write(faulty).isOk();
      const Files now = files();
      const std::string run = std::string(fault.name) + ", n = " + std::to_string(n);
      if (ok) {
        // A writer may succeed in spite of a fault, but then the whole folder must match the
        // faultless run, leftovers included.
        EXPECT_EQ(now, after) << run;
      } else {
        // A failure is accepted only when a fault was really met; otherwise the writer failed by
        // itself.
        EXPECT_TRUE(faulty.faulted()) << run;
        // An empty name turns this check off. The pointer is read without a test, so a row must
        // give "" and not null.
        if (*c.keptOnFailure) {
          EXPECT_EQ(state(now, c.keptOnFailure), state(before, c.keptOnFailure)) << run;
        }
      }
      // Gathers the names from all three states. Insert keeps existing entries, so the bytes in
      // this map may be stale; only its keys are used.
      Files all = before;
      all.insert(after.begin(), after.end());
      all.insert(now.begin(), now.end());
      for (const auto& entry : all) {
        const std::optional<std::string> is = state(now, entry.first);
        // For the append row a.txt may hold "x\r\n" or "x\r\ny\r\n", but not "x\r\ny". A temporary
        // file is missing both before and after, so its mere presence fails here.
        EXPECT_TRUE(is == state(before, entry.first) || is == state(after, entry.first))
            << entry.first << " is neither old nor new: " << run;
      }
    });
  };
  for (const FileFault& fault : kCallFaults) sweep(fault);
  sweep(kDiskFullFault);
  // Guards against an empty pass: if no sweep had run a fault, all the checks above would have
  // been skipped.
  EXPECT_GT(faultedRuns, 0);
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterUnderFaults, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<WriterCase>& info) { return testNameOf(info.param.name); });

}  // namespace
}  // namespace qiv

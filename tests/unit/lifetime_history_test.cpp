// The lifetime histories: read whole, never emptied, today's record
// replaced, seeded from the recent files once.
#include "base/lifetime_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/file_commit.h"
#include "base/history_file.h"
#include "base/today.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace qiv {
namespace {

// Dates are written without leading zeros. This text has to equal the first field of kRecord,
// because a record counts as today's by its date field.
const std::string kToday = "5.2.2009";
// The histories as the program names them, each with the recent file it is seeded from.
const LifetimeHistory kEaten{"wykoda_all.txt", "wykoda.txt"};
const LifetimeHistory kWeight{"wykwag_all.txt", "wykwag.txt"};
const LifetimeHistory kBurned{"erg_all.txt", "erg.txt"};
// The order matters to the test that fails the first open: it expects the error to name the eaten
// history, which stands first here.
const std::vector<LifetimeHistory> kRecent = {kEaten, kWeight, kBurned};
// The record carries no line end of its own. The functions under test add the CR LF, so expected
// contents are written as kRecord + "\r\n".
const std::string kRecord = "5.2.2009;67.5;0.75;0.3;15.45;";

// Daily eaten records of `count` days from 1.1.2009 on, each line ended.
std::string dailyRecords(int count, long firstDay = dayNumber({1, 1, 2009})) {
  std::string text;
  // The first field after the date runs from 1500 to 2199 and then starts over, so neighbouring
  // days differ. For i = 0 from the default first day the line is "1.1.2009;1500;80;60;250;".
  for (int i = 0; i < count; ++i)
    text += makeToday(dateOfDay(firstDay + i)) + ";" + std::to_string(1500 + i % 700) + ";80;60;250;\r\n";
  return text;
}

class Lifetime : public TempDir {
 protected:
  // Seeds every kind that has none yet, in one commit, as the login does.
  Status seedLifetimeHistories(const std::string& directory, const std::vector<LifetimeHistory>& recent) const {
    // Seeds are only staged here and reach the directory with apply(). A failed staging skips
    // apply(), and its status is what the caller gets, so no kind is seeded when one of them fails
    // to stage.
    FileCommit commit(directory);
    Status status = stageLifetimeSeeds(directory, recent, commit);
    if (status) status = commit.apply();
    return status;
  }
  // The user's directory, without its final separator.
  std::string directory() const { return dir_.substr(0, dir_.size() - 1); }
  // A failed read is reported as a test failure here, so an empty result in a test that passes
  // means no records and not an error.
  std::vector<std::string> records(const LifetimeHistory& history) const {
    std::vector<std::string> found;
    EXPECT_TRUE(readLifetimeRecords(directory(), history, found));
    return found;
  }
};

struct UpdateCase {
  const char* why;
  // An empty string would stand for a file that is there without content, which is a different
  // case from no file at all.
  std::optional<std::string> before;  // none: the file is missing
  std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UpdateCase. Failures then show the reason instead of raw bytes.
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.why; }

class LifetimeUpdate : public Lifetime, public ::testing::WithParamInterface<UpdateCase> {};

// One record a day, and nothing ever emptied.
TEST_P(LifetimeUpdate, GivesTheBytesWithTodaysRecord) {
  const UpdateCase& c = GetParam();
  if (c.before) write("wykoda_all.txt", *c.before);
  // Starting from other content shows that the call replaces what the caller's string held and
  // does not append to it.
  std::string bytes = "stale";
  ASSERT_TRUE(lifetimeWithRecord(directory(), kEaten, kToday, kRecord, bytes));
  EXPECT_EQ(bytes, c.after);
  // The local variable hides the fixture's bytes(), hence this->. The call only works out the new
  // content; writing it is left to the caller.
  EXPECT_EQ(this->bytes("wykoda_all.txt"), c.before.value_or("")) << "asking for the bytes wrote the file";
}

INSTANTIATE_TEST_SUITE_P(
    Records, LifetimeUpdate,
    ::testing::Values(
        UpdateCase{"a missing history gains today's record", std::nullopt, kRecord + "\r\n"},
        UpdateCase{"another day's record is followed by today's", "4.2.2009;9.;9.;9.;9.;\r\n",
                   "4.2.2009;9.;9.;9.;9.;\r\n" + kRecord + "\r\n"},
        UpdateCase{"today's record is replaced", "4.2.2009;9.;9.;9.;9.;\r\n5.2.2009;1.;1.;1.;1.;\r\n",
                   "4.2.2009;9.;9.;9.;9.;\r\n" + kRecord + "\r\n"},
        UpdateCase{"21 records of earlier days gain a 22nd", dailyRecords(21), dailyRecords(21) + kRecord + "\r\n"},
        UpdateCase{"the same day of another year is another day", "5.2.2008;9.;9.;9.;9.;\r\n",
                   "5.2.2008;9.;9.;9.;9.;\r\n" + kRecord + "\r\n"},
        UpdateCase{"a last record without its line end keeps a line of its own", "4.2.2009;9.;9.;9.;9.;",
                   "4.2.2009;9.;9.;9.;9.;\r\n" + kRecord + "\r\n"},
        UpdateCase{"odd lines stay where they are", "abc\r\n4.2.2009;9.;9.;9.;9.;\r\n\r\n",
                   "abc\r\n4.2.2009;9.;9.;9.;9.;\r\n\r\n" + kRecord + "\r\n"},
        UpdateCase{"replacing today's, a line ended by a bare line feed gets CR LF and a long one stays whole",
                   std::string(150, '7') + "\n3.2.2009;9.;\r\n5.2.2009;1.;1.;1.;1.;\r\n",
                   std::string(150, '7') + "\r\n3.2.2009;9.;\r\n" + kRecord + "\r\n"}));

// The action that starts the recent history anew keeps every day in the
// lifetime history: the two staged in one commit, as the writers do.
TEST_F(Lifetime, TheRecentHistoryStartingAnewLeavesTheLifetimeHistoryWhole) {
  // Both files start with the same 21 days, which is a full recent history. The next new day
  // empties the recent one down to a single record, while the lifetime one grows to 22.
  write("wykoda.txt", dailyRecords(21));
  write("wykoda_all.txt", dailyRecords(21));
  std::string recent, lifetime;
  ASSERT_TRUE(historyWithRecord(path("wykoda.txt"), kRecentHistory, kToday, kRecord, recent));
  ASSERT_TRUE(lifetimeWithRecord(directory(), kEaten, kToday, kRecord, lifetime));
  // The contents are computed before anything is staged, and both files change in one apply(), so
  // the two histories cannot drift apart halfway.
  FileCommit commit(directory());
  commit.stage("wykoda.txt", recent);
  commit.stage(kEaten.file, lifetime);
  ASSERT_TRUE(commit.apply());

  EXPECT_EQ(bytes("wykoda.txt"), kRecord + "\r\n");
  EXPECT_EQ(bytes("wykoda_all.txt"), dailyRecords(21) + kRecord + "\r\n");
  EXPECT_EQ(records(kEaten).size(), 22u);

  // Taking today's record out again (the day's balance cleared).
  std::optional<std::string> without;
  // The result is optional: a value is the new content to write, and none means that there is
  // nothing to change. Here today's record was the last of 22, so the first 21 lines come back
  // byte for byte.
  ASSERT_TRUE(lifetimeWithoutToday(directory(), kEaten, kToday, without));
  EXPECT_EQ(without, dailyRecords(21));
}

TEST_F(Lifetime, TakingOutTodaysRecordLeavesAnotherDaysHistoryAsItIs) {
  // The variable starts with a value so that the test sees the call reset it to none.
  std::optional<std::string> without = "stale";
  ASSERT_TRUE(lifetimeWithoutToday(directory(), kWeight, kToday, without));
  EXPECT_EQ(without, std::nullopt) << "a missing history";
  // No record here has the date 5.2.2009, so there is nothing to take out, and the length of 30
  // lines, beyond the 21 of a recent history, makes no difference.
  write("wykwag_all.txt", dailyRecords(30));  // the last of 30.1.2009
  ASSERT_TRUE(lifetimeWithoutToday(directory(), kWeight, kToday, without));
  EXPECT_EQ(without, std::nullopt) << "a full history is never emptied";
}

// Every line that is a record, however many and however long; the others
// are skipped.
TEST_F(Lifetime, ReadsEveryRecordAndSkipsOddLines) {
  // The record is 130 characters long, 9 for the date field, 120 digits and a semicolon, to show
  // that reading does not cut a line at a short buffer's length.
  const std::string longRecord = "3.2.2009;" + std::string(120, '7') + ";";
  write("erg_all.txt", "abc\r\n\r\n12345\r\n1.2.2009;150.;\r\n" + longRecord + "\r\n" + dailyRecords(25) +
                           "4.2.2009;300.;");
  const std::vector<std::string> found = records(kBurned);
  // Two records ahead of the daily ones, 25 daily ones and the last, which has no line end, make
  // 28. "abc", the blank line and "12345" have no date field and are not counted.
  ASSERT_EQ(found.size(), 28u);
  EXPECT_EQ(found[0], "1.2.2009;150.;");
  EXPECT_EQ(found[1], longRecord);
  EXPECT_EQ(found.back(), "4.2.2009;300.;");
  EXPECT_TRUE(records(kEaten).empty()) << "a missing history";
}

TEST_F(Lifetime, KeepsTenYearsOfDailyRecords) {
  const long first = dayNumber({6, 2, 1999});
  const std::string tenYears = dailyRecords(3650, first);  // up to 3.2.2009
  write("wykoda_all.txt", tenYears);
  ASSERT_EQ(records(kEaten).size(), 3650u);

  // The ten years hold no record of 4.2.2009, so the first call appends one and the second
  // replaces it. The write between them is needed because the call itself leaves the file alone.
  std::string bytes;
  ASSERT_TRUE(lifetimeWithRecord(directory(), kEaten, "4.2.2009", "4.2.2009;2000.;1.;1.;1.;", bytes));
  EXPECT_EQ(bytes, tenYears + "4.2.2009;2000.;1.;1.;1.;\r\n");
  write("wykoda_all.txt", bytes);
  ASSERT_TRUE(lifetimeWithRecord(directory(), kEaten, "4.2.2009", "4.2.2009;2100.;1.;1.;1.;", bytes));
  EXPECT_EQ(bytes, tenYears + "4.2.2009;2100.;1.;1.;1.;\r\n") << "today's record replaced, the rest kept";
}

TEST_F(Lifetime, AHistoryThatCannotBeReadIsNoEmptyOne) {
  write("wykwag_all.txt", "4.2.2009;70;25.71;\r\n");
  FaultyFileSystem faulty;
  // The file exists but its first read fails. Were this taken for an empty history, the result
  // would be today's record alone, and staging it would lose the earlier days.
  faulty.failCall(FileCall::Read, 1);
  ScopedFileSystem use(faulty);
  std::string bytes;
  const Status status = lifetimeWithRecord(directory(), kWeight, kToday, "5.2.2009;69;25.34;", bytes);
  EXPECT_FALSE(status);
  // The status names the full path of the file that failed, which callers can show to the user.
  EXPECT_EQ(status.what(), path("wykwag_all.txt"));
  EXPECT_EQ(bytes, "") << "nothing to stage";
}

// ---- seeding ----

TEST_F(Lifetime, SeedsEachKindFromTheRecordsOfItsRecentFile) {
  // Only the two records are carried over. The line "abc" and the blank line stay behind in the
  // recent file, so the seeded history begins with clean lines.
  write("wykoda.txt", "abc\r\n1.2.2009;1900.;80.;60.;250.;\r\n\r\n2.2.2009;2100.;90.;70.;260.;\r\n");
  write("wykwag.txt", "1.2.2009;70;25.71;\r\n");
  // The seed ends each record with CR LF even where the source has none, so that a later record
  // starts on a line of its own.
  write("erg.txt", "2.2.2009;300.;");  // one day, no line end
  ASSERT_TRUE(seedLifetimeHistories(directory(), kRecent));
  EXPECT_EQ(bytes("wykoda_all.txt"), "1.2.2009;1900.;80.;60.;250.;\r\n2.2.2009;2100.;90.;70.;260.;\r\n");
  EXPECT_EQ(bytes("wykwag_all.txt"), "1.2.2009;70;25.71;\r\n");
  EXPECT_EQ(bytes("erg_all.txt"), "2.2.2009;300.;\r\n");
  EXPECT_EQ(bytes("wykoda.txt"), "abc\r\n1.2.2009;1900.;80.;60.;250.;\r\n\r\n2.2.2009;2100.;90.;70.;260.;\r\n")
      << "the recent file is left as it is";
}

TEST_F(Lifetime, SeedingLeavesAnExistingHistoryAndStartsAMissingOneEmpty) {
  write("wykoda.txt", dailyRecords(3));
  // Existence decides and not content: the three recent records are not copied into a history that
  // is there but empty.
  write("wykoda_all.txt", "");  // there, though empty
  ASSERT_TRUE(seedLifetimeHistories(directory(), kRecent));
  EXPECT_EQ(bytes("wykoda_all.txt"), "");
  ASSERT_TRUE(pathExists(path("wykwag_all.txt")));
  EXPECT_EQ(bytes("wykwag_all.txt"), "") << "no recent weight history: an empty lifetime one";

  // Staging one kind that already exists adds nothing to the commit, and applying such an empty
  // commit still succeeds.
  FileCommit commit(directory());
  ASSERT_TRUE(stageLifetimeSeed(directory(), kEaten, commit));
  ASSERT_TRUE(commit.apply());
  EXPECT_EQ(bytes("wykoda_all.txt"), "") << "staged nothing";
}

// Whichever single call fails, a history that is there is never taken for a
// missing one and seeded over.
TEST_F(Lifetime, AnExistingHistoryIsNeverSeededOverWhateverFails) {
  // The history has 40 records and the recent file 2, so a seed written over it would be seen at
  // once in the comparison.
  const std::string lifetime = dailyRecords(40);
  const int faulted = sweepFaults(kAnyCallFault.arm, [&](FaultyFileSystem& faulty, int n) {
    for (const char* name : {"wykoda_all.txt", "wykwag_all.txt", "erg_all.txt"}) write(name, lifetime);
    write("wykoda.txt", dailyRecords(2));
    {
      // The faulty file system is in place only within this block. The files are prepared before
      // it and compared after it with the real one, so a fault cannot spoil the check itself.
      ScopedFileSystem use(faulty);
      ignoreFailure(seedLifetimeHistories(directory(), kRecent), "the files tell");
    }
    for (const char* name : {"wykoda_all.txt", "wykwag_all.txt", "erg_all.txt"})
      EXPECT_EQ(bytes(name), lifetime) << name << ", call " << n << " failing";
  });
  // Without this the test would also pass if no call had failed at all.
  EXPECT_GT(faulted, 0);
}

TEST_F(Lifetime, ASeedingThatCannotTellWhetherAHistoryIsThereFails) {
  write("wykoda_all.txt", dailyRecords(2));
  FaultyFileSystem faulty;
  // Looking whether the history exists goes through an open. When that fails for a reason other
  // than a missing file, the answer is unknown, and the seeding has to stop rather than assume
  // that nothing is there.
  faulty.failCall(FileCall::Open, 1);
  ScopedFileSystem use(faulty);
  const Status status = seedLifetimeHistories(directory(), kRecent);
  EXPECT_FALSE(status);
  EXPECT_EQ(status.what(), path("wykoda_all.txt"));
}

}  // namespace
}  // namespace qiv

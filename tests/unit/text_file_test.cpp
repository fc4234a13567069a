#include "base/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_system.h"
#include "base/history_file.h"
#include "support/native_path.h"
#include "support/temp_directory.h"

namespace qiv {
namespace {

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = makeTempDirectory() + kPathSeparator;
  }
  void TearDown() override { std::filesystem::remove_all(toNativePath(dir_)); }
  std::string path(const std::string& name) const { return dir_ + name; }
  std::string bytes(const std::string& name) const { return readFileStart(path(name), 1 << 20); }
  void write(const std::string& name, const std::string& content) { ASSERT_TRUE(writeFileAtomic(path(name), content)); }
  std::string dir_;
};

using TextFileTest = TempDir;

TEST_F(TextFileTest, ReadLinesDropsLineEndsAndCutsLongLines) {
  write("a.txt", "one\r\ntwo\nthree-is-long\r\n\r\nlast");
  EXPECT_EQ(readLines(path("a.txt"), 10, 5), (std::vector<std::string>{"one", "two", "three", "", "last"}));
  EXPECT_EQ(readLines(path("a.txt"), 2, 99), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TextFileTest, FinalLineEndStartsNoLine) {
  write("a.txt", "one\r\n");
  EXPECT_EQ(readLines(path("a.txt"), 10, 99), std::vector<std::string>{"one"});
}

TEST_F(TextFileTest, MissingFileReadsEmpty) {
  EXPECT_TRUE(readLines(path("none"), 10, 99).empty());
  EXPECT_EQ(readFileStart(path("none"), 100), "");
}

TEST_F(TextFileTest, ReadFileStartTakesAtMostTheLimit) {
  write("a.txt", std::string(1500, 'x'));
  EXPECT_EQ(readFileStart(path("a.txt"), 1000).size(), 1000u);
}

TEST(LinesTest, SplitKeepsEveryPieceAndJoinPutsNoFinalLineEnd) {
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(splitLines(""), std::vector<std::string>{""});
  EXPECT_EQ(joinLines({"a", "b", "c"}), "a\r\nb\r\nc");
  EXPECT_EQ(joinLines({}), "");
}

TEST_F(TextFileTest, AtomicRewriteReplacesWholeAndLeavesNoTemporaryFile) {
  write("a.txt", "old content that is longer");
  write("a.txt", "new");
  EXPECT_EQ(bytes("a.txt"), "new");
  EXPECT_FALSE(pathExists(path("a.txt.new")));
}

TEST_F(TextFileTest, FailedRewriteKeepsTheOldFile) {
  write("a.txt", "keep me");
  ASSERT_TRUE(makeDirectory(path("a.txt.new")));  // the temporary file cannot be made
  EXPECT_FALSE(writeFileAtomic(path("a.txt"), "lost"));
  EXPECT_EQ(bytes("a.txt"), "keep me");
}

TEST_F(TextFileTest, AppendAndCreateIfMissingKeepExistingContent) {
  ASSERT_TRUE(createIfMissing(path("a.txt")));
  EXPECT_TRUE(pathExists(path("a.txt")));
  ASSERT_TRUE(appendToFile(path("a.txt"), "x\r\n"));
  ASSERT_TRUE(createIfMissing(path("a.txt")));
  ASSERT_TRUE(appendToFile(path("a.txt"), "y"));
  EXPECT_EQ(bytes("a.txt"), "x\r\ny");
}

// The history rule: one record a day, at most 21 kept.
class HistoryFileTest : public TempDir {
 protected:
  std::string records(int count, const std::string& lastDate) {
    std::string text;
    for (int i = 1; i <= count; ++i)
      text += (i == count ? lastDate : std::to_string(i) + ".1.2009") + ";1;2;3;4;\r\n";
    return text;
  }
  int recordCount() { return static_cast<int>(readLines(path("h.txt"), 100, 99).size()); }
  const std::string today_ = "5.2.2009";
  const std::string record_ = "5.2.2009;67.5;0.75;0.3;15.45;";
};

TEST_F(HistoryFileTest, MissingFileGainsTodaysRecord) {
  updateHistoryFile(path("h.txt"), today_, record_);
  EXPECT_EQ(bytes("h.txt"), record_ + "\r\n");
}

TEST_F(HistoryFileTest, TodaysRecordIsRewrittenInPlace) {
  write("h.txt", "4.2.2009;1;1;1;1;\r\n5.2.2009;9;9;9;9;\r\n");
  updateHistoryFile(path("h.txt"), today_, record_);
  EXPECT_EQ(bytes("h.txt"), "4.2.2009;1;1;1;1;\r\n" + record_ + "\r\n");
}

TEST_F(HistoryFileTest, SameDayOfAnotherYearIsAnotherDay) {
  write("h.txt", "5.2.2008;1;1;1;1;\r\n");
  updateHistoryFile(path("h.txt"), today_, record_);
  EXPECT_EQ(bytes("h.txt"), "5.2.2008;1;1;1;1;\r\n" + record_ + "\r\n");
}

TEST_F(HistoryFileTest, TwentyRecordsGainATwentyFirst) {
  write("h.txt", records(20, "31.1.2009"));
  updateHistoryFile(path("h.txt"), today_, record_);
  EXPECT_EQ(recordCount(), 21);
}

TEST_F(HistoryFileTest, TwentyOneRecordsOfEarlierDaysStartAnew) {
  write("h.txt", records(21, "31.1.2009"));
  updateHistoryFile(path("h.txt"), today_, record_);
  EXPECT_EQ(bytes("h.txt"), record_ + "\r\n");
}

TEST_F(HistoryFileTest, TwentyOneRecordsEndingTodayKeepTwentyOne) {
  write("h.txt", records(21, today_));
  updateHistoryFile(path("h.txt"), today_, record_);
  EXPECT_EQ(recordCount(), 21);
  EXPECT_EQ(readLines(path("h.txt"), 100, 99).back(), record_);
}

TEST_F(HistoryFileTest, ShortLinesAreNoRecords) {
  write("h.txt", "5.2.2009;1;1;1;1;\r\nabc\r\n");
  updateHistoryFile(path("h.txt"), today_, record_);
  EXPECT_EQ(bytes("h.txt"), record_ + "\r\n");
}

TEST(HistoryRecordTest, EveryFieldEndsWithASemicolon) {
  EXPECT_EQ(historyRecord("5.2.2009", {"67.5", "0.75"}), "5.2.2009;67.5;0.75;");
  EXPECT_EQ(historyDateField("5.2.2009;67.5;"), "5.2.2009");
  EXPECT_FALSE(isHistoryRecord("12345"));
  EXPECT_TRUE(isHistoryRecord("123456"));
}

}  // namespace
}  // namespace qiv

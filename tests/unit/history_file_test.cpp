/*
 * Checks how updateHistoryFile turns one file content into another when it stores a day's record,
 * plus the small functions that build and recognise a record. Each case gives the bytes before and
 * the bytes expected after, and one parameterized test writes the file, updates it and compares it
 * byte for byte. The date in the last record decides between rewriting that record and appending a
 * new one, and the number of records decides when the history starts anew.
 */
#include "base/history_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/temp_dir.h"

namespace qiv {
namespace {

// `count` records of January 2009 and, when given, one of `lastDay`.
std::string records(int count, const std::string& lastDay = "") {
  // The trailing record is filled with 9s so that it differs from kRecord, which makes a rewrite
  // visible even though the date is the same. A count of 0 yields that record alone.
  std::string text;
  for (int day = 1; day <= count; ++day) text += std::to_string(day) + ".1.2009;1.;2.;3.;4.;\r\n";
  if (!lastDay.empty()) text += lastDay + ";9.;9.;9.;9.;\r\n";
  return text;
}

const std::string kToday = "5.2.2009";
// The record passed to updateHistoryFile has no line end; the CR LF here is what the function must
// add.
const std::string kRecord = "5.2.2009;67.5;0.75;0.3;15.45;\r\n";

struct HistoryCase {
  const char* why;
  // Kept apart from an empty string, which stands for a file that exists with no bytes in it.
  std::optional<std::string> before;  // none: the file is missing
  std::string after;
};

// GoogleTest finds this through the argument's namespace and prints the reason instead of the raw
// contents.
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.why; }

class HistoryFile : public TempDir, public ::testing::WithParamInterface<HistoryCase> {};

// One record a day; a history of 21 records starts anew on a new day.
TEST_P(HistoryFile, KeepsOneRecordADay) {
  const HistoryCase& c = GetParam();
  if (c.before) write("h.txt", *c.before);
  EXPECT_TRUE(updateHistoryFile(path("h.txt"), kToday, "5.2.2009;67.5;0.75;0.3;15.45;"));
  EXPECT_EQ(bytes("h.txt"), c.after);
}

// The limit is tried from both sides: 20 earlier records plus today make 21, while 21 earlier ones
// leave today's alone. When the last of 21 is already today's, it is replaced and the count stays.
INSTANTIATE_TEST_SUITE_P(
    Records, HistoryFile,
    ::testing::Values(HistoryCase{"a missing file gains today's record", std::nullopt, kRecord},
                      HistoryCase{"an empty file gains today's record", "", kRecord},
                      HistoryCase{"today's record is rewritten in place", records(0, "4.2.2009") + records(0, kToday),
                                  records(0, "4.2.2009") + kRecord},
                      HistoryCase{"the same day of another year is another day", records(0, "5.2.2008"),
                                  records(0, "5.2.2008") + kRecord},
                      HistoryCase{"20 records of earlier days gain a 21st", records(20), records(20) + kRecord},
                      HistoryCase{"21 records of earlier days start anew", records(21), kRecord},
                      HistoryCase{"a last record without its line end keeps a line of its own",
                                  "4.2.2009;9.;9.;9.;9.;", records(0, "4.2.2009") + kRecord},
                      HistoryCase{"21 records ending today keep 21, the last rewritten", records(20, kToday),
                                  records(20) + kRecord},
                      HistoryCase{"short lines are no records: the last record is today's", records(0, kToday) + "abc\r\n",
                                  kRecord},
                      // The lines before today's are rewritten as they are read.
                      HistoryCase{"a line before today's is cut to 99 characters",
                                  std::string(120, '7') + "\r\n" + records(0, kToday),
                                  std::string(99, '7') + "\r\n" + kRecord},
                      HistoryCase{"a line before today's ended by a bare line feed gets CR LF",
                                  "4.2.2009;9.;\n" + records(0, kToday), "4.2.2009;9.;\r\n" + kRecord},
                      HistoryCase{"a line before today's loses its stray carriage returns",
                                  "4.2.2009;9.;\r\r\n" + records(0, kToday), "4.2.2009;9.;\r\n" + kRecord}));

// The date is the text before the first semicolon. Length alone separates records from other lines
// here: five characters are too few and six are enough.
TEST(HistoryRecord, EveryFieldEndsWithASemicolon) {
  EXPECT_EQ(historyRecord("5.2.2009", {"67.5", "0.75"}), "5.2.2009;67.5;0.75;");
  EXPECT_EQ(historyDateField("5.2.2009;67.5;"), "5.2.2009");
  EXPECT_FALSE(isHistoryRecord("12345"));
  EXPECT_TRUE(isHistoryRecord("123456"));
}

}  // namespace
}  // namespace qiv

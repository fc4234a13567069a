// The one reader of the histories' records, "date;field;...;", and the typed
// days the modules that own the histories make of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/history_file.h"
#include "base/text_file.h"
#include "body/body_reports.h"
#include "diary/burned_calories.h"
#include "food/day_store.h"
#include "support/logged_in_test.h"

namespace qiv {
namespace {

// The text before the first semicolon is the date, and each semicolon opens a field.
// "5.2.2009;70;22.85;" thus has three fields, the last one empty, but holds exactly two, since
// only two are ended by a semicolon.
TEST(ReadHistoryRecord, FieldNIsTheTextAfterTheNthSemicolon) {
  struct Case {
    const char* line;
    const char* date;
    std::vector<std::string> fields;
    // With -1 the comparison below is false for every n from 0 to 3, so a record whose last field
    // is not ended matches no count at all.
    int exactly;  // holdsExactly this many fields; -1: no count
  } cases[] = {
      {"5.2.2009;70;22.85;", "5.2.2009", {"70", "22.85", ""}, 2},
      {"5.2.2009;70;22.85", "5.2.2009", {"70", "22.85"}, -1},  // the last one not ended
      {"5.2.2009;;", "5.2.2009", {"", ""}, 1},
      {"5.2.2009;", "5.2.2009", {""}, 0},
      {"5.2.2009", "5.2.2009", {}, -1},
      {"", "", {}, -1},
      {";1;", "", {"1", ""}, 1},
  };
  for (const Case& c : cases) {
    const HistoryRecord record = readHistoryRecord(c.line);
    EXPECT_EQ(record.text, c.line);
    EXPECT_EQ(record.date, c.date) << c.line;
    EXPECT_EQ(record.fields, c.fields) << c.line;
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(record.holdsExactly(n), n == c.exactly) << c.line << " " << n;
    // Fields are numbered from 1. Going up to 4 passes the end of every row, where the answer must
    // be an empty text and not a read out of range.
    for (std::size_t n = 1; n <= 4; ++n)
      EXPECT_EQ(record.field(n), n <= c.fields.size() ? c.fields[n - 1] : "") << c.line << " " << n;
  }
}

using HistoryDays = LoggedInTest;

// Every line as read, typed by its owner; a record of another form is kept
// but not complete.
TEST_F(HistoryDays, TheOwnersTypeEveryLineOfTheirHistories) {
  const std::string user = t.dir + "ann" + kPathSeparator;
  // Three lines: a whole record, an empty line, and a record with one field that no semicolon
  // ends.
  ASSERT_TRUE(writeFileAtomic(user + "wykwag_all.txt", "4.2.2009;70;22.85;\r\n\r\n5.2.2009;69\r\n"));
  ASSERT_TRUE(writeFileAtomic(user + "wykoda.txt", "5.2.2009;2000.;80.;60.;250.;\r\n"));
  ASSERT_TRUE(writeFileAtomic(user + "erg_all.txt", "5.2.2009;300.;\r\n"));

  std::vector<WeightDay> weights;
  ASSERT_TRUE(readWeightHistory(t.app.session, weights));
  // The empty line counts as a day of its own, while the line end after the last record adds no
  // fourth.
  ASSERT_EQ(weights.size(), 3u);
  EXPECT_EQ(weights[0].date, "4.2.2009");
  EXPECT_EQ(weights[0].values.weight, "70");
  EXPECT_EQ(weights[0].values.bmi, "22.85");
  EXPECT_TRUE(weights[0].complete);
  EXPECT_FALSE(weights[1].isRecord());
  EXPECT_EQ(weights[2].values.weight, "69");
  EXPECT_EQ(weights[2].values.bmi, "");
  EXPECT_FALSE(weights[2].complete);
  // Only the empty line is dropped. The unfinished 5.2.2009 record stays, at index 1, with no
  // record behind it.
  EXPECT_EQ(wholeRecords(weights).size(), 2u) << "the empty line is left out";
  EXPECT_FALSE(wholeRecords(weights)[1].record) << "kept as it stands";

  std::vector<EatenDay> eaten;
  ASSERT_TRUE(readRecentEaten(t.app.session, eaten));
  ASSERT_EQ(eaten.size(), 1u);
  // Carbohydrate is the fourth field of the line, so the value also shows that the fields before
  // it were not shifted.
  EXPECT_EQ(eaten[0].values.carbohydrate, "250.");
  EXPECT_TRUE(eaten[0].complete);

  std::vector<BurnedHistoryDay> burned;
  ASSERT_TRUE(readBurnedHistory(t.app.session, burned));
  ASSERT_EQ(burned.size(), 1u);
  EXPECT_EQ(burned[0].values.kcal, "300.");

  // The vector still holds the three days read above. A history that was not written must count as
  // success and also clear them, or old days would pass for recent ones.
  EXPECT_TRUE(readRecentWeights(t.app.session, weights));
  EXPECT_TRUE(weights.empty()) << "a missing history has none";
}

}  // namespace
}  // namespace qiv

/*
 * Drives the day's food store two ways, by pressing the composer's controls and by handing actions
 * to changeDayStore, and compares the raw bytes left in bilans.ASC, z1.ASC, z2.ASC and wykoda.txt.
 * The fixture logs a user in and works in that user's directory, so cases usually put files first,
 * make one change and then read the files again. Numbers are checked through a newly read
 * DayStore, which shows what reached the disk and not what an earlier object held in memory. The
 * later suites cover numbers too large for a float: one such number refuses the whole change, and
 * the files keep their old bytes. Today is 5.2.2009 throughout.
 */
#include "food/day_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// The day check as an action of its own.
Status dayCheck(const SessionState& session) {
  // The check itself hands back no Status here, so a failure reported by dayCheck comes from
  // changeDayStore, as when nobody is logged in.
  return changeDayStore(session, [](DayStore& day) {
    day.balanceDayCheck();
    return Status::ok();
  });
}

// The user's directory is made in the constructor because put and the store both work on paths
// inside it.
class DailyBalanceStore : public ::testing::Test {
 protected:
  DailyBalanceStore() {
    t.app.session.userName = "ann";
    putDirectory(t.dir + "ann");
  }
  const SessionState& session() const { return t.app.session; }
  std::string path(const std::string& file) const { return userFilePath(session(), file); }
  // The limit of 10000 bytes is far above what these tests write, so a comparison sees the whole
  // file, including a missing or surplus line end.
  std::string bytes(const std::string& file) const { return readFileStart(path(file), 10000); }
  void put(const std::string& file, const std::string& content) { putFile(path(file), content); }
  // The store as the files hold it now.
  DayStore store() const {
    // A new object is read on every call, so two checks in a row never share state. EXPECT is used
    // because an ASSERT cannot stand in a function that returns a value.
    DayStore day(session());
    EXPECT_TRUE(day.read());
    return day;
  }
  DailyBalance totals() const { return store().dayTotals(); }
  float exchange(ExchangeFile file) const { return store().exchangeValue(file); }

  // The composer's Add of frozen plums at 150 g, as the user makes it on screen 7.
  void addFrozenPlums() {
    // Only an empty category list opens the screen, so a second Add in the same test goes on from
    // the screen as the first one left it.
    if (t.controls.itemCount(IDC_MAIN_CATEGORY) == 0) {
      t.app.menuCommand(IDM_NUTRITIONS);
      t.paint();
    }
    // The first pair fixes the element type, an id with a const char*, and the braced pairs after
    // it follow that type. The order matters: each choice is notified before the next list is
    // searched.
    for (auto [id, item] : {std::pair{IDC_MAIN_CATEGORY, "fruits"}, {IDC_SUBCATEGORY, "frozen"},
                            {IDC_PRODUCTS, "frozen plums"}}) {
      // A failed ASSERT leaves only this helper, not the test that called it; the byte comparisons
      // there then fail as well.
      ASSERT_TRUE(t.controls.selectText(id, item)) << item;
      t.app.controlNotification(id, kSelectionChange);
    }
    t.controls.setText(IDC_PORTION_WEIGHT, "150");
    t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
    t.app.controlNotification(IDC_ADD_TO_LIST, kButtonClicked);
  }

  TestApp t;
};

// The portion has 0.75 g of protein, 0.3 g of fat and 15.45 g of carbohydrate. z1.ASC gets 15.45 /
// 10 = 1.545, and z2.ASC gets (0.75 * 4 + 0.3 * 9) / 100 = 0.057, which is written with a
// three-digit exponent.
TEST_F(DailyBalanceStore, FrozenPlumsOnAnEmptyDayWriteAllFourFiles) {
  addFrozenPlums();
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n67.5\r\n0.75\r\n0.3\r\n15.45");
  EXPECT_EQ(bytes("z1.ASC"), "1.545");
  EXPECT_EQ(bytes("z2.ASC"), "5.7e-002");
  EXPECT_EQ(bytes("wykoda.txt"), "5.2.2009;67.5;0.75;0.3;15.45;\r\n");
}

TEST_F(DailyBalanceStore, SecondIdenticalAddReadsTheExponentTextBack) {
  addFrozenPlums();
  // The exact comparison matters for the next Add: a reader that stopped at the "e" would take 5.7
  // and store 5.757 where 0.114 is due.
  EXPECT_EQ(exchange(ExchangeFile::ProteinFat), 0.057f);
  addFrozenPlums();
  EXPECT_EQ(bytes("z2.ASC"), "0.114");
  EXPECT_EQ(bytes("z1.ASC"), "3.0899999");  // 30.9 / 10 in single precision
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n135.\r\n1.5\r\n0.6\r\n30.9");
  EXPECT_EQ(bytes("wykoda.txt"), "5.2.2009;135.;1.5;0.6;30.9;\r\n");
}

TEST_F(DailyBalanceStore, FirstAddOfANewDayStartsFromTheNewDay) {
  put("bilans.ASC", "4.2.2009\r\n1540.5\r\n45.\r\n60.\r\n200.");
  put("z1.ASC", "20.");
  put("z2.ASC", "3.5");
  put("wykoda.txt", "4.2.2009;1540.5;45.;60.;200.;\r\n");
  addFrozenPlums();
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n67.5\r\n0.75\r\n0.3\r\n15.45");
  EXPECT_EQ(bytes("z1.ASC"), "1.545");
  EXPECT_EQ(bytes("z2.ASC"), "5.7e-002");
  EXPECT_EQ(bytes("wykoda.txt"), "4.2.2009;1540.5;45.;60.;200.;\r\n5.2.2009;67.5;0.75;0.3;15.45;\r\n");
}

// A commit whose putting back failed left bilans.ASC half-way, with its old
// bytes staged to go back: the next Add counts from them, not from the half.
TEST_F(DailyBalanceStore, AnAddCountsFromTheDayAnUnsettledCommitPutsBack) {
  // The two versions differ only in energy, 2000 against 1500, so the result tells which one was
  // counted from: 1500 + 67.5 = 1567.5, where the half-written file would give 2067.5. The intent
  // must be gone afterwards, since one left behind could call for the old bytes again.
  put("bilans.ASC", "5.2.2009\r\n2000.\r\n50.\r\n40.\r\n200.");
  put("bilans.ASC.undo", "5.2.2009\r\n1500.\r\n50.\r\n40.\r\n200.");
  put("commit.intent", "undo\r\nreplace bilans.ASC\r\nend\r\n");
  addFrozenPlums();
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n1567.5\r\n50.75\r\n40.3\r\n215.45");
  EXPECT_FALSE(pathExists(path("commit.intent")));
}

TEST_F(DailyBalanceStore, DayCheckStartsANewDay) {
  put("bilans.ASC", "4.2.2009\r\n1540.5\r\n45.\r\n60.\r\n200.");
  put("z1.ASC", "20.");
  put("z2.ASC", "3.5");
  EXPECT_TRUE(dayCheck(session()));
  // A new day is the date alone, with no line end and no zeros; the exchange files are emptied
  // rather than set to "0.". The reads below show that absent lines and empty files both count as
  // 0.
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009");
  EXPECT_EQ(bytes("z1.ASC"), "");
  EXPECT_EQ(bytes("z2.ASC"), "");
  const DailyBalance day = totals();
  EXPECT_EQ(day.date, "5.2.2009");
  EXPECT_EQ(day.kcal, 0);
  EXPECT_EQ(day.carbohydrate, 0);
  EXPECT_EQ(exchange(ExchangeFile::Carbohydrate), 0);
}

TEST_F(DailyBalanceStore, DayCheckKeepsToday) {
  // The stored text is compared as bytes first, because a rewrite with equal numbers could still
  // pass the numeric checks that follow.
  put("bilans.ASC", "5.2.2009\r\n1540.5\r\n45.\r\n60.\r\n200.");
  put("z1.ASC", "20.");
  EXPECT_TRUE(dayCheck(session()));
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n1540.5\r\n45.\r\n60.\r\n200.");
  EXPECT_EQ(bytes("z1.ASC"), "20.");
  const DailyBalance day = totals();
  EXPECT_FLOAT_EQ(day.kcal, 1540.5f);
  EXPECT_FLOAT_EQ(day.protein, 45);
  EXPECT_FLOAT_EQ(day.fat, 60);
  EXPECT_FLOAT_EQ(day.carbohydrate, 200);
}

TEST_F(DailyBalanceStore, DayCheckCreatesMissingFilesForToday) {
  EXPECT_TRUE(dayCheck(session()));
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009");
  EXPECT_TRUE(pathExists(path("z1.ASC")));
  EXPECT_TRUE(pathExists(path("z2.ASC")));
  // The day check makes the three files of the current day but no history; a record appears there
  // when totals are stored.
  EXPECT_FALSE(pathExists(path("wykoda.txt")));
}

TEST_F(DailyBalanceStore, DayCheckTellsAnEarlierYearAndAShorterDateApart) {
  // The whole date has to match. "5.2.200" is a beginning of today's date and "15.2.2009" ends
  // with it, so comparing a prefix or searching for the text would take them for today. An empty
  // first line also counts as another day.
  for (const char* stored : {"5.2.2008", "5.2.200", "15.2.2009", ""}) {
    put("bilans.ASC", std::string(stored) + "\r\n100.");
    EXPECT_TRUE(dayCheck(session()));
    EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009") << stored;
  }
}

TEST_F(DailyBalanceStore, TotalsReadAsFarAsTheyAreNumbers) {
  // Each line is read up to the first character that cannot belong to a number: "12,5" gives 12,
  // "abc" gives 0, "1.e+003" gives 1000, and the missing fifth line gives 0.
  put("bilans.ASC", "5.2.2009\r\n12,5\r\nabc\r\n1.e+003");
  const DailyBalance day = totals();
  EXPECT_EQ(day.kcal, 12);
  EXPECT_EQ(day.protein, 0);
  EXPECT_EQ(day.fat, 1000);
  EXPECT_EQ(day.carbohydrate, 0);
}

TEST_F(DailyBalanceStore, StoredTotalsMayGoBelowZeroAndAlwaysCarryToday) {
  put("bilans.ASC", "4.2.2009\r\n10.");
  EXPECT_TRUE(changeDayStore(session(), [](DayStore& day) { return day.storeDayTotals(-12.5f, 0, 45, 0.05f); }));
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n-12.5\r\n0.\r\n45.\r\n5.e-002");
}

// The history rule itself is tested with base/history_file; here only that the
// store keeps today's record of wykoda.txt with the totals it stores.
TEST_F(DailyBalanceStore, StoredTotalsRewriteTodaysHistoryRecord) {
  // Today's record is replaced where it stands, and yesterday's stays byte for byte; appending
  // would leave two records for one day.
  put("wykoda.txt", "4.2.2009;1.;2.;3.;4.;\r\n5.2.2009;1.;2.;3.;4.;\r\n");
  EXPECT_TRUE(
      changeDayStore(session(), [](DayStore& day) { return day.storeDayTotals(67.5f, 0.75f, 0.3f, 15.45f); }));
  EXPECT_EQ(bytes("wykoda.txt"), "4.2.2009;1.;2.;3.;4.;\r\n5.2.2009;67.5;0.75;0.3;15.45;\r\n");
}

// A starting text, one amount and the text expected afterwards. Each case runs on both exchange
// files, since they follow the same arithmetic and number format.
struct ExchangeCase {
  const char* stored;
  float amount;
  bool subtract;
  const char* written;
};

class ExchangeFiles : public DailyBalanceStore, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ExchangeFiles, WriteTheNewNumberWithEightDigits) {
  const ExchangeCase& c = GetParam();
  for (ExchangeFile file : {ExchangeFile::Carbohydrate, ExchangeFile::ProteinFat}) {
    const std::string name = file == ExchangeFile::Carbohydrate ? "z1.ASC" : "z2.ASC";
    put(name, c.stored);
    EXPECT_TRUE(changeDayStore(session(), [&](DayStore& day) {
      return c.subtract ? day.subtractFromExchangeFile(file, c.amount) : day.addToExchangeFile(file, c.amount);
    }));
    EXPECT_EQ(bytes(name), c.written) << name << " " << c.stored;
  }
}

// Adding has no floor, so 0.5 + -0.75 is stored as -0.25, while subtracting stops at zero: 0.5 -
// 1.545 is stored as "0.". Subtracting a negative amount adds, as in -0.25 + 0.5 = 0.25. Text that
// is no number counts as 0, so "abc" plus 2 becomes "2.".
INSTANTIATE_TEST_SUITE_P(
    Amounts, ExchangeFiles,
    ::testing::Values(ExchangeCase{"", 1.545f, false, "1.545"}, ExchangeCase{"5.7e-002", 0.057f, false, "0.114"},
                      ExchangeCase{"0.5", -0.75f, false, "-0.25"}, ExchangeCase{"1.e+003", 0.5f, false, "1000.5"},
                      ExchangeCase{"abc", 2, false, "2."}, ExchangeCase{"3.09", 1.545f, true, "1.545"},
                      ExchangeCase{"0.5", 1.545f, true, "0."}, ExchangeCase{"", 0.057f, true, "0."},
                      ExchangeCase{"-0.25", -0.5f, true, "0.25"}));

TEST_F(DailyBalanceStore, ExchangeTextsReadBack) {
  for (auto [text, value] : {std::pair{"5.7e-002", 0.057f}, {"5.e-002", 0.05f}, {"1.545", 1.545f}, {"", 0.0f}}) {
    put("z2.ASC", text);
    EXPECT_EQ(exchange(ExchangeFile::ProteinFat), value) << text;
  }
  // A missing file reads as 0, and reading writes nothing: the day check creates it.
  ignoreFailure(removeFile(path("z1.ASC")), "only its absence counts");
  EXPECT_EQ(exchange(ExchangeFile::Carbohydrate), 0);
  EXPECT_FALSE(pathExists(path("z1.ASC")));
}

// ---- numbers beyond single precision ----

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Files holding (or that would hold) a number beyond single precision are
// never rewritten, and never with 0: every writer names the file and writes nothing.
struct OutOfRangeWrite {
  const char* name;
  // The file that gets the special content and also the name expected in the refusal.
  const char* file;
  // Empty means that the ordinary content put by the test stays, and the bad number comes from the
  // call instead.
  const char* stored;
  std::function<Status(DayStore&)> write;
};

// Lets googletest show a failing case by its name instead of a dump of its bytes.
void PrintTo(const OutOfRangeWrite& c, std::ostream* os) { *os << c.name; }

class OutOfRangeWrites : public DailyBalanceStore, public ::testing::WithParamInterface<OutOfRangeWrite> {};

TEST_P(OutOfRangeWrites, NameTheFileAndWriteNothing) {
  const OutOfRangeWrite& c = GetParam();
  put("bilans.ASC", "5.2.2009\r\n10.\r\n1.\r\n2.\r\n3.");
  put("wykoda.txt", "5.2.2009;10.;1.;2.;3.;\r\n");
  put("z1.ASC", "1.5");
  put("z2.ASC", "0.5");
  if (*c.stored) put(c.file, c.stored);
  const std::vector<std::string> files = {"bilans.ASC", "wykoda.txt", "z1.ASC", "z2.ASC"};
  std::vector<std::string> before;
  // All four files are recorded, not only the one at fault, because a refusal must not leave the
  // others partly updated.
  for (const std::string& file : files) before.push_back(bytes(file));

  const Status status = changeDayStore(session(), c.write);
  EXPECT_FALSE(status);
  EXPECT_EQ(status.what(), c.file);
  std::vector<std::string> after;
  for (const std::string& file : files) after.push_back(bytes(file));
  EXPECT_EQ(after, before);
}

// A float ends near 3.4e38, so 1e39 is already too large and 3e38 + 1e38 = 4e38 overflows. The
// last case guards the order of the checks: with the floor at zero applied first, minus infinity
// would become a harmless-looking 0.
INSTANTIATE_TEST_SUITE_P(
    DailyBalance, OutOfRangeWrites,
    ::testing::Values(
        OutOfRangeWrite{"InfiniteTotal", "bilans.ASC", "",
                        [](DayStore& day) { return day.storeDayTotals(1, kInfinity, 2, 3); }},
        OutOfRangeWrite{"TotalThatIsNoNumber", "bilans.ASC", "",
                        [](DayStore& day) { return day.storeDayTotals(1, 2, 3, std::nanf("")); }},
        OutOfRangeWrite{"InfiniteHistory", "wykoda.txt", "",
                        [](DayStore& day) { return day.updateHistory(-kInfinity, 2, 3, 4); }},
        OutOfRangeWrite{"AddToAHugeExponent", "z1.ASC", "1e400",
                        [](DayStore& day) { return day.addToExchangeFile(ExchangeFile::Carbohydrate, 1); }},
        OutOfRangeWrite{"AddToANumberBeyondAFloat", "z2.ASC", "1e39",
                        [](DayStore& day) { return day.addToExchangeFile(ExchangeFile::ProteinFat, -1); }},
        OutOfRangeWrite{"AddThatOverflows", "z1.ASC", "3e38",
                        [](DayStore& day) { return day.addToExchangeFile(ExchangeFile::Carbohydrate, 1e38f); }},
        OutOfRangeWrite{"SubtractFromMinusInfinityIsNotZero", "z2.ASC", "-1e39",
                        [](DayStore& day) { return day.subtractFromExchangeFile(ExchangeFile::ProteinFat, 0.5f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A bilans.ASC edited to 1e400 reads back as an infinity, not as 0.
TEST_F(DailyBalanceStore, AHugeStoredTotalReadsAsInfinityNeverAsZero) {
  // Keeping the infinity, with its sign, is what lets a later write notice the bad number. The
  // sound fourth total is still read as 3.
  put("bilans.ASC", "5.2.2009\r\n1e400\r\n1e39\r\n-1e39\r\n3.");
  const DailyBalance day = totals();
  EXPECT_EQ(day.kcal, kInfinity);
  EXPECT_EQ(day.protein, kInfinity);
  EXPECT_EQ(day.fat, -kInfinity);
  EXPECT_EQ(day.carbohydrate, 3);
}

// A change of the day's store in signed amounts, made as the composer makes
// it: the four totals of bilans.ASC, then the numbers of z1.ASC and z2.ASC.
struct DayChange {
  float kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
  float carbExchanges = 0, proteinFatExchanges = 0;
};

// Stops at the first refusal and returns it, so that changeDayStore writes nothing, even when
// earlier steps were accepted. A case with good totals and a bad z2.ASC therefore leaves
// bilans.ASC unchanged too.
Status changeBy(DayStore& day, const DayChange& c) {
  const DailyBalance d = day.dayTotals();
  // The sum is made in double and narrowed once at the end, so 3e38 + 1e38 does not overflow
  // before single sees it.
  const auto moved = [](float total, float amount) { return single(static_cast<double>(total) + amount); };
  Status status = day.storeDayTotals(moved(d.kcal, c.kcal), moved(d.protein, c.protein), moved(d.fat, c.fat),
                                     moved(d.carbohydrate, c.carbohydrate));
  if (status) status = day.addToExchangeFile(ExchangeFile::Carbohydrate, c.carbExchanges);
  if (status) status = day.addToExchangeFile(ExchangeFile::ProteinFat, c.proteinFatExchanges);
  return status;
}

struct DayChangeCase {
  const char* name;
  const char* bilans;
  const char* z1;
  const char* z2;
  DayChange change;
  const char* refusedFile;  // empty: the change can be stored
};

void PrintTo(const DayChangeCase& c, std::ostream* os) { *os << c.name; }

class DayChanges : public DailyBalanceStore, public ::testing::WithParamInterface<DayChangeCase> {};

TEST_P(DayChanges, AreRefusedWhenAFileHoldsOrWouldHoldANumberOutOfRange) {
  const DayChangeCase& c = GetParam();
  put("bilans.ASC", c.bilans);
  put("z1.ASC", c.z1);
  put("z2.ASC", c.z2);
  const Status status = changeDayStore(session(), [&](DayStore& day) { return changeBy(day, c.change); });
  // One field serves both checks: an empty refusedFile expects success and an empty what(), any
  // other text expects a failure naming that file.
  EXPECT_EQ(status.isOk(), !*c.refusedFile);
  EXPECT_EQ(status.what(), c.refusedFile);
  if (*c.refusedFile) {
    EXPECT_EQ(bytes("bilans.ASC"), c.bilans);
    EXPECT_EQ(bytes("z1.ASC"), c.z1);
    EXPECT_EQ(bytes("z2.ASC"), c.z2);
  }
}

constexpr const char* kDay = "5.2.2009\r\n10.\r\n1.\r\n2.\r\n3.";

// HugeButInRange shows that size alone is no reason to refuse: 3e38 - 3e37 = 2.7e38 still fits.
// AnExchangeBeyondAFloat adds 0 and is refused all the same, because the stored -1e39 cannot be
// written back.
INSTANTIATE_TEST_SUITE_P(
    DailyBalance, DayChanges,
    ::testing::Values(DayChangeCase{"Sensible", kDay, "1.5", "0.5", {67.5f, 0.75f, 0.3f, 15.45f, 1.5f, 0.1f}, ""},
                      DayChangeCase{"HugeButInRange", kDay, "3e38", "-3e38", {3e38f, 0, 0, 0, -3e37f, 3e37f}, ""},
                      DayChangeCase{"ATotalBeyondAFloat", "5.2.2009\r\n1e400", "", "", {1, 0, 0, 0, 0, 0},
                                    "bilans.ASC"},
                      DayChangeCase{"ATotalThatWouldOverflow", "5.2.2009\r\n10.\r\n1.\r\n2.\r\n3e38", "", "",
                                    {0, 0, 0, 1e38f, 0, 0}, "bilans.ASC"},
                      DayChangeCase{"AnExchangeBeyondAFloat", kDay, "1.5", "-1e39", {0, 0, 0, 0, 0, 0}, "z2.ASC"},
                      DayChangeCase{"AnExchangeThatWouldOverflow", kDay, "-3e38", "", {0, 0, 0, 0, -1e38f, 0},
                                    "z1.ASC"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stands outside the fixture because that one logs a user in.
TEST(DailyBalanceNobodyLoggedIn, WritesNothing) {
  TestApp t;
  const SessionState& session = t.app.session;
  EXPECT_FALSE(dayCheck(session));
  EXPECT_FALSE(changeDayStore(session, [](DayStore& day) { return day.storeDayTotals(1, 2, 3, 4); }));
  DayStore day(session);
  EXPECT_FALSE(day.read());
  EXPECT_FALSE(day.storeDayTotals(1, 2, 3, 4));
  // Adding to an exchange number touches no file and so succeeds without a user; the refusal comes
  // at save.
  EXPECT_TRUE(day.addToExchangeFile(ExchangeFile::Carbohydrate, 1));  // in memory
  EXPECT_FALSE(day.save());
  EXPECT_EQ(day.dayTotals().kcal, 0);
  // Looks in the top directory as well as at the path made from the empty user name, so a stray
  // file would be found in either place.
  for (const char* file : {"bilans.ASC", "z1.ASC", "z2.ASC", "wykoda.txt"}) {
    EXPECT_FALSE(pathExists(t.dir + file)) << file;
    EXPECT_FALSE(pathExists(userFilePath(session, file))) << file;
  }
}

}  // namespace
}  // namespace qiv

// Export to CSV: the quoting, the UTF-8 text, ISO dates, each file's reader on
// good, edited, garbled and empty files, and the export through its menu command.
#include "reports/csv_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <ostream>

#include "base/file_system.h"
#include "base/text_file.h"
#include "base/today.h"
#include "base/utf8_text.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

TEST(CsvField, QuotesWhatWouldSplitOrBreakAField) {
  const std::pair<const char*, const char*> cases[] = {
      {"70", "70"},
      {"", ""},
      {"5.7e-002", "5.7e-002"},
      {"a;b", "\"a;b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"one\nline", "\"one\nline\""},
      {"1,5", "\"1,5\""},
      {" padded ", "\" padded \""},
      {"\"", "\"\"\"\""},
  };
  for (const auto& [field, written] : cases) EXPECT_EQ(csvField(field), written) << field;
}

// A text that a spreadsheet would run as a formula shows as text; a number
// with its sign stays a number.
TEST(CsvField, ATextStartingLikeAFormulaGetsAQuoteInFront) {
  const std::pair<const char*, const char*> cases[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"=1+2", "'=1+2"},
      {"+1+2", "'+1+2"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tcmd", "'\tcmd"},
      {"\rcmd", "\"'\rcmd\""},
      {"-", "'-"},
      {"+", "'+"},
      {"-5 kg", "'-5 kg"},
      {"-5", "-5"},
      {"+3.5", "+3.5"},
      {"-0.", "-0."},
      {"-.5", "-.5"},
      {"-5.7e-002", "-5.7e-002"},
      {"2-3", "2-3"},
      {"a=b", "a=b"},
  };
  for (const auto& [field, written] : cases) EXPECT_EQ(csvField(field), written) << field;
}

TEST(Utf8Text, PolishLettersAndTheWholeUpperHalf) {
  // "żółć ĄŚ" in Windows-1250.
  EXPECT_EQ(utf8FromWindows1250("\xBF\xF3\xB3\xE6 \xA5\x8C"), "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xC4\x84\xC5\x9A");
  EXPECT_EQ(utf8FromWindows1250("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(utf8FromWindows1250("\x81"), "\xC2\x81");      // unassigned: passed on
  EXPECT_EQ(utf8FromWindows1250("\xA0"), "\xC2\xA0");
  EXPECT_EQ(utf8FromWindows1250("\xFF"), "\xCB\x99");      // dot above
  EXPECT_EQ(utf8FromWindows1250("plain;text\r\n"), "plain;text\r\n");
}

TEST(IsoDate, OnlyRealDatesOfTheProgramsForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"5.2.2009", "2009-02-05"}, {"31.12.2026", "2026-12-31"}, {"29.2.2008", "2008-02-29"},
      {"05.02.2009", "2009-02-05"}, {"29.2.2009", ""},          {"31.4.2009", ""},
      {"0.1.2009", ""},           {"5.13.2009", ""},            {"5.2.09", ""},
      {"5.2.2009 ", ""},          {"yesterday", ""},            {"", ""},
      {"5..2009", ""},            {"123.2.2009", ""},
  };
  for (const auto& [text, iso] : cases) EXPECT_EQ(isoDate(text), iso) << text;
}

TEST(CsvFile, ByteOrderMarkHeaderAndRowsEndedByCrLf) {
  CsvTable table;
  table.header = {"name", "unparsed"};
  table.rows = {{"\xBF\xF3\xB3\xE6;\"x\"", ""}, {"", "two\r\nlines"}};
  EXPECT_EQ(csvFile(table), kBom + "name,unparsed\r\n\"\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87;\"\"x\"\"\",\r\n,\"two\r\nlines\"\r\n");
}

const ExportKind& kind(const std::string& csv) {
  for (const ExportKind& k : kExportKinds)
    if (csv == k.csv) return k;
  throw std::runtime_error("no kind " + csv);
}

// One reader on one file: its lines and the rows it gives (the unparsed
// column last).
struct ParseCase {
  const char* name;
  const char* csv;
  std::string file;
  std::vector<std::vector<std::string>> rows;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

struct ParseTest : ::testing::TestWithParam<ParseCase> {};

// The file each kind reads, in the working directory; the user is anna.
const std::map<std::string, std::string> kSources = {
    {"weight-history.csv", "anna/wykwag_all.txt"}, {"daily-history.csv", "anna/wykoda_all.txt"},
    {"burned-history.csv", "anna/erg_all.txt"},
    {"todays-balance.csv", "anna/bilans.ASC"},     {"weight-reports.csv", "anna/waga.ASC"},
    {"whr-reports.csv", "anna/whr.ASC"},           {"eaten-calories-reports.csv", "anna/zjadlik.ASC"},
    {"burned-calories-reports.csv", "anna/cwiczenia.ASC"}, {"recipes.csv", "anna/zestaw.ASC"},
    {"user-products.csv", "data.txt"}};

TEST(ExportKinds, EachReadsItsFile) { EXPECT_EQ(kSources.size(), std::size(kExportKinds)); }

TEST_P(ParseTest, GivesItsRowsAndKeepsEveryOtherLineWhole) {
  const ParseCase& c = GetParam();
  TestApp t;
  t.app.session.userName = "anna";
  ASSERT_TRUE(makeDirectory(t.dir + "anna"));
  std::string source = kSources.at(c.csv);
  std::replace(source.begin(), source.end(), '/', kPathSeparator);
  ASSERT_TRUE(writeFileAtomic(t.path(source), c.file));
  CsvTable table;
  ASSERT_TRUE(kind(c.csv).read(t.app.session, table));
  EXPECT_EQ(table.header.back(), "unparsed");
  for (const auto& row : table.rows) EXPECT_EQ(row.size(), table.header.size());
  EXPECT_EQ(table.rows, c.rows);
  int unparsed = 0;
  for (const auto& row : c.rows) unparsed += !row.back().empty();
  EXPECT_EQ(table.unparsed, unparsed);
}

const std::string kWeightReport = "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: after \"run\"; ok\t\r\n";
const std::string kEaten =
    "5.2.2009  food weight[g]: 123.45  K[kcal]: 99.99  P[g]: 1.5  F[g]: 2.  C[g]: 3.  CE: 0.3  PFE: 5.e-002  ||"
    "\xBF\xF3\xB3\xE6\r\n" + std::string(120, '-') + "\r\n";
const std::string kBurned = "5.2.2009  activity: joga  time[min]: 7  calories burned[kcal]: 28.70  fat burned[g]: "
                            "2.460  \r\nother: morning\r\n" + std::string(99, '-') + "\r\n";
const std::string kRecipe = "\t" + std::string(86, '*') + "\r\n\t\t\t" + std::string(35, '*') +
                            "\r\nDATE: 5.2.2009\r\nNAME:  soup\r\n[kcal]:67.5 proteins[g]:0.75 fat[g]:0.3 "
                            "carbohydrates[g]:15.45\r\nCOMPOSITION:\r\nfrozen plums 150g\r\nwater 200g\r\n"
                            "RECIPE:  \r\nboil,\r\nthen stir\r\n\t\t\t" + std::string(35, '*') + "\r\n\t" +
                            std::string(86, '*') + "\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Readers, ParseTest,
    ::testing::Values(
        ParseCase{"weight history", "weight-history.csv", "4.2.2009;70.5;23.01;\r\n5.2.2009;70;22.85;\r\n",
                  {{"2009-02-04", "70.5", "23.01", ""}, {"2009-02-05", "70", "22.85", ""}}},
        ParseCase{"weight history edited", "weight-history.csv", "4.2.2009;70.5;23.01;\r\n5.2.2009 70 22.85\r\nx\r\n",
                  {{"2009-02-04", "70.5", "23.01", ""}, {"", "", "", "5.2.2009 70 22.85"}, {"", "", "", "x"}}},
        ParseCase{"weight history with another date", "weight-history.csv", "today;70;22.85;\r\n",
                  {{"", "", "", "today;70;22.85;"}}},
        ParseCase{"empty weight history", "weight-history.csv", "", {}},
        ParseCase{"daily history", "daily-history.csv", "5.2.2009;67.5;0.75;0.3;15.45;\r\n",
                  {{"2009-02-05", "67.5", "0.75", "0.3", "15.45", ""}}},
        ParseCase{"daily history with a field too many", "daily-history.csv", "5.2.2009;67.5;0.75;0.3;15.45;9;\r\n",
                  {{"", "", "", "", "", "5.2.2009;67.5;0.75;0.3;15.45;9;"}}},
        ParseCase{"burned history", "burned-history.csv", "4.2.2009;300.;\r\n5.2.2009;120.5;\r\n",
                  {{"2009-02-04", "300.", ""}, {"2009-02-05", "120.5", ""}}},
        ParseCase{"burned history edited", "burned-history.csv", "4.2.2009;300.;\r\n5.2.2009;1;2;\r\n",
                  {{"2009-02-04", "300.", ""}, {"", "", "5.2.2009;1;2;"}}},
        ParseCase{"today's balance", "todays-balance.csv", "5.2.2009\n67.5\n0.75\n0.3\n15.45",
                  {{"2009-02-05", "67.5", "0.75", "0.3", "15.45", ""}}},
        ParseCase{"a day just started", "todays-balance.csv", "5.2.2009", {{"2009-02-05", "", "", "", "", ""}}},
        ParseCase{"garbled balance", "todays-balance.csv", "\x01\x02zz\r\n12",
                  {{"", "", "", "", "", "\x01\x02zz\r\n12"}}},
        ParseCase{"empty balance", "todays-balance.csv", "", {}},
        ParseCase{"weight reports", "weight-reports.csv", kWeightReport + kWeightReport,
                  {{"2009-02-05", "70", "22.85", "after \"run\"; ok", ""},
                   {"2009-02-05", "70", "22.85", "after \"run\"; ok", ""}}},
        ParseCase{"weight report dated by hand", "weight-reports.csv",
                  "date: Monday\tbody weight[kg]: 70\tBMI: 22.85\tother: \t\r\n",
                  {{"Monday", "70", "22.85", "", ""}}},
        ParseCase{"weight report edited in the viewer", "weight-reports.csv",
                  "date: 5.2.2009 body weight 70\r\n" + kWeightReport,
                  {{"", "", "", "", "date: 5.2.2009 body weight 70"},
                   {"2009-02-05", "70", "22.85", "after \"run\"; ok", ""}}},
        ParseCase{"WHR reports", "whr-reports.csv",
                  "date: 5.2.2009\twaist[cm]: 72.5\thip[cm]: 84.25\tWHR: 0.86\tother: \r\n",
                  {{"2009-02-05", "72.5", "84.25", "0.86", "", ""}}},
        ParseCase{"garbled WHR reports", "whr-reports.csv", std::string("\xFF\xFE\x00\x01 waist\r\n", 12),
                  {{"", "", "", "", "", std::string("\xFF\xFE\x00\x01 waist", 10)}}},
        ParseCase{"empty WHR reports", "whr-reports.csv", "", {}},
        ParseCase{"eaten calories", "eaten-calories-reports.csv", kEaten,
                  {{"2009-02-05", "123.45", "99.99", "1.5", "2.", "3.", "0.3", "5.e-002", "\xBF\xF3\xB3\xE6", ""}}},
        ParseCase{"eaten calories edited", "eaten-calories-reports.csv",
                  "5.2.2009  food weight[g]: 1  K[kcal]: 2\r\n" + std::string(120, '-') + "\r\n",
                  {{"", "", "", "", "", "", "", "", "", "5.2.2009  food weight[g]: 1  K[kcal]: 2"}}},
        ParseCase{"burned calories", "burned-calories-reports.csv", kBurned + kBurned,
                  {{"2009-02-05", "joga", "7", "28.70", "2.460", "morning", ""},
                   {"2009-02-05", "joga", "7", "28.70", "2.460", "morning", ""}}},
        ParseCase{"burned calories with a lone other line", "burned-calories-reports.csv",
                  "other: lost\r\n" + kBurned,
                  {{"", "", "", "", "", "", "other: lost"}, {"2009-02-05", "joga", "7", "28.70", "2.460", "morning", ""}}},
        ParseCase{"empty burned calories", "burned-calories-reports.csv", "", {}},
        ParseCase{"recipes", "recipes.csv", kRecipe + kRecipe,
                  {{"2009-02-05", "soup", "67.5", "0.75", "0.3", "15.45", "frozen plums 150g\r\nwater 200g",
                    "boil,\r\nthen stir", ""},
                   {"2009-02-05", "soup", "67.5", "0.75", "0.3", "15.45", "frozen plums 150g\r\nwater 200g",
                    "boil,\r\nthen stir", ""}}},
        ParseCase{"recipe cut short", "recipes.csv", "DATE: 5.2.2009\r\nNAME:  soup\r\nCOMPOSITION:\r\n",
                  {{"", "", "", "", "", "", "", "", "DATE: 5.2.2009"},
                   {"", "", "", "", "", "", "", "", "NAME:  soup"},
                   {"", "", "", "", "", "", "", "", "COMPOSITION:"}}},
        ParseCase{"empty recipes", "recipes.csv", "", {}},
        ParseCase{"user products", "user-products.csv", "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n\r\nab\r\n",
                  {{"fruits", "fresh", "green apples", "100", "52", "0.4", "0.3", "11.8", ""},
                   {"", "", "", "", "", "", "", "", "ab"}}},
        ParseCase{"user product with a field missing", "user-products.csv", "fruits;fresh;apples;100;52;0.4;0.3;\r\n",
                  {{"", "", "", "", "", "", "", "", "fruits;fresh;apples;100;52;0.4;0.3;"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
      std::string name;
      for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// A logged-in user with a weight report and one edited line.
struct ExportTest : ::testing::Test {
  void SetUp() override {
    makeDirectory(t.dir + "anna");
    ASSERT_TRUE(writeFileAtomic(t.path("anna") + kPathSeparator + "waga.ASC", kWeightReport + "edited\r\n"));
    ASSERT_TRUE(writeFileAtomic(t.path("data.txt"), "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n"
                                                    "fruits;fresh;=HYPERLINK(\"http://x\");100;-5;+0.4;0;1;\r\n"));
    t.app.session.userName = "anna";
    t.app.applyMenuState(MENU_LOGGED_IN);
  }
  std::string folder() const { return t.dir + "export" + kPathSeparator + "anna-2009-02-05"; }
  std::string csv(const std::string& name) const { return readFileStart(folder() + kPathSeparator + name, 1 << 20); }
  TestApp t;
};

TEST_F(ExportTest, WritesOneFilePerKindAndOffersToOpenTheFolder) {
  t.prompts.answers = {PromptAnswer::Yes};
  t.app.menuCommand(IDM_EXPORT_CSV);
  for (const ExportKind& k : kExportKinds) EXPECT_EQ(csv(k.csv).rfind(kBom, 0), 0u) << k.csv;
  EXPECT_EQ(csv("weight-reports.csv"), kBom +
                                           "date,body weight [kg],BMI,other,unparsed\r\n"
                                           "2009-02-05,70,22.85,\"after \"\"run\"\"; ok\",\r\n"
                                           ",,,,edited\r\n");
  EXPECT_EQ(csv("user-products.csv"), kBom +
                                          "main category,subcategory,name,mass [g],energy [kcal],proteins [g],"
                                          "fat [g],carbohydrates [g],unparsed\r\n"
                                          "fruits,fresh,green apples,100,52,0.4,0.3,11.8,\r\n"
                                          "fruits,fresh,\"'=HYPERLINK(\"\"http://x\"\")\",100,-5,+0.4,0,1,\r\n");
  EXPECT_EQ(csv("weight-history.csv"), kBom + "date,weight [kg],BMI,unparsed\r\n");
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, std::string(kExportedMessage) + folder() +
                                         "\n\n1 line could not be read as data; it is kept whole in the "
                                         "\"unparsed\" column.\n" + kOpenFolderQuestion);
  EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(t.shell.log.back(), "openFolder " + folder());
}

// The histories give every day kept, not the 21 records the charts read.
TEST_F(ExportTest, GivesEveryDayOfTheLifetimeHistories) {
  const std::string user = t.path("anna") + kPathSeparator;
  std::string lifetime, recent;
  const long first = dayNumber({1, 1, 2009});
  for (int day = 0; day < 40; ++day) {
    const std::string record = makeToday(dateOfDay(first + day)) + ";" + std::to_string(1500 + day) + ".;1.;2.;3.;\r\n";
    lifetime += record;
    if (day >= 21) recent += record;
  }
  ASSERT_TRUE(writeFileAtomic(user + "wykoda_all.txt", lifetime));
  ASSERT_TRUE(writeFileAtomic(user + "wykoda.txt", recent));
  t.app.menuCommand(IDM_EXPORT_CSV);
  const std::vector<std::string> lines = splitLines(csv("daily-history.csv"));
  ASSERT_EQ(lines.size(), 1u + 40u + 1u) << "the header, a row a day and the empty text after the last line end";
  EXPECT_EQ(lines[1], "2009-01-01,1500.,1.,2.,3.,");
  EXPECT_EQ(lines[40], "2009-02-09,1539.,1.,2.,3.,");
}

TEST_F(ExportTest, NoOpensNothing) {
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_EQ(std::count_if(t.shell.log.begin(), t.shell.log.end(),
                          [](const std::string& s) { return s.rfind("openFolder", 0) == 0; }),
            0);
}

TEST_F(ExportTest, AFolderThatCannotBeMadeIsTold) {
  ASSERT_TRUE(writeFileAtomic(t.path("export"), "a file where the folder goes"));
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kExportFailedMessage + folder() + " could not be created"});
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsTold) {
  makeDirectory(t.dir + "export");
  makeDirectory(folder());
  makeDirectory(folder() + kPathSeparator + "recipes.csv.new");  // where its temporary file goes
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_EQ(t.prompts.texts(),
            std::vector<std::string>{kExportFailedMessage + folder() + kPathSeparator + "recipes.csv could not be written"});
}

TEST_F(ExportTest, NothingWhileLoggedOut) {
  t.app.userSession.end();
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_TRUE(t.prompts.shown.empty());
  EXPECT_FALSE(pathExists(t.dir + "export"));
}

}  // namespace
}  // namespace qiv

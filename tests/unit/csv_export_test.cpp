// Export to CSV: the quoting, the UTF-8 text, ISO dates, each file's reader on
// good, edited, garbled and empty files, and the export through its menu command.
#include "history/csv_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <ostream>
#include <tuple>

#include "base/file_system.h"
#include "base/text_file.h"
#include "base/today.h"
#include "base/utf8_text.h"
#include "support/symbolic_link.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// Checks the export from its smallest part upwards: a field's quoting, a number's decimal symbol,
// a date, a whole table as bytes, each kind's reader, and last the menu command with its folder,
// message and links. Data goes from a source file through the reader of its ExportKind into a
// CsvTable, and from there through csvFile to the output. A line that a reader cannot split is
// kept whole in the last column, and several tests count on that. The fixtures put the user's
// files in place before the command runs, and both the written bytes and the prompts are compared.
const std::string kBom = "\xEF\xBB\xBF";

TEST(CsvField, QuotesWhatWouldSplitOrBreakAField) {
  // A quote inside a field is doubled and the field is wrapped in quotes, so a single quote
  // character becomes four. Semicolon and comma both lead to quoting, although only one of them is
  // the separator.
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
  // The guard is an apostrophe put in front before the quoting, so "\rcmd" gets both: the
  // apostrophe first, then quotes because of the carriage return. A leading sign is allowed when
  // the whole field is a number, as in "-5.7e-002", but not in "-5 kg" or a lone "-".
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

// The first character separates the fields, the second is the decimal symbol. They must differ, or
// a number could not be told from two fields.
constexpr CsvFormat kPoint{',', '.'};
constexpr CsvFormat kComma{';', ','};

// The separator and the decimal symbol, for comparing.
std::pair<char, char> chars(CsvFormat f) { return {f.separator, f.decimal}; }

// The user's regional settings give the format; what a spreadsheet could not
// take falls back to the pair that goes with the decimal symbol.
TEST(CsvFormat, FollowsTheRegionalSettingsAsFarAsASpreadsheetReadsThem) {
  // The decimal symbol is settled first, and it decides the fallback for the separator. With ","
  // for both, the decimal comma stays and the separator becomes ";". With an unknown decimal
  // symbol the point is taken, and a usable separator such as ";" is kept.
  const std::tuple<const char*, const char*, CsvFormat> cases[] = {
      {",", ".", kPoint},           // English (United States)
      {";", ",", kComma},           // Polish, German, French
      {";", ".", {';', '.'}},       // a list separator set by hand
      {"\t", ",", {'\t', ','}},
      {"|", ".", {'|', '.'}},
      {",", ",", kComma},           // the separator would be the decimal symbol
      {"", "", kPoint},             // the system said nothing
      {"", ",", kComma},
      {";;", ",", kComma},          // longer than one character
      {" ", ".", kPoint},           // no separator a spreadsheet takes
      {"\"", ",", kComma},
      {";", "\xB7", {';', '.'}},    // a decimal symbol that is neither
  };
  for (const auto& [separator, decimal, format] : cases)
    EXPECT_EQ(chars(csvFormatFor({separator, decimal})), chars(format)) << "[" << separator << "] [" << decimal << "]";
}

// A number of the files written with the format's decimal symbol; under the
// point, every text stays byte for byte.
TEST(CsvNumber, TakesTheFormatsDecimalSymbol) {
  // A point at the end of the digits is dropped and not turned into a comma: "150." gives "150"
  // and "5.e-002" gives "5e-002". A text that is not a number as a whole, such as "3.5 kg",
  // "1.2.3" or a date, must come through unchanged.
  const std::tuple<const char*, const char*> cases[] = {
      {"67.5", "67,5"},   {"150.", "150"},       {"5.e-002", "5e-002"}, {"5.7e-002", "5,7e-002"},
      {"-.5", "-,5"},     {"-0.", "-0"},         {"+3.5", "+3,5"},      {"70", "70"},
      {"68,2", "68,2"},   {"1.2.3", "1.2.3"},    {"3.5 kg", "3.5 kg"},  {"v1.5", "v1.5"},
      {".", "."},         {"", ""},              {"2009-02-05", "2009-02-05"},
  };
  for (const auto& [text, comma] : cases) {
    EXPECT_EQ(csvNumber(text, kComma), comma) << text;
    EXPECT_EQ(csvNumber(text, kPoint), text) << text;
  }
}

// Under ";" and the decimal comma: a number with its comma stays bare and is
// a number to the formula guard; a text holding ";" or "," is quoted; a
// number with a point is text there, so it gets the guard when it starts
// like a formula.
TEST(CsvField, UnderTheDecimalCommaNumbersStayBareAndTextsHoldingASeparatorAreQuoted) {
  // The question is whether the whole field is a number under this format. "-1,5" is one and stays
  // bare. "-1.5" is not, and since it starts with a sign it gets the apostrophe. "-1,5 kg" gets
  // the apostrophe for its sign and the quotes for its comma.
  const std::pair<const char*, const char*> cases[] = {
      {"-1,5", "-1,5"},
      {"68,2", "68,2"},
      {"+0,4", "+0,4"},
      {"-,5", "-,5"},
      {"5,7e-002", "5,7e-002"},
      {"70", "70"},
      {"-5", "-5"},
      {"", ""},
      {"a;b", "\"a;b\""},
      {"a, b", "\"a, b\""},
      {"1,2,3", "\"1,2,3\""},
      {" 1,5", "\" 1,5\""},
      {"1,5 kg", "\"1,5 kg\""},
      {"-1.5", "'-1.5"},
      {"-1,5 kg", "\"'-1,5 kg\""},
      {"=1+2", "'=1+2"},
      {"=SUM(A1;A2)", "\"'=SUM(A1;A2)\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
  };
  for (const auto& [field, written] : cases) EXPECT_EQ(csvField(field, kComma), written) << field;
}

// A separator of the user's own is quoted too.
TEST(CsvField, ATextHoldingTheSeparatorIsQuoted) {
  // The same text is written in two ways, so the quoting must look at the format's separator and
  // not at a fixed set of characters.
  EXPECT_EQ(csvField("a|b", {'|', '.'}), "\"a|b\"");
  EXPECT_EQ(csvField("a|b", kPoint), "a|b");
}

// One table in both formats: the numbers of the rows take the decimal
// symbol, the header and the "unparsed" line stay as they are.
TEST(CsvFile, InBothFormats) {
  CsvTable table;
  table.header = {"date", "weight [kg]", "name", "unparsed"};
  // The rows cover a date with numbers, a weight typed with a comma, a Windows-1250 letter beside
  // quotes and both separators, and an unparsed line. Under the point "68,2" is quoted as text;
  // under the comma it stands bare and looks the same as the converted "68.2".
  table.rows = {{"2009-02-05", "68.2", "-1.5", ""},
                {"2009-02-06", "68,2", "jab\xB3ka; \"x\", y", ""},
                {"", "", "", "5.2.2009;68.2;"}};
  EXPECT_EQ(csvFile(table, kPoint), kBom +
                                        "date,weight [kg],name,unparsed\r\n"
                                        "2009-02-05,68.2,-1.5,\r\n"
                                        "2009-02-06,\"68,2\",\"jab\xC5\x82ka; \"\"x\"\", y\",\r\n"
                                        ",,,\"5.2.2009;68.2;\"\r\n");
  // Leaving out the format must mean comma and point.
  EXPECT_EQ(csvFile(table), csvFile(table, kPoint));
  // The unparsed "5.2.2009;68.2;" keeps its point here, as it is the user's line and not a number,
  // and it is quoted because it holds the separator.
  EXPECT_EQ(csvFile(table, kComma), kBom +
                                        "date;weight [kg];name;unparsed\r\n"
                                        "2009-02-05;68,2;-1,5;\r\n"
                                        "2009-02-06;68,2;\"jab\xC5\x82ka; \"\"x\"\", y\";\r\n"
                                        ";;;\"5.2.2009;68.2;\"\r\n");
}

TEST(ExportReadme, NamesTheSeparatorTheDecimalSymbolAndTheEncoding) {
  // The line in the readme that loads a file has to carry the same separator and decimal symbol as
  // the files themselves, so it is compared as text for each format.
  const std::string comma = exportReadme(kComma);
  for (const char* said : {"Field separator: \";\" (semicolon)\r\n", "Decimal symbol:  \",\" (comma)\r\n",
                           "UTF-8 with a byte-order mark",
                           "pandas.read_csv(\"weight-history.csv\", sep=\";\", decimal=\",\", encoding=\"utf-8-sig\")"})
    EXPECT_NE(comma.find(said), std::string::npos) << said;
  const std::string point = exportReadme(kPoint);
  for (const char* said : {"Field separator: \",\" (comma)\r\n", "Decimal symbol:  \".\" (point)\r\n",
                           "sep=\",\", decimal=\".\""})
    EXPECT_NE(point.find(said), std::string::npos) << said;
  // A tab would be invisible in the sample line, so it has to appear there as the escape \t.
  EXPECT_NE(exportReadme({'\t', '.'}).find("sep=\"\\t\""), std::string::npos);
}

TEST(Utf8Text, PolishLettersAndTheWholeUpperHalf) {
  // "żółć ĄŚ" in Windows-1250.
  EXPECT_EQ(utf8FromWindows1250("\xBF\xF3\xB3\xE6 \xA5\x8C"), "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xC4\x84\xC5\x9A");
  EXPECT_EQ(utf8FromWindows1250("\x80"), "\xE2\x82\xAC");  // euro sign
  // Windows-1250 gives this byte no character. It becomes the code point of the same number,
  // U+0081, so that no byte of a user's text is lost.
  EXPECT_EQ(utf8FromWindows1250("\x81"), "\xC2\x81");      // unassigned: passed on
  EXPECT_EQ(utf8FromWindows1250("\xA0"), "\xC2\xA0");
  EXPECT_EQ(utf8FromWindows1250("\xFF"), "\xCB\x99");      // dot above
  EXPECT_EQ(utf8FromWindows1250("plain;text\r\n"), "plain;text\r\n");
}

TEST(IsoDate, OnlyRealDatesOfTheProgramsForm) {
  // Leading zeros are accepted, and days are checked against the month and the leap year:
  // 29.2.2008 is a date and 29.2.2009 is not. A year of two digits, a space after the date or a
  // day of three digits gives an empty text, which is how a caller learns that it is no date.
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
  // The first field needs both the conversion to UTF-8 and the quoting. The second row has an
  // empty first field, so its line starts with the separator, and the line break inside its last
  // field stays within the quotes.
  table.rows = {{"\xBF\xF3\xB3\xE6;\"x\"", ""}, {"", "two\r\nlines"}};
  EXPECT_EQ(csvFile(table), kBom + "name,unparsed\r\n\"\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87;\"\"x\"\"\",\r\n,\"two\r\nlines\"\r\n");
}

const ExportKind& kind(const std::string& csv) {
  for (const ExportKind& k : kExportKinds)
    if (csv == k.csv) return k;
  // Throwing makes the test fail with the name in the message, in place of returning a reference
  // to nothing.
  throw std::runtime_error("no kind " + csv);
}

// One reader on one file: its lines and the rows it gives (the unparsed
// column last).
struct ParseCase {
  // Also becomes the test's name once its spaces and signs are replaced, so two names must not
  // differ in those characters alone.
  const char* name;
  // The name of the exported file picks both the reader in kExportKinds and the place of the
  // source in kSources.
  const char* csv;
  std::string file;
  // Expected as the reader gives them, before any quoting or UTF-8: dates are already ISO, and
  // texts are still in their own bytes.
  std::vector<std::vector<std::string>> rows;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Uses no shared setup; each case builds its own TestApp in the test body and so starts with an
// empty folder.
struct ParseTest : ::testing::TestWithParam<ParseCase> {};

// The file each kind reads, in the working directory; the user is anna.
const std::map<std::string, std::string> kSources = {
    {"weight-history.csv", "anna/wykwag_all.txt"}, {"daily-history.csv", "anna/wykoda_all.txt"},
    {"burned-history.csv", "anna/erg_all.txt"},
    {"todays-balance.csv", "anna/bilans.ASC"},     {"weight-reports.csv", "anna/waga.ASC"},
    {"whr-reports.csv", "anna/whr.ASC"},           {"eaten-calories-reports.csv", "anna/zjadlik.ASC"},
    {"burned-calories-reports.csv", "anna/cwiczenia.ASC"}, {"recipes.csv", "anna/zestaw.ASC"},
    {"user-products.csv", "data.txt"}};

TEST(ExportKinds, EachReadsItsFile) {
  // Together with the lookup below, which throws for an unknown name, this makes a new export kind
  // fail here until its source is entered in the table.
  EXPECT_EQ(kSources.size(), std::size(kExportKinds));
  SessionState session;
  // The working directory carries its separator at the end, as the source paths are built by
  // joining the names directly to it.
  session.workingDir = std::string("work") + kPathSeparator;
  session.userName = "anna";
  for (const ExportKind& k : kExportKinds) {
    std::string source = "work/" + kSources.at(k.csv);
    // The table is written with "/", and this turns every one of them into the platform's
    // separator, including the one after "work".
    std::replace(source.begin(), source.end(), '/', kPathSeparator);
    EXPECT_EQ(k.source(session), source) << k.csv;
  }
}

TEST_P(ParseTest, GivesItsRowsAndKeepsEveryOtherLineWhole) {
  const ParseCase& c = GetParam();
  TestApp t;
  t.app.session.userName = "anna";
  // The folder is made for each case, though the user's products lie beside it in the working
  // directory and do not need it.
  ASSERT_TRUE(makeDirectory(t.dir + "anna"));
  std::string source = kSources.at(c.csv);
  std::replace(source.begin(), source.end(), '/', kPathSeparator);
  ASSERT_TRUE(writeFileAtomic(t.path(source), c.file));
  CsvTable table;
  ASSERT_TRUE(kind(c.csv).read(t.app.session, table));
  EXPECT_EQ(table.header.back(), "unparsed");
  // Rows of a different width would shift the columns in the CSV, so an unparsed line has to bring
  // empty fields for the columns before it.
  for (const auto& row : table.rows) EXPECT_EQ(row.size(), table.header.size());
  EXPECT_EQ(table.rows, c.rows);
  int unparsed = 0;
  // Counts the expected rows whose last column is filled. A row is either data with an empty last
  // column or a kept line with text in it, so this equals the reader's own count.
  for (const auto& row : c.rows) unparsed += !row.back().empty();
  EXPECT_EQ(table.unparsed, unparsed);
}

// The remark at the end holds quotes and a semicolon, which must not end the field; in this file
// the tabs separate the fields.
const std::string kWeightReport = "date: 5.2.2009\tbody weight[kg]: 70\tBMI: 22.85\tother: after \"run\"; ok\t\r\n";
// A record is a line of data and a rule of 120 dashes. The rule belongs to the form and must not
// turn up as an unparsed line. The remark after "||" stays in Windows-1250 here, as the reader
// does not convert it.
const std::string kEaten =
    "5.2.2009  food weight[g]: 123.45  K[kcal]: 99.99  P[g]: 1.5  F[g]: 2.  C[g]: 3.  CE: 0.3  PFE: 5.e-002  ||"
    "\xBF\xF3\xB3\xE6\r\n" + std::string(120, '-') + "\r\n";
// Here the record takes two lines before its rule of 99 dashes, because the remark stands on a
// line of its own. That is why a lone "other:" line is a case below.
const std::string kBurned = "5.2.2009  activity: joga  time[min]: 7  calories burned[kcal]: 28.70  fat burned[g]: "
                            "2.460  \r\nother: morning\r\n" + std::string(99, '-') + "\r\n";
// The recipe is framed by a long and a short row of stars at both ends. Composition and recipe run
// over several lines, and their inner line breaks must survive in the fields.
const std::string kRecipe = "\t" + std::string(86, '*') + "\r\n\t\t\t" + std::string(35, '*') +
                            "\r\nDATE: 5.2.2009\r\nNAME:  soup\r\n[kcal]:67.5 proteins[g]:0.75 fat[g]:0.3 "
                            "carbohydrates[g]:15.45\r\nCOMPOSITION:\r\nfrozen plums 150g\r\nwater 200g\r\n"
                            "RECIPE:  \r\nboil,\r\nthen stir\r\n\t\t\t" + std::string(35, '*') + "\r\n\t" +
                            std::string(86, '*') + "\r\n\r\n";

// Each reader gets a good file and most get an edited or an empty one. A history line with the
// date "today" is unparsed, while a report dated "Monday" is still data and keeps that text. A
// balance with nothing but its date gives empty values, and a garbled one is kept as a single row.
// The WHR case passes its length, 12 bytes, because a zero byte would end the literal early. A
// blank line among the user's products gives no row.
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
      // Google Test takes letters, digits and underscores in a name, so "today's balance" becomes
      // "today_s_balance". The cast is needed because isalnum is undefined for a negative char.
      for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// A logged-in user with a weight report and one edited line.
struct ExportTest : ::testing::Test {
  // The folder has to exist before the report is written into it. The report file ends with a line
  // that no reader can split, and the second product's name starts like a formula, so one export
  // shows both the unparsed column and the guard.
  void SetUp() override {
    putDirectory(t.dir + "anna");
    ASSERT_TRUE(writeFileAtomic(t.path("anna") + kPathSeparator + "waga.ASC", kWeightReport + "edited\r\n"));
    ASSERT_TRUE(writeFileAtomic(t.path("data.txt"), "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n"
                                                    "fruits;fresh;=HYPERLINK(\"http://x\");100;-5;+0.4;0;1;\r\n"));
    t.app.session.userName = "anna";
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
  }
  // The name joins the user and the day in ISO form; the day is the test application's fixed date,
  // 5.2.2009.
  std::string folder() const { return t.dir + "export" + kPathSeparator + "anna-2009-02-05"; }
  // Reads at most 1 MiB, far more than these tests write, so the comparisons see whole files.
  std::string csv(const std::string& name) const { return readFileStart(folder() + kPathSeparator + name, 1 << 20); }
  TestApp t;
};

TEST_F(ExportTest, WritesOneFilePerKindAndOffersToOpenTheFolder) {
  // The answer has to be queued before the command, because the question comes up while the
  // command runs.
  t.prompts.answers = {PromptAnswer::Yes};
  t.app.menuCommand(IDM_EXPORT_CSV);
  // Searching backwards from position 0 can match at the start alone, so this asks whether the
  // file begins with the byte-order mark. A file that was not written fails too.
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
  // No weight history was put in place, and its CSV is still written, with the header and no rows.
  EXPECT_EQ(csv("weight-history.csv"), kBom + "date,weight [kg],BMI,unparsed\r\n");
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  // The one line counted is "edited" in the weight reports. The singular "1 line" is part of the
  // expected text.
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
    // The energy carries the day's index, 1500 for the first day and 1539 for the last, so a
    // missing or swapped day shows in the output.
    const std::string record = makeToday(dateOfDay(first + day)) + ";" + std::to_string(1500 + day) + ".;1.;2.;3.;\r\n";
    lifetime += record;
    // The short file gets the last 19 of the 40 days. If the export read it in place of the
    // lifetime file, the number of lines and the first row would both be wrong.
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
  // No answer is queued in this test, and the log may hold other entries, so those that begin with
  // "openFolder" are counted and must be none.
  EXPECT_EQ(std::count_if(t.shell.log.begin(), t.shell.log.end(),
                          [](const std::string& s) { return s.rfind("openFolder", 0) == 0; }),
            0);
}

TEST_F(ExportTest, AFolderThatCannotBeMadeIsTold) {
  // A file with the folder's name makes the creation fail on any platform, without a change of
  // access rights.
  ASSERT_TRUE(writeFileAtomic(t.path("export"), "a file where the folder goes"));
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kExportFailedMessage + folder() + " could not be created"});
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsTold) {
  putDirectory(t.dir + "export");
  putDirectory(folder());
  // A directory in the place of the temporary file keeps it from being created. The two folders
  // above are made first because this one lies inside them.
  putDirectory(folder() + kPathSeparator + "recipes.csv.new");  // where its temporary file goes
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_EQ(t.prompts.texts(),
            std::vector<std::string>{kExportFailedMessage + folder() + kPathSeparator + "recipes.csv could not be written"});
}

// Under a locale of the decimal comma the files are written with ";" and
// ",", and README.txt says so; under English (United States) as they always
// were (above), with the README.txt of that format.
TEST_F(ExportTest, FollowsTheUsersRegionalSettings) {
  // Set before the command, so that the format is the one the export asks the shell for. The
  // expected bytes show "0.4" as "0,4" and "+0.4" as "+0,4", while the dates and the unparsed
  // "edited" are unchanged.
  t.shell.regional = {";", ","};
  t.app.menuCommand(IDM_EXPORT_CSV);
  const std::pair<const char*, std::string> files[] = {
      {"weight-reports.csv", kBom + "date;body weight [kg];BMI;other;unparsed\r\n"
                                    "2009-02-05;70;22,85;\"after \"\"run\"\"; ok\";\r\n;;;;edited\r\n"},
      {"user-products.csv", kBom + "main category;subcategory;name;mass [g];energy [kcal];proteins [g];fat [g];"
                                   "carbohydrates [g];unparsed\r\nfruits;fresh;green apples;100;52;0,4;0,3;11,8;\r\n"
                                   "fruits;fresh;\"'=HYPERLINK(\"\"http://x\"\")\";100;-5;+0,4;0;1;\r\n"},
      {kExportReadmeFile, exportReadme({';', ','})},
  };
  for (const auto& [name, bytes] : files) EXPECT_EQ(csv(name), bytes) << name;
}

TEST_F(ExportTest, TheReadmeOfTheUsualFormat) {
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_EQ(csv(kExportReadmeFile), exportReadme({',', '.'}));
}

// A folder outside the working directory, with a file that must stay as it is.
struct Outside {
  // The path is built in the constructor's body, when dir already holds the new temporary
  // directory. The destructor removes it, so a test that stops early leaves nothing behind.
  Outside() : dir(makeTempDirectory()) { putFile(file(), kBytes); }
  ~Outside() { removeTempDirectory(dir); }
  std::string file() const { return dir + kPathSeparator + "secret.txt"; }
  std::string bytes() const { return readFileStart(file(), 1 << 20); }
  // The first line has the form of a weight history record. If the export followed the link, it
  // would find data that it can read, so the test does not pass just because the content is
  // unusable.
  static constexpr const char* kBytes = "4.2.2009;99;33.;\r\nprivate\r\n";
  std::string dir;
};

std::string skippedText(const std::string& names) {
  // The text runs from the line break before the message to the full stop after the names, so a
  // match proves that the list holds these names and no others, each of them once.
  return std::string("\n") + kExportSkippedLinks + names + ".\n";
}

// A linked history file is not read: its CSV is not written, the link and
// what it leads to stay, and the message names it once.
TEST_F(ExportTest, ALinkedFileOfTheUserIsSkippedAndNamedOnce) {
  Outside outside;
  const std::string user = t.path("anna") + kPathSeparator;
  // Some systems do not let an ordinary user make symbolic links, so the test is skipped there.
  // Once the first link has worked, the second is asserted.
  if (!makeSymbolicLink(outside.file(), user + "wykwag_all.txt")) GTEST_SKIP() << "no symbolic links can be made here";
  // The file from the fixture has to go first, since a link cannot be made under a name that is
  // taken.
  ASSERT_TRUE(removeFile(t.path("data.txt")));
  ASSERT_TRUE(makeSymbolicLink(outside.file(), t.path("data.txt")));
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_FALSE(pathExists(folder() + kPathSeparator + "weight-history.csv"));
  EXPECT_FALSE(pathExists(folder() + kPathSeparator + "user-products.csv"));
  // A link skips its own kind and not the export: the ordinary weight reports are still written.
  EXPECT_EQ(csv("weight-reports.csv").substr(0, 3), kBom);
  EXPECT_EQ(entryKind(user + "wykwag_all.txt"), EntryKind::Link);
  EXPECT_EQ(entryKind(t.path("data.txt")), EntryKind::Link);
  // The links must still be links and the file behind them must have its old bytes, so neither
  // reading nor writing has gone through them.
  EXPECT_EQ(outside.bytes(), Outside::kBytes);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_NE(t.prompts.shown[0].text.find(skippedText("wykwag_all.txt, data.txt")), std::string::npos)
      << t.prompts.shown[0].text;
}

// A linked user folder: nothing of it is read, it is named once, and the
// users' products of the working directory are exported all the same.
TEST_F(ExportTest, ALinkedUserFolderIsSkippedAndNamedOnce) {
  Outside outside;
  const std::string elsewhere = outside.dir + kPathSeparator + "anna";
  ASSERT_TRUE(makeDirectory(elsewhere));
  // A report that could be read lies behind the link, so a missing CSV shows that the folder was
  // not followed and not that it was empty.
  putFile(elsewhere + kPathSeparator + "waga.ASC", kWeightReport);
  // The folder is emptied before it is removed, and removed before the link takes its name.
  ASSERT_TRUE(removeFile(t.path("anna") + kPathSeparator + "waga.ASC"));
  ASSERT_TRUE(removeDirectory(t.path("anna")));
  if (!makeSymbolicLink(elsewhere, t.path("anna"))) GTEST_SKIP() << "no symbolic links can be made here";
  t.app.menuCommand(IDM_EXPORT_CSV);
  for (const ExportKind& k : kExportKinds)
    EXPECT_EQ(pathExists(folder() + kPathSeparator + k.csv), std::string(k.csv) == "user-products.csv") << k.csv;
  EXPECT_EQ(entryKind(t.path("anna")), EntryKind::Link);
  EXPECT_EQ(readFileStart(elsewhere + kPathSeparator + "waga.ASC", 1 << 20), kWeightReport);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  // The folder is named in place of the files in it; naming each of them would repeat the same
  // cause for every kind.
  EXPECT_NE(t.prompts.shown[0].text.find(skippedText("anna")), std::string::npos) << t.prompts.shown[0].text;
}

// An export folder that is a link is not written through: the folder it
// leads to stays as it was.
TEST(ExportFolder, NothingIsWrittenThroughALink) {
  // The link stands once for the export folder itself and once for the user's dated folder inside
  // it, so both steps of the path have to be checked.
  for (const std::string& name : {std::string("export"), "export" + std::string(1, kPathSeparator) + "anna-2009-02-05"}) {
    SCOPED_TRACE(name);
    Outside outside;
    TestApp t;
    ASSERT_TRUE(makeDirectory(t.path("anna")));
    t.app.session.userName = "anna";
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
    if (name != "export") {
      // In the second round the parent is an ordinary folder, so the dated folder is the one link
      // on the path.
      ASSERT_TRUE(makeDirectory(t.path("export")));
    }
    if (!makeSymbolicLink(outside.dir, t.path(name))) GTEST_SKIP() << "no symbolic links can be made here";
    t.app.menuCommand(IDM_EXPORT_CSV);
    std::vector<std::string> names;
    // Listing the folder behind the link catches any new file or subfolder, whatever its name. The
    // message must name the step of the path that is the link.
    ASSERT_TRUE(fileSystem().listDirectory(outside.dir, names));
    EXPECT_EQ(names, std::vector<std::string>{"secret.txt"});
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kExportFailedMessage + t.path(name) +
                                                          " is a link; nothing was written through it"});
  }
}

// A user name that is no plain name of a folder makes no path.
TEST_F(ExportTest, AUserNameThatIsNoPlainNameExportsNothing) {
  // The names cover the parent folder, a way up with backslashes, a subfolder with a slash and a
  // device name of Windows. All are refused on each platform, since the same rule applies to them
  // everywhere.
  for (const char* name : {"..", "a\\..\\..", "a/b", "CON"}) {
    SCOPED_TRACE(name);
    t.app.session.userName = name;
    // The prompts are kept between the rounds, so they are cleared before each command to leave
    // one message to compare.
    t.prompts.shown.clear();
    t.app.menuCommand(IDM_EXPORT_CSV);
    EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{std::string(kExportFailedMessage) + "The user name " + name +
                                                          " is no plain name of a folder"});
    // The refusal has to come before anything is created, so not even the common export folder may
    // exist.
    EXPECT_FALSE(pathExists(t.path("export")));
  }
}

TEST_F(ExportTest, NothingWhileLoggedOut) {
  // The fixture has logged the user in, so the session is ended first. The command is then sent
  // directly, without the menu, and must neither ask nor write anything.
  t.app.userSession.end();
  t.app.menuCommand(IDM_EXPORT_CSV);
  EXPECT_TRUE(t.prompts.shown.empty());
  EXPECT_FALSE(pathExists(t.dir + "export"));
}

}  // namespace
}  // namespace qiv

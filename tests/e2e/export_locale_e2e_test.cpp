// The export under a Polish locale (run by tests/e2e/run_in_polish_locale,
// which gives Wine LC_ALL=pl_PL.UTF-8): the files are read back by a strict
// CSV reader of ";" and the decimal comma, as a spreadsheet of that locale
// reads them, and every number and text is the one the files hold; a linked
// file of the user is not read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qiv_driver.h"

namespace {

using e2e::Qiv;

constexpr int kExportCommand = 1031;
const std::wstring kTitle = L"QIV calorie counter";

std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring localeText(LCTYPE type) {
  wchar_t text[16] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 16);
  return text;
}

// Wine takes the user's locale from LC_ALL: without it, the rest of the suite
// would test nothing.
TEST(ExportLocale, WineGivesTheUsersPolishListSeparatorAndDecimalSymbol) {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  EXPECT_EQ(std::wstring(name), L"pl-PL") << "run this suite through tests/e2e/run_in_polish_locale";
  EXPECT_EQ(localeText(LOCALE_SLIST), L";");
  EXPECT_EQ(localeText(LOCALE_SDECIMAL), L",");
}

// A CSV file read as strictly as RFC 4180 allows: a byte-order mark, records
// ended by CR LF (the last one too), fields separated by ";", a quoted field
// closed before the separator or the line end and its quotes doubled, no
// quote in an unquoted field and no line break outside quotes, every record
// of the header's number of fields.
struct Csv {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::string error;  // empty when the file is sound
};

Csv readCsv(const std::string& bytes) {
  Csv csv;
  const std::string bom = "\xEF\xBB\xBF";
  if (bytes.rfind(bom, 0) != 0) return {{}, {}, "no byte-order mark"};
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = bom.size();
  const std::size_t n = bytes.size();
  while (i < n) {
    if (bytes[i] == '"') {
      ++i;
      for (;;) {
        if (i >= n) return {{}, {}, "a quote left open"};
        if (bytes[i] == '"') {
          if (i + 1 < n && bytes[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += bytes[i++];
      }
      if (i < n && bytes[i] != ';' && bytes[i] != '\r')
        return {{}, {}, "text after a closing quote at byte " + std::to_string(i)};
    } else {
      while (i < n && bytes[i] != ';' && bytes[i] != '\r') {
        if (bytes[i] == '"' || bytes[i] == '\n')
          return {{}, {}, "a quote or a line feed in an unquoted field at byte " + std::to_string(i)};
        field += bytes[i++];
      }
    }
    record.push_back(field);
    field.clear();
    if (i >= n) return {{}, {}, "the last record has no line end"};
    if (bytes[i] == ';') {
      ++i;
      if (i >= n) return {{}, {}, "the file ends after a separator"};
      continue;
    }
    if (i + 1 >= n || bytes[i + 1] != '\n') return {{}, {}, "a CR without LF at byte " + std::to_string(i)};
    i += 2;
    records.push_back(record);
    record.clear();
  }
  if (records.empty()) return {{}, {}, "no header"};
  csv.header = records[0];
  csv.rows.assign(records.begin() + 1, records.end());
  for (std::size_t r = 0; r < csv.rows.size(); ++r)
    if (csv.rows[r].size() != csv.header.size())
      return {{}, {}, "record " + std::to_string(r + 1) + " has " + std::to_string(csv.rows[r].size()) +
                          " fields, the header " + std::to_string(csv.header.size())};
  return csv;
}

// The columns that hold texts; every other one holds numbers only.
const std::set<std::string> kTextColumns = {"date",  "name",        "activity",    "other",      "unparsed",
                                            "main category", "subcategory", "composition", "recipe"};

// A number as a spreadsheet of the decimal comma reads one: sign, digits,
// one decimal comma, digits, exponent; no point.
std::optional<double> commaNumber(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < n && text[i] == ',') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t first = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == first) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  std::string point = text;
  for (char& c : point)
    if (c == ',') c = '.';
  return std::strtod(point.c_str(), nullptr);
}

// The files of user ewa: numbers with points as the program writes them,
// some typed with a decimal comma before it wrote points, texts holding ";",
// "," and quotes, texts starting like a formula, Polish letters.
const Qiv::Files kUser = {
    {L"users.ASC", "ewa"},
    {L"data.txt", "owoce;\x9Cwie\xBF" "e;jab\xB3ka;100;52;0,4;0.3;11.8;\r\n"
                  "owoce;inne;=HYPERLINK(\"x\");100;-1,5;-5;0;1;\r\n"},
    {L"ewa\\info.ASC", "30\r\n165\r\nwomen\r\nlow\r\nnone"},
    {L"ewa\\wykwag_all.txt", "4.2.2009;68.2;25.05;\r\n5.2.2009;67,9;24.94;\r\n"},
    {L"ewa\\wykoda_all.txt", "4.2.2009;1500.;60.5;50.;200.25;\r\n"},
    {L"ewa\\erg_all.txt", "4.2.2009;300.;\r\n"},
    {L"ewa\\waga.ASC", "date: 4.2.2009\tbody weight[kg]: 68,2\tBMI: 25.05\tother: po biegu; lekko, \"wolno\"\t\r\n"
                       "date: 5.2.2009\tbody weight[kg]: 67.9\tBMI: 24.94\tother: -1.5 kg\t\r\n"},
    {L"ewa\\whr.ASC", "date: 4.2.2009\twaist[cm]: 72.5\thip[cm]: 84.25\tWHR: 0.86\tother: \r\n"},
    {L"ewa\\zjadlik.ASC", "4.2.2009  food weight[g]: 150.  K[kcal]: 67.5  P[g]: 0.75  F[g]: 0.3  C[g]: 15.45  "
                          "CE: 1.545  PFE: 5.7e-002  ||\xBF\xF3\xB3\xE6\r\n" + std::string(120, '-') + "\r\n"},
    {L"ewa\\cwiczenia.ASC", "4.2.2009  activity: joga  time[min]: 7  calories burned[kcal]: 28.70  fat burned[g]: "
                            "2.460  \r\nother: rano\r\n" + std::string(99, '-') + "\r\n"},
    {L"ewa\\zestaw.ASC", "\t" + std::string(86, '*') + "\r\n\t\t\t" + std::string(35, '*') +
                             "\r\nDATE: 4.2.2009\r\nNAME:  zupa\r\n[kcal]:67.5 proteins[g]:0.75 fat[g]:0.3 "
                             "carbohydrates[g]:15.45\r\nCOMPOSITION:\r\nfrozen plums 150g\r\nRECIPE:  \r\n"
                             "gotowa\xE6, potem\r\nmiesza\xE6; =1+2\r\n\t\t\t" + std::string(35, '*') + "\r\n\t" +
                             std::string(86, '*') + "\r\n\r\n"},
};

struct NumberCell {
  const char* file;
  std::size_t row;
  const char* column;
  double value;
};

const NumberCell kNumbers[] = {
    {"weight-history.csv", 0, "weight [kg]", 68.2},      {"weight-history.csv", 0, "BMI", 25.05},
    {"weight-history.csv", 1, "weight [kg]", 67.9},      {"weight-history.csv", 1, "BMI", 24.94},
    {"daily-history.csv", 0, "energy [kcal]", 1500},     {"daily-history.csv", 0, "proteins [g]", 60.5},
    {"daily-history.csv", 0, "fat [g]", 50},             {"daily-history.csv", 0, "carbohydrates [g]", 200.25},
    {"burned-history.csv", 0, "burned [kcal]", 300},     {"weight-reports.csv", 0, "body weight [kg]", 68.2},
    {"weight-reports.csv", 0, "BMI", 25.05},             {"weight-reports.csv", 1, "body weight [kg]", 67.9},
    {"whr-reports.csv", 0, "waist [cm]", 72.5},          {"whr-reports.csv", 0, "hip [cm]", 84.25},
    {"whr-reports.csv", 0, "WHR", 0.86},                 {"eaten-calories-reports.csv", 0, "food weight [g]", 150},
    {"eaten-calories-reports.csv", 0, "energy [kcal]", 67.5},
    {"eaten-calories-reports.csv", 0, "protein-fat exchanges", 0.057},
    {"burned-calories-reports.csv", 0, "time [min]", 7}, {"burned-calories-reports.csv", 0, "burned [kcal]", 28.7},
    {"burned-calories-reports.csv", 0, "fat burned [g]", 2.46},
    {"recipes.csv", 0, "carbohydrates [g]", 15.45},      {"user-products.csv", 0, "proteins [g]", 0.4},
    {"user-products.csv", 0, "fat [g]", 0.3},            {"user-products.csv", 0, "carbohydrates [g]", 11.8},
    {"user-products.csv", 1, "energy [kcal]", -1.5},     {"user-products.csv", 1, "proteins [g]", -5},
};

struct TextCell {
  const char* file;
  std::size_t row;
  const char* column;
  const char* text;  // UTF-8
};

const TextCell kTexts[] = {
    {"weight-reports.csv", 0, "other", "po biegu; lekko, \"wolno\""},
    {"weight-reports.csv", 1, "other", "'-1.5 kg"},
    {"weight-reports.csv", 0, "date", "2009-02-04"},
    {"eaten-calories-reports.csv", 0, "other", "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"},
    {"burned-calories-reports.csv", 0, "activity", "joga"},
    {"recipes.csv", 0, "recipe", "gotowa\xC4\x87, potem\r\nmiesza\xC4\x87; =1+2"},
    {"user-products.csv", 0, "subcategory", "\xC5\x9Bwie\xC5\xBC" "e"},
    {"user-products.csv", 0, "name", "jab\xC5\x82ka"},
    {"user-products.csv", 1, "name", "'=HYPERLINK(\"x\")"},
};

std::size_t columnOf(const Csv& csv, const std::string& name) {
  for (std::size_t c = 0; c < csv.header.size(); ++c)
    if (csv.header[c] == name) return c;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// "Export to CSV" of the real program under pl-PL: ";" between the fields,
// numbers with the decimal comma (those typed with a comma too), every file
// read back strictly, and a README.txt that says so.
TEST(ExportLocale, APolishSpreadsheetReadsEveryNumberAndText) {
  Qiv qiv(kUser);
  ASSERT_TRUE(qiv.window());
  e2e::logInFirstUser(qiv);
  qiv.command(kExportCommand);
  HWND box = qiv.waitForDialog(kTitle);
  ASSERT_TRUE(box);
  const std::wstring text = e2e::messageBoxText(box);
  EXPECT_EQ(text.rfind(L"Your data were exported to the folder\n", 0), 0u) << text.c_str();
  e2e::pressDialogButton(box, IDNO);
  ASSERT_TRUE(e2e::waitDestroyed(box));
  qiv.sync();

  const std::wstring folder = L"export\\ewa-" + e2e::isoToday() + L"\\";
  std::map<std::string, Csv> files;
  for (const char* name : {"weight-history.csv", "daily-history.csv", "burned-history.csv", "todays-balance.csv",
                           "weight-reports.csv", "whr-reports.csv", "eaten-calories-reports.csv",
                           "burned-calories-reports.csv", "recipes.csv", "user-products.csv"}) {
    SCOPED_TRACE(name);
    const std::optional<std::string> bytes = qiv.file(folder + wide(name));
    ASSERT_TRUE(bytes) << "not written";
    Csv csv = readCsv(*bytes);
    ASSERT_EQ(csv.error, "") << *bytes;
    EXPECT_GT(csv.header.size(), 1u);
    for (std::size_t c = 0; c < csv.header.size(); ++c) {
      if (kTextColumns.count(csv.header[c])) continue;
      for (const auto& row : csv.rows)
        EXPECT_TRUE(row[c].empty() || commaNumber(row[c])) << csv.header[c] << ": " << row[c];
    }
    files[name] = csv;
  }
  for (const NumberCell& cell : kNumbers) {
    SCOPED_TRACE(std::string(cell.file) + " " + cell.column);
    const Csv& csv = files[cell.file];
    ASSERT_LT(cell.row, csv.rows.size());
    const std::optional<double> value = commaNumber(csv.rows[cell.row][columnOf(csv, cell.column)]);
    ASSERT_TRUE(value) << csv.rows[cell.row][columnOf(csv, cell.column)];
    EXPECT_NEAR(*value, cell.value, 1e-9);
  }
  for (const TextCell& cell : kTexts) {
    SCOPED_TRACE(std::string(cell.file) + " " + cell.column);
    const Csv& csv = files[cell.file];
    ASSERT_LT(cell.row, csv.rows.size());
    EXPECT_EQ(csv.rows[cell.row][columnOf(csv, cell.column)], cell.text);
  }

  const std::optional<std::string> readme = qiv.file(folder + L"README.txt");
  ASSERT_TRUE(readme);
  for (const char* said : {"Field separator: \";\" (semicolon)", "Decimal symbol:  \",\" (comma)", "UTF-8",
                           "sep=\";\", decimal=\",\", encoding=\"utf-8-sig\""})
    EXPECT_NE(readme->find(said), std::string::npos) << said << "\n" << *readme;
}

// A history file of the user that is a Unix symbolic link to a file outside
// the data folder (one synced or unpacked there): the export does not read it,
// writes no CSV of it, names it once, and the file outside stays byte for byte.
TEST(ExportLocale, ALinkedHistoryFileIsLeftOutAndNamed) {
  e2e::TempDir outside;
  const std::string secret = "4.2.2009;99;33.;\r\nprivate\r\n";
  ASSERT_TRUE(e2e::writeFile(outside.file(L"secret.txt"), secret));
  Qiv qiv(kUser);
  ASSERT_TRUE(qiv.window());
  e2e::logInFirstUser(qiv);
  // Planted while the program runs, after the login and its backup.
  const std::wstring link = qiv.workingDir().file(L"ewa\\wykwag_all.txt");
  ASSERT_TRUE(DeleteFileW(link.c_str()));
  e2e::startUnixCommand("ln -s " + e2e::shellWord(e2e::unixPath(outside.file(L"secret.txt"))) + " " +
                        e2e::shellWord(e2e::unixPath(link)));
  ASSERT_TRUE(e2e::pollUntil(10000, [&] { return GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES; }))
      << "the link did not come";
  qiv.command(kExportCommand);
  HWND box = qiv.waitForDialog(kTitle);
  ASSERT_TRUE(box);
  const std::wstring text = e2e::messageBoxText(box);
  const std::wstring named = L"Left out, being links to another place (each left as it is): wykwag_all.txt.\n";
  EXPECT_NE(text.find(named), std::wstring::npos) << text.c_str();
  EXPECT_EQ(text.find(named), text.rfind(named)) << "named more than once";
  e2e::pressDialogButton(box, IDNO);
  ASSERT_TRUE(e2e::waitDestroyed(box));
  qiv.sync();
  const std::wstring folder = L"export\\ewa-" + e2e::isoToday() + L"\\";
  EXPECT_FALSE(qiv.file(folder + L"weight-history.csv")) << "the linked history was exported";
  EXPECT_TRUE(qiv.file(folder + L"weight-reports.csv"));
  EXPECT_EQ(e2e::readFile(outside.file(L"secret.txt")), secret);
  EXPECT_EQ(e2e::readFile(link), secret) << "the link is left as it is";
}

}  // namespace

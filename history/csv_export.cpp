/*
 * Turns one user's histories, reports and products into CSV files in a dated folder, with a README
 * describing their format. exportUserData goes through kExportKinds: a row's source function gives
 * the path to check, its read function fills a CsvTable, and csvFile turns that into text. The
 * tables hold the texts as read, with dates made ISO where possible; decimal symbols, quoting and
 * encoding are applied only when the file text is made. Each table ends in an "unparsed" column,
 * so a line that yields no row is still exported whole. The first failure to read or write ends
 * the export.
 */
#include "history/csv_export.h"

#include <optional>
#include <string_view>
#include <utility>

#include "base/file_system.h"
#include "base/lifetime_history.h"
#include "base/number_text.h"
#include "base/plain_name.h"
#include "base/text_file.h"
#include "base/today.h"
#include "base/utf8_text.h"
#include "body/body_reports.h"
#include "diary/burned_calories.h"
#include "diary/meal_reports.h"
#include "food/day_store.h"
#include "food/user_products.h"

namespace qiv {

namespace {

using Row = std::vector<std::string>;

// A table of `columns` named columns and the "unparsed" one.
CsvTable table(std::vector<std::string> columns) {
  // The extra column comes last because fill and csvFile both find it by position, not by name.
  CsvTable t;
  t.header = std::move(columns);
  t.header.push_back("unparsed");
  return t;
}

// The table of what a reader read: each record's row, or, when the record
// is none or `row` refuses it, its text whole in the "unparsed" column.
template <typename Record, typename MakeRow>
Status fill(CsvTable& t, const Status& read, const ReadRecords<Record>& records, MakeRow row) {
  // A row function must return one value for each named column; the empty cell added here then
  // falls under "unparsed". An unparsed row is sized from the header, so both sorts of row have
  // the same width.
  for (const ReadRecord<Record>& entry : records) {
    std::optional<Row> values;
    if (entry.record) values = row(*entry.record);
    if (values) {
      values->push_back("");
      t.rows.push_back(std::move(*values));
    } else {
      Row unparsed(t.header.size());
      unparsed.back() = entry.text;
      t.rows.push_back(std::move(unparsed));
      ++t.unparsed;
    }
  }
  // Rows are filled even when the read failed, so a caller has to look at the status before using
  // the table.
  return read;
}

// Reads `Record`s with `read` and makes a table of `columns` of them.
template <typename Record, typename MakeRow>
Status readTable(const SessionData& session, CsvTable& t, std::vector<std::string> columns,
                 Status (*read)(const SessionData&, ReadRecords<Record>&), MakeRow row) {
  // The table is replaced, not added to, and its header must be in place before fill measures it.
  t = table(std::move(columns));
  ReadRecords<Record> records;
  const Status status = read(session, records);
  return fill(t, status, records, row);
}

// ISO 8601 when the text is a date, else the text as typed.
std::string reportDate(const std::string& text) {
  // A report whose date is not readable as one still gets its normal row, unlike a history day,
  // which dayRow refuses.
  const std::string iso = isoDate(text);
  return iso.empty() ? text : iso;
}

// A day of a history, or of today's balance: its ISO date and its values;
// none for a day whose date is no date.
std::optional<Row> dayRow(const std::string& date, Row values) {
  // The date is put in front here, so callers pass only the values that follow it. Returning none
  // sends the day's whole text to the "unparsed" column.
  const std::string iso = isoDate(date);
  if (iso.empty()) return std::nullopt;
  values.insert(values.begin(), iso);
  return values;
}

// Shared by the daily history and today's balance, so both must supply exactly four values after
// the date.
const std::vector<std::string> kNutrientColumns = {"date", "energy [kcal]", "proteins [g]", "fat [g]",
                                                   "carbohydrates [g]"};

// Every day of a lifetime history, read whole through the module that owns
// it: a row of the date and the day's fields; a line of another form is kept
// whole.
template <typename Fields>
Status lifetimeTable(const SessionData& session, CsvTable& t, std::vector<std::string> columns,
                     Status (*read)(const SessionData&, std::vector<HistoryDay<Fields>>&), Row (*fields)(const Fields&)) {
  // A bad date is found only in the row function below, through dayRow, so one such day does not
  // stop the rest of the history from being exported.
  t = table(std::move(columns));
  std::vector<HistoryDay<Fields>> days;
  const Status status = namingFile(read(session, days));
  return fill(t, status, wholeRecords(days),
              [fields](const HistoryDay<Fields>& day) { return dayRow(day.date, fields(day.values)); });
}

Status weightHistory(const SessionData& session, CsvTable& t) {
  // The field type is named explicitly because the lambda has to convert to a plain function
  // pointer, which template deduction would not allow. For the same reason the lambda may capture
  // nothing.
  return lifetimeTable<WeightFields>(session, t, {"date", "weight [kg]", "BMI"}, readWeightHistory,
                                     [](const WeightFields& f) { return Row{f.weight, f.bmi}; });
}

Status dailyHistory(const SessionData& session, CsvTable& t) {
  return lifetimeTable<EatenFields>(session, t, kNutrientColumns, readEatenHistory, [](const EatenFields& f) {
    return Row{f.kcal, f.protein, f.fat, f.carbohydrate};
  });
}

Status burnedHistory(const SessionData& session, CsvTable& t) {
  return lifetimeTable<BurnedFields>(session, t, {"date", "burned [kcal]"}, readBurnedHistory,
                                     [](const BurnedFields& f) { return Row{f.kcal}; });
}

Status todaysBalance(const SessionData& session, CsvTable& t) {
  return readTable(session, t, kNutrientColumns, readDayTotalsTexts, [](const DayTotalsTexts& d) {
    Row totals = d.totals;
    // Exactly four totals are forced, by cutting or by adding empty texts. With the date and the
    // empty last cell that makes six, the width of the header; another count would shift the
    // "unparsed" cell.
    totals.resize(4);
    return dayRow(d.date, totals);
  });
}

Status weightReports(const SessionData& session, CsvTable& t) {
  return readTable(session, t, {"date", "body weight [kg]", "BMI", "other"}, readWeightReports,
                   [](const WeightReport& r) {
                     // The row function never refuses a record, so only entries that the reader
                     // itself gave no record for count as unparsed. The other report tables work
                     // the same way.
                     return std::optional<Row>({reportDate(r.date), r.weight, r.bmi, r.other});
                   });
}

Status whrReports(const SessionData& session, CsvTable& t) {
  return readTable(session, t, {"date", "waist [cm]", "hip [cm]", "WHR", "other"}, readWhrReports,
                   [](const WhrReport& r) {
                     return std::optional<Row>({reportDate(r.date), r.waist, r.hip, r.whr, r.other});
                   });
}

Status eatenReports(const SessionData& session, CsvTable& t) {
  return readTable(session, t,
                   {"date", "food weight [g]", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]",
                    "carbohydrate exchanges", "protein-fat exchanges", "other"},
                   readCalorieReports, [](const CalorieReport& r) {
                     // The header names nine columns and four of them are filled one by one here,
                     // so r.totals has to hold five values, from food weight to carbohydrates, for
                     // the rest to line up.
                     Row row = {reportDate(r.date)};
                     row.insert(row.end(), r.totals.begin(), r.totals.end());
                     row.insert(row.end(), {r.carbExchanges, r.proteinFatExchanges, r.other});
                     return std::optional<Row>(row);
                   });
}

Status burnedReports(const SessionData& session, CsvTable& t) {
  return readTable(session, t, {"date", "activity", "time [min]", "burned [kcal]", "fat burned [g]", "other"},
                   readBurnedReports, [](const BurnedReport& r) {
                     return std::optional<Row>({reportDate(r.date), r.activity, r.minutes, r.kcal, r.fat, r.other});
                   });
}

Status recipes(const SessionData& session, CsvTable& t) {
  return readTable(session, t,
                   {"date", "name", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]", "composition",
                    "recipe"},
                   readRecipes, [](const Recipe& r) {
                     // Here the totals have to be four, energy to carbohydrates, between the two
                     // leading and the two closing columns. Line breaks within a recipe are no
                     // problem for the table, since csvField quotes a field that holds one.
                     Row row = {reportDate(r.date), r.name};
                     row.insert(row.end(), r.totals.begin(), r.totals.end());
                     row.insert(row.end(), {joinLines(r.composition), joinLines(r.recipe)});
                     return std::optional<Row>(row);
                   });
}

Status userProducts(const SessionData& session, CsvTable& t) {
  return readTable(session, t,
                   {"main category", "subcategory", "name", "mass [g]", "energy [kcal]", "proteins [g]", "fat [g]",
                    "carbohydrates [g]"},
                   readUserProductLines,
                   [](const UserProductFields& p) { return std::optional<Row>({p.begin(), p.end()}); });
}

// The files the kinds read: the user's own, and the users' products of the
// working directory.
template <const LifetimeHistory& history>
std::string lifetimeSource(const SessionData& session) {
  return userFilePath(session, history.file);
}

// The file name is a template argument and not a parameter, so that each use is a plain function
// of the session and fits ExportKind::source.
template <const char* const& file>
std::string userSource(const SessionData& session) {
  return userFilePath(session, file);
}

std::string productsSource(const SessionData& session) { return session.workingDir + kUserProductsFile; }

// A spreadsheet runs a text that starts so as a formula.
bool startsLikeAFormula(const std::string& field, CsvFormat format) {
  // The number test depends on the format: "-1,5" is a number with a decimal comma and stays as it
  // is, but with a decimal point it counts as a formula start.
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  return !field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos &&
         !isCsvNumber(field, format);
}

bool needsQuotes(const std::string& field, CsvFormat format) {
  // Numbers leave first, so "1,5" with a decimal comma stays unquoted although it holds a comma.
  // This works only while separator and decimal symbol differ, which csvFormatFor ensures.
  if (isCsvNumber(field, format)) return false;
  // Comma and semicolon call for quotes whichever of them is the separator, so a file opened under
  // other settings does not split such texts.
  return field.find_first_of(",\";\r\n") != std::string::npos || field.find(format.separator) != std::string::npos ||
         (!field.empty() &&
          (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t'));
}

// What the format's two characters are called in the README.txt.
std::string characterName(char c) {
  switch (c) {
    case ',': return "\",\" (comma)";
    case ';': return "\";\" (semicolon)";
    case '.': return "\".\" (point)";
    case '|': return "\"|\" (vertical bar)";
    case '\t': return "a tab";
    default: return std::string("\"") + c + "\"";
  }
}

// A character as a Python string literal would hold it.
std::string pythonCharacter(char c) { return c == '\t' ? "\\t" : std::string(1, c); }

// Whether the entry is one the export reads: a link, or a device or pipe,
// is not followed.
bool followable(const std::string& path) {
  const EntryKind kind = entryKind(path);
  return kind != EntryKind::Link && kind != EntryKind::Other;
}

// A folder of the export that is written into: no link to another place.
Status exportFolder(const std::string& path) {
  // The check comes before the creation, so that nothing is made by way of a link.
  if (!followable(path)) return Status::failed(path, "is a link; nothing was written through it");
  return makeDirectoryIfMissing(path);
}

}  // namespace

// The files are written in this order, and those before a failure stay written. The number of rows
// is also fixed in the header's declaration. The products are the one source outside the user's
// own folder.
const ExportKind kExportKinds[10] = {
    {"weight-history.csv", lifetimeSource<kWeightLifetime>, weightHistory},
    {"daily-history.csv", lifetimeSource<kEatenLifetime>, dailyHistory},
    {"burned-history.csv", lifetimeSource<kBurnedLifetime>, burnedHistory},
    {"todays-balance.csv", userSource<kDayTotalsFile>, todaysBalance},
    {"weight-reports.csv", userSource<kWeightReportFile>, weightReports},
    {"whr-reports.csv", userSource<kWhrReportFile>, whrReports},
    {"eaten-calories-reports.csv", userSource<kCalorieReportFile>, eatenReports},
    {"burned-calories-reports.csv", userSource<kBurnedReportFile>, burnedReports},
    {"recipes.csv", userSource<kRecipeFile>, recipes},
    {"user-products.csv", productsSource, userProducts},
};

CsvFormat csvFormatFor(const ListFormat& regional) {
  CsvFormat format;
  // Any decimal symbol other than exactly "," is treated as a point.
  format.decimal = regional.decimal == "," ? ',' : '.';
  const std::string_view kSeparators = ",;\t|";
  // The list separator is taken only if it is a single known character and not the decimal symbol.
  // Decimal "," with separator "," therefore gives ";", and decimal "." with the two characters ",
  // " falls back to ",".
  if (regional.separator.size() == 1 && kSeparators.find(regional.separator[0]) != std::string_view::npos &&
      regional.separator[0] != format.decimal)
    format.separator = regional.separator[0];
  else
    format.separator = format.decimal == ',' ? ';' : ',';
  return format;
}

bool isCsvNumber(const std::string& text, CsvFormat format) {
  if (format.decimal == '.') return isNumberText(text);
  // With a decimal comma a point rules a number out, so "1.5" is plain text in that format.
  if (text.find('.') != std::string::npos) return false;
  std::string point = text;
  const std::size_t comma = point.find(',');
  // Only the first comma is replaced: "1,5" is tested as "1.5", while "1,2,3" becomes "1.2,3" and
  // is no number as a whole.
  if (comma != std::string::npos) point[comma] = '.';
  return isNumberText(point);
}

std::string csvNumber(const std::string& text, CsvFormat format) {
  const std::size_t point = text.find('.');
  // The number test keeps texts such as the date "3.2.2009" from having a stop changed.
  if (format.decimal == '.' || point == std::string::npos || !isNumberText(text)) return text;
  std::string written = text;
  const bool digitsAfter = point + 1 < text.size() && text[point + 1] >= '0' && text[point + 1] <= '9';
  const bool digitsBefore = point > 0 && text[point - 1] >= '0' && text[point - 1] <= '9';
  // "67.5" has a digit after the point and becomes "67,5", and ".5" becomes ",5". In "150." and
  // "5.e-002" no digit follows but one comes before, so the point is dropped: "150" and "5e-002".
  if (digitsAfter || !digitsBefore)
    written[point] = format.decimal;
  else
    written.erase(point, 1);
  return written;
}

std::string csvField(const std::string& text, CsvFormat format) {
  // The apostrophe goes in before the quoting, so that it ends up inside the quotes. With ";" in
  // the text, =a;"b" first becomes '=a;"b" and then "'=a;""b""".
  const std::string field = startsLikeAFormula(text, format) ? "'" + text : text;
  if (!needsQuotes(field, format)) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csvFile(const CsvTable& table, CsvFormat format) {
  std::string text;
  auto line = [&](const Row& fields, bool numbers) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i) text += format.separator;
      const bool unparsed = i + 1 == fields.size();
      // The decimal symbol is changed before csvField looks at the text. With a decimal comma
      // "-1.5" must already be "-1,5" there, or it would not pass as a number and would get an
      // apostrophe. The last column skips this step to keep the line as it was, but is still
      // quoted.
      text += csvField(numbers && !unparsed ? csvNumber(fields[i], format) : fields[i], format);
    }
    text += kLineEnd;
  };
  line(table.header, false);
  for (const Row& row : table.rows) line(row, true);
  // The text is converted in one go at the end, so the quoting above works on single-byte
  // characters. The byte-order mark is put in front afterwards, being UTF-8 already.
  return kUtf8ByteOrderMark + utf8FromWindows1250(text);
}

std::string exportReadme(CsvFormat format) {
  // The sample call is built from the format in use: a decimal comma with ";" gives sep=";" and
  // decimal=",", and a tab is written as \t so that Python reads it as one.
  const std::string separator = pythonCharacter(format.separator);
  const std::string lines[] = {
      "The data of one user of QIV calorie counter, one CSV file per kind of data.",
      "",
      "Field separator: " + characterName(format.separator),
      "Decimal symbol:  " + characterName(format.decimal),
      "Encoding:        UTF-8 with a byte-order mark; lines end with CR LF",
      "Dates:           YYYY-MM-DD",
      "",
      "They follow the list separator and decimal symbol of the Windows regional",
      "settings at the export. Excel opens them as they are under the same settings;",
      "LibreOffice Calc and others ask: choose the separator, UTF-8 and a language",
      "whose decimal symbol is the one above. In Python:",
      "",
      "    pandas.read_csv(\"weight-history.csv\", sep=\"" + separator + "\", decimal=\"" +
          std::string(1, format.decimal) + "\", encoding=\"utf-8-sig\")",
  };
  std::string text;
  for (const std::string& line : lines) text += line + kLineEnd;
  return text;
}

ExportResult exportUserData(const SessionData& session, CsvFormat format) {
  ExportResult result;
  const std::string today = isoDate(session.today);
  // The date names the folder, so without one there is nowhere to write.
  if (today.empty()) {
    result.status = Status::failed("today's date " + session.today, kNotRead);
    return result;
  }
  // The name becomes part of a path, so it is checked before any path is built or any folder made.
  if (!isPlainName(session.userName)) {
    result.status = Status::failed("The user name " + session.userName, "is no plain name of a folder");
    return result;
  }
  // The two are joined without a separator, so the working directory has to end with its own.
  const std::string root = session.workingDir + kExportFolder;
  result.folder = joinPath(root, session.userName + "-" + today);
  // The outer folder is checked and made first, and the inner one is tried only if that worked.
  Status made = exportFolder(root);
  if (made) made = exportFolder(result.folder);  // never one inside a link
  if (!made) {
    // When either folder could not be created, the message names the full target folder; another
    // failure, such as a link, keeps its own path.
    result.status = made.why() == kNotCreated ? Status::failed(result.folder, kNotCreated) : made;
    return result;
  }
  const std::string userFolder = userDirectory(session, session.userName);
  const bool userFolderLinked = !followable(userFolder);
  if (userFolderLinked) result.skipped.push_back(session.userName);
  for (const ExportKind& kind : kExportKinds) {
    const std::string source = kind.source(session);
    // A linked user folder was named once above, so its files are passed over without being
    // listed. The separator added to the prefix keeps a folder "Ann" from also matching "Anna".
    // The products file lies elsewhere and is still exported.
    if (userFolderLinked && source.rfind(userFolder + kPathSeparator, 0) == 0) continue;
    // A skipped source is no failure: the status stays good and the next kind follows.
    if (!followable(source)) {
      result.skipped.push_back(fileNameOf(source));
      continue;
    }
    CsvTable table;
    result.status = kind.read(session, table);
    // The file is written only after a good read, so a table that was read in part never reaches
    // the disk. The count of unparsed rows covers written files only.
    if (result.status) result.status = writeFileAtomic(joinPath(result.folder, kind.csv), csvFile(table, format));
    if (!result.status) return result;
    result.unparsed += table.unparsed;
  }
  // The README comes last, so this run writes it only when no kind has failed. Its own status is
  // then the result of the export.
  result.status = writeFileAtomic(joinPath(result.folder, kExportReadmeFile), exportReadme(format));
  return result;
}

}  // namespace qiv

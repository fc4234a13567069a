/*
 * Writes a user's histories, reports, recipes and products as CSV files into a folder named for
 * the user and the day. Each row of kExportKinds pairs a file name with a function that fills a
 * CsvTable: readTable() has the records read, and fill() turns them into rows, keeping whole the
 * text of those it cannot use. csvFile() then joins the table into one text, which
 * exportUserData() writes, stopping at the first failure. exportToCsv() tells the person how it
 * went and offers to open the folder.
 */
#include "reports/csv_export.h"

#include <optional>
#include <string_view>
#include <utility>

#include "base/file_system.h"
#include "base/lifetime_history.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/today.h"
#include "base/utf8_text.h"
#include "body/body_reports.h"
#include "diary/burned_calories.h"
#include "diary/meal_reports.h"
#include "food/daily_balance.h"
#include "food/user_products.h"

namespace qiv {

namespace {

using Row = std::vector<std::string>;

// A table of `columns` named columns and the "unparsed" one.
CsvTable table(std::vector<std::string> columns) {
  CsvTable t;
  t.header = std::move(columns);
  // Has to stay the last column: fill() puts the unread text in the last field of a row.
  t.header.push_back("unparsed");
  return t;
}

// The table of what a reader read: each record's row, or, when the record
// is none or `row` refuses it, its text whole in the "unparsed" column.
template <typename Record, typename MakeRow>
Status fill(CsvTable& t, const Status& read, const ReadRecords<Record>& records, MakeRow row) {
  for (const ReadRecord<Record>& entry : records) {
    std::optional<Row> values;
    if (entry.record) values = row(*entry.record);
    if (values) {
      // The empty field stands under "unparsed". The row function has to give exactly one value
      // for each named column, or the fields shift against the header.
      values->push_back("");
      t.rows.push_back(std::move(*values));
    } else {
      // For the weight history, with three named columns, this makes four fields: three empty ones
      // and the line's text.
      Row unparsed(t.header.size());
      unparsed.back() = entry.text;
      t.rows.push_back(std::move(unparsed));
      ++t.unparsed;
    }
  }
  // The reader's status passes through unchanged, whatever rows were made; the caller decides by
  // it whether the table is written.
  return read;
}

// Reads `Record`s with `read` and makes a table of `columns` of them.
template <typename Record, typename MakeRow>
Status readTable(const SessionState& session, CsvTable& t, std::vector<std::string> columns,
                 Status (*read)(const SessionState&, ReadRecords<Record>&), MakeRow row) {
  t = table(std::move(columns));
  // Record is deduced from the signature of the reader passed in, so callers need not name it.
  ReadRecords<Record> records;
  const Status status = read(session, records);
  return fill(t, status, records, row);
}

// ISO 8601 when the text is a date, else the text as typed.
std::string reportDate(const std::string& text) {
  // isoDate() gives an empty text for what it does not take as a date.
  const std::string iso = isoDate(text);
  return iso.empty() ? text : iso;
}

// A day of a history, or of today's balance: its ISO date and its values;
// none for a day whose date is no date.
std::optional<Row> dayRow(const std::string& date, Row values) {
  const std::string iso = isoDate(date);
  // Stricter than reportDate(): the refused day goes whole to the "unparsed" column, so each
  // parsed day has an ISO date.
  if (iso.empty()) return std::nullopt;
  values.insert(values.begin(), iso);
  return values;
}

const std::vector<std::string> kNutrientColumns = {"date", "energy [kcal]", "proteins [g]", "fat [g]",
                                                   "carbohydrates [g]"};

// Every day of a lifetime history: a row of the date and the kind's fields.
template <LifetimeKind kind>
Status readLifetime(const SessionState& session, ReadRecords<std::vector<std::string>>& days) {
  // The kind is a template parameter because readTable() takes a plain function pointer, which
  // could not carry it as a value.
  return namingFile(readLifetimeLines(userDirectory(session, session.userName), kind, days));
}

template <LifetimeKind kind>
Status lifetimeTable(const SessionState& session, CsvTable& t, std::vector<std::string> columns) {
  // The first field is the date, so a record needs at least one. The others keep the reader's
  // order, which the column names passed in have to follow.
  return readTable(session, t, std::move(columns), readLifetime<kind>,
                   [](const std::vector<std::string>& f) { return dayRow(f[0], {f.begin() + 1, f.end()}); });
}

Status weightHistory(const SessionState& session, CsvTable& t) {
  return lifetimeTable<LifetimeKind::Weight>(session, t, {"date", "weight [kg]", "BMI"});
}

Status dailyHistory(const SessionState& session, CsvTable& t) {
  return lifetimeTable<LifetimeKind::Eaten>(session, t, kNutrientColumns);
}

Status burnedHistory(const SessionState& session, CsvTable& t) {
  return lifetimeTable<LifetimeKind::Burned>(session, t, {"date", "burned [kcal]"});
}

Status todaysBalance(const SessionState& session, CsvTable& t) {
  return readTable(session, t, kNutrientColumns, readDayTotalsTexts, [](const DayTotalsTexts& d) {
    Row totals = d.totals;
    // Four values follow the date, one for each nutrient column: further ones are dropped, and
    // missing ones become empty fields.
    totals.resize(4);
    return dayRow(d.date, totals);
  });
}

Status weightReports(const SessionState& session, CsvTable& t) {
  return readTable(session, t, {"date", "body weight [kg]", "BMI", "other"}, readWeightReports,
                   [](const WeightReport& r) {
                     // A report is not refused for its date, which is then kept as typed. Only an
                     // entry that the reader gave no record for goes to "unparsed".
                     return std::optional<Row>({reportDate(r.date), r.weight, r.bmi, r.other});
                   });
}

Status whrReports(const SessionState& session, CsvTable& t) {
  return readTable(session, t, {"date", "waist [cm]", "hip [cm]", "WHR", "other"}, readWhrReports,
                   [](const WhrReport& r) {
                     return std::optional<Row>({reportDate(r.date), r.waist, r.hip, r.whr, r.other});
                   });
}

Status eatenReports(const SessionState& session, CsvTable& t) {
  return readTable(session, t,
                   {"date", "food weight [g]", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]",
                    "carbohydrate exchanges", "protein-fat exchanges", "other"},
                   readCalorieReports, [](const CalorieReport& r) {
                     Row row = {reportDate(r.date)};
                     // The totals have to fill the five columns from food weight to carbohydrates,
                     // in that order, for the three fields added next to stand under their names.
                     row.insert(row.end(), r.totals.begin(), r.totals.end());
                     row.insert(row.end(), {r.carbExchanges, r.proteinFatExchanges, r.other});
                     return std::optional<Row>(row);
                   });
}

Status burnedReports(const SessionState& session, CsvTable& t) {
  return readTable(session, t, {"date", "activity", "time [min]", "burned [kcal]", "fat burned [g]", "other"},
                   readBurnedReports, [](const BurnedReport& r) {
                     return std::optional<Row>({reportDate(r.date), r.activity, r.minutes, r.kcal, r.fat, r.other});
                   });
}

Status recipes(const SessionState& session, CsvTable& t) {
  return readTable(session, t,
                   {"date", "name", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]", "composition",
                    "recipe"},
                   readRecipes, [](const Recipe& r) {
                     Row row = {reportDate(r.date), r.name};
                     row.insert(row.end(), r.totals.begin(), r.totals.end());
                     // Composition and recipe are lists of lines, each joined into one field;
                     // csvField() quotes a field with line breaks, so it stays within its row.
                     row.insert(row.end(), {joinLines(r.composition), joinLines(r.recipe)});
                     return std::optional<Row>(row);
                   });
}

Status userProducts(const SessionState& session, CsvTable& t) {
  // The products have no date column; their fields are copied in the reader's order, which has to
  // be that of these names.
  return readTable(session, t,
                   {"main category", "subcategory", "name", "mass [g]", "energy [kcal]", "proteins [g]", "fat [g]",
                    "carbohydrates [g]"},
                   readUserProductLines,
                   [](const UserProductFields& p) { return std::optional<Row>({p.begin(), p.end()}); });
}

// A spreadsheet runs a text that starts so as a formula.
bool startsLikeAFormula(const std::string& field) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  // A text that isNumberText() accepts is exempt, so a negative number it knows stays a number in
  // the spreadsheet.
  return !field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos && !isNumberText(field);
}

bool needsQuotes(const std::string& field) {
  // The semicolon is quoted as well as the comma, since spreadsheets in locales with a decimal
  // comma separate fields by it. Quotes also keep spaces and tabs at either end from being
  // trimmed.
  return field.find_first_of(",\";\r\n") != std::string::npos ||
         (!field.empty() &&
          (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t'));
}

}  // namespace

// The files are written in this order, so after a failure those of the rows above it are already
// in the folder. A new kind needs a row here and a larger count.
const ExportKind kExportKinds[10] = {
    {"weight-history.csv", weightHistory},
    {"daily-history.csv", dailyHistory},
    {"burned-history.csv", burnedHistory},
    {"todays-balance.csv", todaysBalance},
    {"weight-reports.csv", weightReports},
    {"whr-reports.csv", whrReports},
    {"eaten-calories-reports.csv", eatenReports},
    {"burned-calories-reports.csv", burnedReports},
    {"recipes.csv", recipes},
    {"user-products.csv", userProducts},
};

std::string csvField(const std::string& text) {
  // The apostrophe makes a spreadsheet take the field as text. It is added before quoting, so that
  // it ends up inside the quotes: =A1,"x" becomes '=A1,"x" and then "'=A1,""x""".
  const std::string field = startsLikeAFormula(text) ? "'" + text : text;
  if (!needsQuotes(field)) return field;
  std::string quoted = "\"";
  for (char c : field) {
    // Within a quoted field a quote is written twice; a single one would end the field.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csvFile(const CsvTable& table) {
  std::string text;
  auto line = [&](const Row& fields) {
    // Commas go between fields only, so a row of four has three, and an empty field still keeps
    // its place.
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "," : "") + csvField(fields[i]);
    text += kLineEnd;
  };
  line(table.header);
  for (const Row& row : table.rows) line(row);
  // The whole text is converted at once, at the end. The byte order mark lets spreadsheets
  // recognise UTF-8 instead of assuming the system's code page.
  return kUtf8ByteOrderMark + utf8FromWindows1250(text);
}

ExportResult exportUserData(const SessionState& session) {
  ExportResult result;
  const std::string today = isoDate(session.today);
  // Checked before anything is created, as the folder's name needs the date.
  if (today.empty()) {
    result.status = Status::failed("today's date " + session.today, kNotRead);
    return result;
  }
  const std::string root = session.workingDir + kExportFolder;
  result.folder = joinPath(root, session.userName + "-" + today);
  // The outer folder comes first, since the inner one is made inside it. A second export on the
  // same day has the same folder name and the same file names.
  if (!makeDirectoryIfMissing(root) || !makeDirectoryIfMissing(result.folder)) {
    result.status = Status::failed(result.folder, kNotCreated);
    return result;
  }
  for (const ExportKind& kind : kExportKinds) {
    // A fresh table for each kind, so no rows or counts carry over from the one before.
    CsvTable table;
    result.status = kind.read(session, table);
    // Nothing is written for a kind whose reading failed, and either failure ends the export with
    // its own status.
    if (result.status) result.status = writeFileAtomic(joinPath(result.folder, kind.csv), csvFile(table));
    if (!result.status) return result;
    result.unparsed += table.unparsed;
  }
  return result;
}

void exportToCsv(Ports ports, const SessionState& session) {
  const ExportResult result = exportUserData(session);
  if (!result.status) {
    ports.prompts.message(kExportFailedMessage + result.status.text(), kWindowTitle, PromptButtons::Ok,
                          PromptIcon::Error, PromptOwner::MainWindow);
    return;
  }
  std::string text = kExportedMessage + result.folder + "\n";
  // The count covers all the files together; the person is told of it only when some line was kept
  // unread.
  if (result.unparsed > 0)
    text += "\n" + integerText(result.unparsed) +
            (result.unparsed == 1 ? " line could not be read as data; it is"
                                  : " lines could not be read as data; they are") +
            " kept whole in the \"unparsed\" column.\n";
  text += kOpenFolderQuestion;
  // The folder opens only on Yes; any other answer leaves the finished export as it is.
  if (ports.prompts.message(text, kWindowTitle, PromptButtons::YesNo, PromptIcon::Information,
                            PromptOwner::MainWindow) == PromptAnswer::Yes)
    ports.shell.openFolder(result.folder);
}

}  // namespace qiv

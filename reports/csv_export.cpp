#include "reports/csv_export.h"

#include <algorithm>
#include <string_view>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_chars.h"
#include "base/text_file.h"
#include "base/today.h"
#include "base/utf8_text.h"

namespace qiv {

namespace {

constexpr const char* kFieldLineBreak = "\r\n";  // line breaks inside a field

using Row = std::vector<std::string>;

// A table of `columns` named columns and the "unparsed" one.
CsvTable table(std::vector<std::string> columns) {
  CsvTable t;
  t.header = std::move(columns);
  t.header.push_back("unparsed");
  return t;
}

void addRow(CsvTable& t, Row values) {
  values.push_back("");
  t.rows.push_back(std::move(values));
}

void addUnparsed(CsvTable& t, const std::string& line) {
  Row row(t.header.size());
  row.back() = line;
  t.rows.push_back(std::move(row));
  ++t.unparsed;
}

// ISO 8601 when the text is a date, else the text as typed.
std::string reportDate(const std::string& text) {
  const std::string iso = isoDate(text);
  return iso.empty() ? text : iso;
}

// "a;b;c;" with exactly `count` fields, each ended by ";".
bool splitFields(const std::string& line, std::size_t count, Row& fields) {
  fields.clear();
  if (!endsWith(line, ";")) return false;
  std::size_t start = 0;
  for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1)
    fields.push_back(line.substr(start, end - start));
  return fields.size() == count;
}

// "<prefix>v0<labels[0]>v1<labels[1]>...vn<trailer>": the values, each label
// found after the one before. The last value is free text up to the trailer.
bool splitLabelled(const std::string& line, const std::string& prefix, const std::vector<std::string>& labels,
                   const std::string& trailer, Row& values) {
  values.clear();
  if (!startsWith(line, prefix) || !endsWith(line, trailer) || line.size() < prefix.size() + trailer.size())
    return false;
  const std::string body = line.substr(prefix.size(), line.size() - prefix.size() - trailer.size());
  std::size_t start = 0;
  for (const std::string& label : labels) {
    const std::size_t at = body.find(label, start);
    if (at == std::string::npos) return false;
    values.push_back(body.substr(start, at - start));
    start = at + label.size();
  }
  values.push_back(body.substr(start));
  return true;
}

bool isRule(const std::string& line, char c) {
  const std::size_t first = line.find_first_not_of('\t');
  return first != std::string::npos && line.find_first_not_of(c, first) == std::string::npos;
}

// The day-by-day histories: "date;field;...;" with today's date text.
CsvTable parseHistory(const std::vector<std::string>& lines, std::vector<std::string> columns) {
  const std::size_t count = columns.size();
  CsvTable t = table(std::move(columns));
  Row fields;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (splitFields(line, count, fields) && !isoDate(fields[0]).empty()) {
      fields[0] = isoDate(fields[0]);
      addRow(t, fields);
    } else {
      addUnparsed(t, line);
    }
  }
  return t;
}

CsvTable parseWeightHistory(const std::vector<std::string>& lines) {
  return parseHistory(lines, {"date", "weight [kg]", "BMI"});
}

CsvTable parseDailyHistory(const std::vector<std::string>& lines) {
  return parseHistory(lines, {"date", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]"});
}

// bilans.ASC: the date and up to four totals, one a line; one row.
CsvTable parseTodaysBalance(const std::vector<std::string>& lines) {
  CsvTable t = table({"date", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]"});
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); })) return t;
  const std::string iso = lines.empty() ? "" : isoDate(lines[0]);
  if (iso.empty() || lines.size() > 5) {
    addUnparsed(t, joinLines(lines));
    return t;
  }
  Row row(5);
  row[0] = iso;
  for (std::size_t i = 1; i < lines.size(); ++i) row[i] = lines[i];
  addRow(t, row);
  return t;
}

// Reports of one line each, between separator lines of hyphens.
CsvTable parseLabelledReports(const std::vector<std::string>& lines, std::vector<std::string> columns,
                              const std::string& prefix, const std::vector<std::string>& labels,
                              const std::string& trailer) {
  CsvTable t = table(std::move(columns));
  Row values;
  for (const std::string& line : lines) {
    if (line.empty() || isRule(line, '-')) continue;
    if (splitLabelled(line, prefix, labels, trailer, values)) {
      values[0] = reportDate(values[0]);
      addRow(t, values);
    } else {
      addUnparsed(t, line);
    }
  }
  return t;
}

CsvTable parseWeightReports(const std::vector<std::string>& lines) {
  return parseLabelledReports(lines, {"date", "body weight [kg]", "BMI", "other"},
                              "date: ", {"\tbody weight[kg]: ", "\tBMI: ", "\tother: "}, "\t");
}

CsvTable parseWhrReports(const std::vector<std::string>& lines) {
  return parseLabelledReports(lines, {"date", "waist [cm]", "hip [cm]", "WHR", "other"},
                              "date: ", {"\twaist[cm]: ", "\thip[cm]: ", "\tWHR: ", "\tother: "}, "");
}

CsvTable parseEatenReports(const std::vector<std::string>& lines) {
  return parseLabelledReports(
      lines,
      {"date", "food weight [g]", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]",
       "carbohydrate exchanges", "protein-fat exchanges", "other"},
      "", {"  food weight[g]: ", "  K[kcal]: ", "  P[g]: ", "  F[g]: ", "  C[g]: ", "  CE: ", "  PFE: ", "  ||"}, "");
}

// Burned-calories reports: the report line, then its "other: " line.
CsvTable parseBurnedReports(const std::vector<std::string>& lines) {
  CsvTable t = table({"date", "activity", "time [min]", "burned [kcal]", "fat burned [g]", "other"});
  const std::vector<std::string> labels = {
      "  activity: ", "  time[min]: ", "  calories burned[kcal]: ", "  fat burned[g]: "};
  Row values;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || isRule(line, '-')) continue;
    if (!splitLabelled(line, "", labels, "  ", values)) {
      addUnparsed(t, line);
      continue;
    }
    values[0] = reportDate(values[0]);
    std::string other;
    if (i + 1 < lines.size() && startsWith(lines[i + 1], "other: ")) other = lines[++i].substr(7);
    values.push_back(other);
    addRow(t, values);
  }
  return t;
}

// One recipe from line `i` on ("DATE: " to the rule after the recipe text);
// false when the lines are no whole recipe.
bool parseRecipe(const std::vector<std::string>& lines, std::size_t& i, Row& row) {
  std::size_t at = i;
  auto next = [&]() -> const std::string* { return at < lines.size() ? &lines[at++] : nullptr; };
  const std::string* date = next();
  const std::string* name = next();
  const std::string* totals = next();
  const std::string* composition = next();
  Row values;
  if (!composition || !startsWith(*date, "DATE: ") || !startsWith(*name, "NAME:  ") || *composition != "COMPOSITION:" ||
      !splitLabelled(*totals, "[kcal]:", {" proteins[g]:", " fat[g]:", " carbohydrates[g]:"}, "", values))
    return false;
  std::vector<std::string> items, text;
  const std::string* line;
  while ((line = next()) && *line != "RECIPE:  ") {
    if (isRule(*line, '*')) return false;
    items.push_back(*line);
  }
  if (!line) return false;
  while ((line = next()) && !isRule(*line, '*')) text.push_back(*line);
  row = {reportDate(date->substr(6)), name->substr(7)};
  row.insert(row.end(), values.begin(), values.end());
  row.push_back(joinLines(items));
  row.push_back(joinLines(text));
  i = at;
  return true;
}

CsvTable parseRecipes(const std::vector<std::string>& lines) {
  CsvTable t =
      table({"date", "name", "energy [kcal]", "proteins [g]", "fat [g]", "carbohydrates [g]", "composition", "recipe"});
  Row row;
  for (std::size_t i = 0; i < lines.size();) {
    if (lines[i].empty() || isRule(lines[i], '*')) {
      ++i;
    } else if (parseRecipe(lines, i, row)) {
      addRow(t, row);
    } else {
      addUnparsed(t, lines[i++]);
    }
  }
  return t;
}

// data.txt: eight fields, each ended by ";".
CsvTable parseUserProducts(const std::vector<std::string>& lines) {
  CsvTable t = table({"main category", "subcategory", "name", "mass [g]", "energy [kcal]", "proteins [g]", "fat [g]",
                      "carbohydrates [g]"});
  Row fields;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (line.size() > 5 && splitFields(line, 8, fields))
      addRow(t, fields);
    else
      addUnparsed(t, line);
  }
  return t;
}

// A spreadsheet runs a text that starts so as a formula.
bool startsLikeAFormula(const std::string& field) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  return !field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos && !isNumberText(field);
}

bool needsQuotes(const std::string& field) {
  return field.find_first_of(",\";\r\n") != std::string::npos ||
         (!field.empty() &&
          (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t'));
}

}  // namespace

const ExportKind kExportKinds[9] = {
    {"wykwag.txt", false, "weight-history.csv", parseWeightHistory},
    {"wykoda.txt", false, "daily-history.csv", parseDailyHistory},
    {"bilans.ASC", false, "todays-balance.csv", parseTodaysBalance},
    {"waga.ASC", false, "weight-reports.csv", parseWeightReports},
    {"whr.ASC", false, "whr-reports.csv", parseWhrReports},
    {"zjadlik.ASC", false, "eaten-calories-reports.csv", parseEatenReports},
    {"cwiczenia.ASC", false, "burned-calories-reports.csv", parseBurnedReports},
    {"zestaw.ASC", false, "recipes.csv", parseRecipes},
    {"data.txt", true, "user-products.csv", parseUserProducts},
};

std::string csvField(const std::string& text) {
  const std::string field = startsLikeAFormula(text) ? "'" + text : text;
  if (!needsQuotes(field)) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csvFile(const CsvTable& table) {
  std::string text;
  auto line = [&](const Row& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "," : "") + csvField(fields[i]);
    text += kLineEnd;
  };
  line(table.header);
  for (const Row& row : table.rows) line(row);
  return kUtf8ByteOrderMark + utf8FromWindows1250(text);
}

ExportResult exportUserData(const SessionState& session) {
  ExportResult result;
  const std::string today = isoDate(session.today);
  if (today.empty()) {
    result.failure = "today's date " + session.today + " could not be read";
    return result;
  }
  const std::string root = session.workingDir + kExportFolder;
  result.folder = joinPath(root, session.userName + "-" + today);
  if (!makeDirectoryIfMissing(root) || !makeDirectoryIfMissing(result.folder)) {
    result.failure = result.folder + " could not be created";
    return result;
  }
  for (const ExportKind& kind : kExportKinds) {
    const std::string source = kind.sharedFile ? session.workingDir + kind.source : UserFilePath(session, kind.source);
    std::vector<std::string> lines;
    if (!tryReadLines(source, kWholeFile, kWholeFile, lines)) {
      result.failure = std::string(kind.source) + " could not be read";
      return result;
    }
    const CsvTable table = kind.parse(lines);
    if (!writeFileAtomic(joinPath(result.folder, kind.csv), csvFile(table))) {
      result.failure = joinPath(result.folder, kind.csv) + " could not be written";
      return result;
    }
    result.unparsed += table.unparsed;
  }
  result.ok = true;
  return result;
}

void exportToCsv(Ports ports, const SessionState& session) {
  const ExportResult result = exportUserData(session);
  if (!result.ok) {
    ports.prompts.message(kExportFailedMessage + result.failure, kWindowTitle, PromptButtons::Ok, PromptIcon::Error,
                          PromptOwner::MainWindow);
    return;
  }
  std::string text = kExportedMessage + result.folder + "\n";
  if (result.unparsed > 0)
    text += "\n" + integerText(result.unparsed) +
            (result.unparsed == 1 ? " line could not be read as data; it is"
                                  : " lines could not be read as data; they are") +
            " kept whole in the \"unparsed\" column.\n";
  text += kOpenFolderQuestion;
  if (ports.prompts.message(text, kWindowTitle, PromptButtons::YesNo, PromptIcon::Information,
                            PromptOwner::MainWindow) == PromptAnswer::Yes)
    ports.shell.openFolder(result.folder);
}

}  // namespace qiv

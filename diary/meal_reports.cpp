/*
 * Builds the text of calorie reports and recipes, appends it to the user's files and parses those
 * files back into records. Writing and reading share the same labels and forms, so a change to one
 * of them also decides which existing records can still be read. Appending formats the whole
 * record first and commits it in one go. Reading keeps a line that fits no record as raw text
 * instead of dropping it.
 */
#include "diary/meal_reports.h"

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/labelled_line.h"
#include "base/number_text.h"
#include "base/text_chars.h"
#include "base/text_file.h"

namespace qiv {

namespace {

// Eight labels separate nine fields: the date, five totals, two exchanges and the free text.
// calorieReportText fills them and readCalorieReports picks them by position, v[0] to v[8], so
// both must follow a change of order.
const LabelledLine kCalorieReportForm{
    "", {"  food weight[g]: ", "  K[kcal]: ", "  P[g]: ", "  F[g]: ", "  C[g]: ", "  CE: ", "  PFE: ", "  ||"}, ""};
constexpr std::size_t kCalorieReportRule = 120;

// A recipe's lines, in order.
constexpr const char* kDateLabel = "DATE: ";
constexpr const char* kNameLabel = "NAME:  ";
const LabelledLine kRecipeTotalsForm{"[kcal]:", {" proteins[g]:", " fat[g]:", " carbohydrates[g]:"}, ""};
constexpr const char* kCompositionLine = "COMPOSITION:";
// Compared as a whole line on reading, so the two trailing spaces belong to the format.
constexpr const char* kRecipeLine = "RECIPE:  ";

// CR LF, a CR alone and a LF alone each become one CR LF.
std::string crlfLineBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // Steps over the LF of a pair so that it counts once: "a\r\nb\n\nc" gives one break after a
      // and two after b.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += kLineEnd;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Appended as one commit of the user's directory.
Status appendTo(const SessionData& session, const char* file, const std::string& text, FileChanges* made) {
  // The user's name picks the directory, so this comes before the path is built.
  if (!session.loggedIn()) return Status::failed(file, "there is no user");
  return namingFile(commitAppend(userDirectory(session, session.userName), file, text, made));
}

// One recipe from line `i` on ("DATE: " to the rule after the recipe text),
// `i` then past it; false when the lines are no whole recipe.
bool readRecipe(const std::vector<std::string>& lines, std::size_t& i, Recipe& recipe) {
  // Works on a copy, so a rejected record leaves `i` where it was and the caller can keep that
  // line as raw text.
  std::size_t at = i;
  auto next = [&]() -> const std::string* { return at < lines.size() ? &lines[at++] : nullptr; };
  const std::string* date = next();
  const std::string* name = next();
  const std::string* totals = next();
  const std::string* composition = next();
  std::vector<std::string> values;
  // Once next() has run out it keeps returning null, so a non-null fourth line proves that the
  // three before it exist too.
  if (!composition || !startsWith(*date, kDateLabel) || !startsWith(*name, kNameLabel) ||
      *composition != kCompositionLine || !readLabelledLine(kRecipeTotalsForm, *totals, values))
    return false;
  recipe = Recipe();
  const std::string* line;
  while ((line = next()) && *line != kRecipeLine) {
    // A rule before the "RECIPE:  " line means this record ended early; reading on would swallow
    // the next one.
    if (isRuleLine(*line, '*')) return false;
    recipe.composition.push_back(*line);
  }
  if (!line) return false;
  while ((line = next()) && !isRuleLine(*line, '*')) recipe.recipe.push_back(*line);
  // The labels were matched above, so cutting their length off is in range: "NAME:  Soup" leaves
  // "Soup".
  recipe.date = date->substr(std::string(kDateLabel).size());
  recipe.name = name->substr(std::string(kNameLabel).size());
  for (std::size_t t = 0; t < recipe.totals.size(); ++t) recipe.totals[t] = values[t];
  i = at;
  return true;
}

}  // namespace

std::string calorieReportText(const std::string& date, const CalorieReportValues& values, const std::string& other) {
  std::vector<std::string> fields = {date};
  fields.insert(fields.end(), values.totals.begin(), values.totals.end());
  fields.push_back(formatNumber(values.carbExchanges));
  fields.push_back(formatNumber(values.proteinFatExchanges));
  fields.push_back(other);
  return labelledLine(kCalorieReportForm, fields) + kLineEnd + std::string(kCalorieReportRule, '-') + kLineEnd;
}

Status appendCalorieReport(const SessionData& session, const std::string& date, const CalorieReportValues& values,
                           const std::string& other, FileChanges* made) {
  return appendTo(session, kCalorieReportFile, calorieReportText(date, values, other), made);
}

std::string recipeText(const std::string& date, const std::string& name, const RecipeValues& values,
                       const std::string& recipe) {
  // The tabs and star counts only shape the page; readRecipes skips both rules ahead of the date
  // line.
  const std::string outer = "\t" + std::string(86, '*') + kLineEnd;
  const std::string inner = "\t\t\t" + std::string(35, '*') + kLineEnd;
  std::string text = outer + inner + kDateLabel + date + kLineEnd + kNameLabel + name + kLineEnd;
  text += labelledLine(kRecipeTotalsForm, {values.totals.begin(), values.totals.end()}) + kLineEnd;
  text += kCompositionLine;
  text += kLineEnd;
  for (const std::string& item : values.composition) {
    if (item.empty()) break;
    text += item + kLineEnd;
  }
  text += kRecipeLine;
  text += kLineEnd;
  // The inner rule comes first because it ends the recipe text on reading; the outer rule and the
  // empty line are then skipped between records.
  return text + crlfLineBreaks(recipe) + kLineEnd + inner + outer + kLineEnd;
}

Status appendRecipe(const SessionData& session, const std::string& date, const std::string& name,
                    const RecipeValues& values, const std::string& recipe, FileChanges* made) {
  return appendTo(session, kRecipeFile, recipeText(date, name, values, recipe), made);
}

Status readCalorieReports(const SessionData& session, ReadRecords<CalorieReport>& reports) {
  return namingFile(readLabelledLines(userFilePath(session, kCalorieReportFile), kCalorieReportForm, reports,
                                      [](const std::vector<std::string>& v) {
                                        return CalorieReport{v[0], {v[1], v[2], v[3], v[4], v[5]}, v[6], v[7], v[8]};
                                      }));
}

Status readRecipes(const SessionData& session, ReadRecords<Recipe>& recipes) {
  recipes.clear();
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(userFilePath(session, kRecipeFile), kWholeFile, kWholeFile, lines); !read)
    return namingFile(read);
  Recipe recipe;
  for (std::size_t i = 0; i < lines.size();) {
    // readRecipe moves `i` past the record, so its first line is remembered for joining the raw
    // text. Each pass advances `i` by at least one line, which ends the loop.
    const std::size_t start = i;
    if (lines[i].empty() || isRuleLine(lines[i], '*'))
      ++i;
    else if (readRecipe(lines, i, recipe))
      recipes.push_back({joinLines({lines.begin() + static_cast<std::ptrdiff_t>(start),
                                    lines.begin() + static_cast<std::ptrdiff_t>(i)}),
                         recipe});
    else
      recipes.push_back({lines[i++], std::nullopt});
  }
  return Status::ok();
}

// The text is passed on without being parsed, so an edited line that no longer fits the form is
// still stored.
Status replaceCalorieReports(const SessionData& session, const std::string& text, FileChanges* made) {
  if (!session.loggedIn()) return Status::failed(kCalorieReportFile, "there is no user");
  return namingFile(commitFile(userDirectory(session, session.userName), kCalorieReportFile, text, made));
}

Status replaceRecipes(const SessionData& session, const std::string& text, FileChanges* made) {
  if (!session.loggedIn()) return Status::failed(kRecipeFile, "there is no user");
  return namingFile(commitFile(userDirectory(session, session.userName), kRecipeFile, text, made));
}

}  // namespace qiv

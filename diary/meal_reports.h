// What the composer's list adds up to, kept in the logged-in user's
// directory: the eaten-calories reports (zjadlik.ASC) and the recipes
// (zestaw.ASC), both appended. This module names both files, writes them and
// reads them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/read_records.h"
#include "base/session_data.h"
#include "base/status.h"

namespace qiv {

struct FileChanges;

inline constexpr const char* kCalorieReportFile = "zjadlik.ASC";
inline constexpr const char* kRecipeFile = "zestaw.ASC";

// "Save food" keeps at most this many items of "Your list", each cut to 127 characters.
inline constexpr std::size_t kRecipeItemsMax = 70;
inline constexpr std::size_t kRecipeItemChars = 127;

// What "Save raport" takes from the composer: the texts of its total weight,
// energy, proteins, fat and carbohydrates (at most 29 characters each) and
// the list's two exchange values.
struct CalorieReportValues {
  std::array<std::string, 5> totals;
  float carbExchanges = 0, proteinFatExchanges = 0;
};

// What "Save food" takes from the composer: the items of its list (at most 70,
// cut to 127 characters; the recipe lists those before the first empty one),
// and its energy, proteins, fat and carbohydrates totals as shown (at most 14
// characters each).
struct RecipeValues {
  std::vector<std::string> composition;
  std::array<std::string, 4> totals;
};

// The report as zjadlik.ASC holds it: one line of the date and the values,
// then a line of 120 hyphens.
std::string calorieReportText(const std::string& date, const CalorieReportValues& values, const std::string& other);
// Appended to zjadlik.ASC as one commit, what it changed into `made` when given.
Status appendCalorieReport(const SessionData& session, const std::string& date, const CalorieReportValues& values,
                           const std::string& other, FileChanges* made = nullptr);

// The recipe as zestaw.ASC holds it, every line ended by CR LF and the
// recipe text's own line breaks made CR LF too, closed by an empty line.
std::string recipeText(const std::string& date, const std::string& name, const RecipeValues& values,
                       const std::string& recipe);
// Appended to zestaw.ASC as one commit.
Status appendRecipe(const SessionData& session, const std::string& date, const std::string& name,
                    const RecipeValues& values, const std::string& recipe, FileChanges* made = nullptr);

// A report and a recipe as the files hold them: the texts, exchanges too.
struct CalorieReport {
  std::string date;
  std::array<std::string, 5> totals;
  std::string carbExchanges, proteinFatExchanges, other;
};
struct Recipe {
  std::string date, name;
  std::array<std::string, 4> totals;
  std::vector<std::string> composition, recipe;  // the recipe text by its lines
};

// Every report and recipe, read whole (for the export); lines that are none
// are kept as they stand, one by one.
Status readCalorieReports(const SessionData& session, ReadRecords<CalorieReport>& reports);
Status readRecipes(const SessionData& session, ReadRecords<Recipe>& recipes);

// The report viewer's writes: the whole file replaced by the text as the user
// edited it (an empty text erases it, a missing file is created). Failed,
// naming the file, when nobody is logged in or it cannot be written; it then
// keeps its old bytes.
Status replaceCalorieReports(const SessionData& session, const std::string& text, FileChanges* made = nullptr);
Status replaceRecipes(const SessionData& session, const std::string& text, FileChanges* made = nullptr);

}  // namespace qiv

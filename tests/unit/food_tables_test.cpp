/*
 * Pins the built-in product and category tables as data, then the functions that read them:
 * findProductByName, subcategoriesOf and sampledMatch. The data tests compare the tables with
 * counts and texts written out here. The later tests run sampledMatch on small made-up texts first
 * and on the real tables afterwards, where composerChoices yields the pairs a user can pick and
 * listedRows yields the rows that each pair brings up. Row numbers count from 1 throughout, so a
 * row inserted or moved in the product table shifts the numbers and the totals expected here.
 */
#include "food/food_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"

namespace qiv {
namespace {

// The number must lie in 1 to kProductCount, since nothing checks it. The reference points into
// the table itself, so tests can compare its address with the pointer that findProductByName
// returns.
const FoodProduct& row(int number) { return kFoodProducts[number - 1]; }  // rows counted from 1

// What the composer lists for a (main category, subcategory) choice.
std::vector<int> listedRows(const std::string& mainCategory, const std::string& subcategory) {
  // Goes through the same sampled comparison as the BuiltInSubcategory site instead of comparing
  // whole texts, so the result can hold rows whose main category is spelled differently from the
  // choice. Numbers come out in ascending order and are 1-based, ready for row().
  std::vector<int> rows;
  for (int i = 0; i < kProductCount; ++i) {
    const FoodProduct& p = kFoodProducts[i];
    // The row is the candidate and the choice is the key. The order matters, because the compared
    // positions are derived from the key's length.
    if (sampledMatch(p.subcategory, subcategory, MatchSite::BuiltInSubcategory, p.mainCategory,
                     mainCategory)) {
      rows.push_back(i + 1);
    }
  }
  return rows;
}

// Every (main category, subcategory) pair the composer's two combos offer.
std::vector<std::pair<std::string, std::string>> composerChoices() {
  // Takes the subcategories from subcategoriesOf, not from the raw slots, so the "0" fillers of
  // the category table never become choices.
  std::vector<std::pair<std::string, std::string>> choices;
  for (const FoodCategory& category : kFoodCategories) {
    for (const std::string& subcategory : subcategoriesOf(category.mainCategory)) {
      choices.emplace_back(category.mainCategory, subcategory);
    }
  }
  return choices;
}

// Compares whole texts, unlike listedRows, so it counts what the table really holds. Leaving the
// subcategory out counts the main category as a whole; a row with an empty subcategory could
// therefore not be counted separately.
int countRows(const std::string& mainCategory, const std::string& subcategory = {}) {
  int count = 0;
  for (const FoodProduct& p : kFoodProducts) {
    if (mainCategory == p.mainCategory && (subcategory.empty() || subcategory == p.subcategory)) ++count;
  }
  return count;
}

// ---------------------------------------------------------------- the data

struct MainCategoryCount {
  // The expected rows of one main category, spelled as in the product rows. These spellings differ
  // in places from the category table: the rows say "vegetable" and "sweets&snacks" where the
  // combos offer "vegetables" and "sweets".
  const char* mainCategory;
  int rows;
  std::vector<std::pair<const char*, int>> subcategories;
};

// Listed in the order in which the main categories first appear among the rows, which a test below
// relies on. Changing the product table means changing both the subcategory count and the category
// total here, for example fruits: 3 + 29 + 10 + 17 + 4 = 63.
const std::vector<MainCategoryCount> kRowCounts = {
    {"fruits", 63, {{"frozen", 3}, {"fresh", 29}, {"dried", 10}, {"preserves", 17}, {"w puszce", 4}}},
    {"milk preserves", 48, {{"drinks", 29}, {"milk", 12}, {"cream", 7}}},
    {"sweets&snacks",
     141,
     {{"chocolate", 32},
      {"ice cream", 8},
      {"candy", 5},
      {"small cakes", 27},
      {"cake", 16},
      {"crisps", 6},
      {"chocolate bar", 19},
      {"dessert", 22},
      {"other", 4},
      {"gummi", 2}}},
    {"dairy products",
     56,
     {{"cheese", 26}, {"cottage cheese", 20}, {"processed cheese", 4}, {"eggs", 3}, {"other", 3}}},
    {"meat",
     40,
     {{"mutton", 2},
      {"veal", 3},
      {"pork", 11},
      {"beef", 4},
      {"preserves", 11},
      {"other", 6},
      {"porky", 1},
      {"horsemeat", 1},
      {"game", 1}}},
    {"dishes",
     140,
     {{"traditional/meat", 56},
      {"tradycyjne  mi\xeasne", 1},
      {"traditional/no meat", 32},
      {"other", 14},
      {"salad", 24},
      {"traditional/fish", 13}}},
    {"poultry",
     18,
     {{"goose", 2}, {"turkey", 5}, {"duck", 2}, {"chicken", 3}, {"giblets", 2}, {"hen", 3}, {"other", 1}}},
    {"sausages", 56, {{"pork/beef", 27}, {"offal", 9}, {"turkey", 5}, {"chicken", 12}, {"other", 3}}},
    {"fish",
     57,
     {{"fresh", 21}, {"smoked", 5}, {"fish preserves", 26}, {"seafood", 2}, {"frozen", 2}, {"other", 1}}},
    {"fats", 38, {{"plant fats", 34}, {"animal fats", 4}}},
    {"noodles", 9, {{"pasta", 9}}},
    {"grain preserves", 26, {{"groats", 11}, {"rice", 2}, {"breakfast", 11}, {"flour", 2}}},
    {"bread", 36, {{"rye", 11}, {"mixed", 12}, {"wheat", 13}}},
    {"vegetable", 76, {{"fresh", 49}, {"frozen", 9}, {"preserves", 13}, {"dried", 5}}},
    {"pulse and nutts", 18, {{"pulse", 6}, {"nutts", 11}, {"other", 1}}},
    {"soup",
     49,
     {{"frozen", 7}, {"traditional", 21}, {"other", 4}, {"inna", 1}, {"pouder", 9}, {"instant", 7}}},
    {"spices", 37, {{"sauce", 17}, {"dry spices", 19}, {"wet spices", 1}}},
    {"mushrooms", 5, {{"fresh", 4}, {"dried", 1}}},
    {"drinks",
     89,
     {{"juice", 36},
      {"non-carbonated", 26},
      {"carbonated", 14},
      {"compote", 2},
      {"gazowane", 1},
      {"syrup", 10}}},
    {"alcohol", 3, {{"beer", 1}, {"wine", 1}, {"vodka", 1}}},
    {"other", 9, {{"sugar", 1}, {"honey", 5}, {"no category", 3}}},
    {"tinned food", 10, {{"pork/beef", 7}, {"poultry", 1}, {"offal", 1}, {"fish", 1}}},
    {"preserves zbo\xbfowe", 20, {{"breakfast", 15}, {"rice", 3}, {"other", 2}}},
};

// The sums close the gaps that the single counts leave. A row with an unlisted subcategory would
// make its category total exceed the sum of the parts, and a row with an unlisted main category
// would make kProductCount exceed the grand total of 1044.
TEST(FoodTables, EveryRowBelongsToAListedCategoryAndSubcategory) {
  int total = 0;
  for (const MainCategoryCount& main : kRowCounts) {
    SCOPED_TRACE(main.mainCategory);
    EXPECT_EQ(countRows(main.mainCategory), main.rows);
    int subcategoryTotal = 0;
    for (const auto& [subcategory, rows] : main.subcategories) {
      EXPECT_EQ(countRows(main.mainCategory, subcategory), rows) << subcategory;
      subcategoryTotal += rows;
    }
    EXPECT_EQ(subcategoryTotal, main.rows);
    total += main.rows;
  }
  EXPECT_EQ(total, kProductCount);
}

// Only the first appearance counts, because the rows of a category need not stand together:
// "bread" occurs at row 180 and again at row 413.
TEST(FoodTables, MainCategoriesFirstAppearInTheirListedOrder) {
  std::vector<std::string> firstSeen;
  for (const FoodProduct& p : kFoodProducts) {
    if (std::find(firstSeen.begin(), firstSeen.end(), p.mainCategory) == firstSeen.end()) {
      firstSeen.emplace_back(p.mainCategory);
    }
  }
  std::vector<std::string> listed;
  for (const MainCategoryCount& main : kRowCounts) listed.emplace_back(main.mainCategory);
  EXPECT_EQ(firstSeen, listed);
}

// A row number together with the complete row expected there. All values are texts, so "0.70" and
// "0.7" count as different.
struct QuotedRow {
  int number;
  FoodProduct texts;
};

// The rows quoted with their exact texts, odd ones included.
const QuotedRow kQuotedRows[] = {
    {1, {"fruits", "frozen", "frozen strawberries", "100", "28", "0.70", "0.40", "5.40"}},
    {2, {"fruits", "frozen", "frozen plums", "100", "45", "0.50", "0.20", "10.30"}},
    {62, {"meat", "pork", "pork-raw ham", "100", "263,7", "18.0", "21.3", "0.0"}},
    {180, {"bread", "mixed", "daily bread", "100", "261.3", "5.4", "1.3", "57.0"}},
    {413, {"bread", "wheat", "daily bread", "100", "249.0", "6.8", "1.4", "56.0"}},
    {644, {"sausages", "offal", "collar gut", "100", "233", "10", "21", "???"}},
    {964,
     {"dishes", "traditional/meat", "meat-balls  in tomato sauce", "100", "287.0", "13.1", "21.1", "11.7"}},
    {1043, {"pulse and nutts", "other", "coconut chips 'carrefour'", "100", "615.0", "5.6", "63.2", "5.9"}},
    {1044, {"pulse and nutts", "nutts", "hazel-nuts 'carrefour'", "100", "640.0", "14.4", "63.0", "6.0"}},
};

// Quoting rows from both ends of the table and from between catches a shift that the category
// counts would miss. The numeric columns are compared as text too, so reformatting a value fails
// even when it reads as the same number.
TEST(FoodTables, QuotedRowsStandAtTheirNumbersWithTheirExactTexts) {
  for (const QuotedRow& quoted : kQuotedRows) {
    SCOPED_TRACE(quoted.number);
    const FoodProduct& actual = row(quoted.number);
    EXPECT_STREQ(actual.mainCategory, quoted.texts.mainCategory);
    EXPECT_STREQ(actual.subcategory, quoted.texts.subcategory);
    EXPECT_STREQ(actual.name, quoted.texts.name);
    EXPECT_STREQ(actual.mass, quoted.texts.mass);
    EXPECT_STREQ(actual.kcal, quoted.texts.kcal);
    EXPECT_STREQ(actual.protein, quoted.texts.protein);
    EXPECT_STREQ(actual.fat, quoted.texts.fat);
    EXPECT_STREQ(actual.carbohydrate, quoted.texts.carbohydrate);
  }
}

TEST(FoodTables, MilkRowCarriesItsOwnValues) {
  const FoodProduct* milk = findProductByName("milk 3,5%");
  // The assertion ends the test on a null result, before the lines below would dereference it.
  ASSERT_NE(milk, nullptr);
  EXPECT_STREQ(milk->mainCategory, "milk preserves");
  EXPECT_STREQ(milk->subcategory, "milk");
  EXPECT_STREQ(milk->kcal, "63.90");
  EXPECT_STREQ(milk->protein, "3.30");
  EXPECT_STREQ(milk->fat, "3.50");
  EXPECT_STREQ(milk->carbohydrate, "4.80");
}

// Pins the numbers that calculations get from the two malformed texts. The plausibility test below
// exempts the same two from its decimal format but still calculates with 263 and 0.
TEST(FoodTables, OddTextsReadAsFarAsAtofReads) {
  EXPECT_EQ(qiv::atof(row(62).kcal), 263.0);         // "263,7": the comma ends the number
  EXPECT_EQ(qiv::atof(row(644).carbohydrate), 0.0);  // "???": no number at all
}

TEST(FoodTables, NonAsciiTextsAreWindows1250Bytes) {
  // A hex escape takes in all the hex digits that follow it, so the character after each one
  // matters. Here a space, "l", "s" or the end of the text stops it; before a letter from a to f
  // the literal would have to be split.
  const std::pair<const char*, const char*> rowsWithNonAscii[] = {
      {"rolada with mas\xb9 makow\xb9", "cake"},              // ą = 0xB9
      {"salomon canned (a\x92la czerniak)", "fish"},          // ’ = 0x92
      {"loins 'lombata di manzo'", "tradycyjne  mi\xeasne"},  // ę = 0xEA
  };
  for (const auto& [name, subcategory] : rowsWithNonAscii) {
    const FoodProduct* p = findProductByName(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_STREQ(p->subcategory, subcategory);
  }
  const FoodProduct* cereal = findProductByName("cheerios");
  ASSERT_NE(cereal, nullptr);
  EXPECT_STREQ(cereal->mainCategory, "preserves zbo\xbfowe");  // ż = 0xBF

  int nonAsciiNames = 0;
  for (const FoodProduct& p : kFoodProducts) {
    const std::string name = p.name;
    // The cast is needed because plain char may be signed. 0xB9 would then be negative and would
    // never reach 0x80.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      ++nonAsciiNames;
    }
  }
  // Both such names were looked up above, so this count shows that no other name holds a byte
  // outside ASCII.
  EXPECT_EQ(nonAsciiNames, 2);
}

// The names are lookup keys, so trimming a trailing space or collapsing a double one would break
// findProductByName for them. The first five entries end in a space and the count at the end shows
// that they are the only ones.
TEST(FoodTables, NamesKeepTheirSpacesAndGraveAccents) {
  const char* names[] = {
      "cumined sticks ",
      "apple compote ",
      "margarine 'rama' yoghurt ",
      "cottage cheese 'bieluch' ",
      "syrup kiwi ",
      "meat-balls  in tomato sauce",
      "tripe al`a Warsaw",
      "ketchup mild 'hellmann`s'",
      "bosmati rice 'uncle ben`s'",
      "m&m`s",
  };
  for (const char* name : names) EXPECT_NE(findProductByName(name), nullptr) << '"' << name << '"';

  int endingInSpace = 0;
  for (const FoodProduct& p : kFoodProducts) {
    const std::string name = p.name;
    if (!name.empty() && name.back() == ' ') ++endingInSpace;
    // A backslash in a name would mean that an escape, such as one before a grave accent, had been
    // stored as part of the text.
    EXPECT_EQ(name.find('\\'), std::string::npos) << name;
  }
  EXPECT_EQ(endingInSpace, 5);
}

TEST(FoodTables, NamesAreShortLowerCaseAndNotEmpty) {
  for (int number = 1; number <= kProductCount; ++number) {
    // Checked before the std::string is built, since constructing one from a null pointer is
    // undefined.
    ASSERT_NE(row(number).name, nullptr) << number;
    const std::string name = row(number).name;
    EXPECT_GE(name.size(), 1u) << number;
    EXPECT_LE(name.size(), 45u) << number << " " << name;
    if (name != "tripe al`a Warsaw") {
      // Tests the ASCII capitals alone, so the Windows-1250 bytes pass. The one name with a
      // capital is exempted by its full text, and a second such name would fail.
      EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
          << name;
    }
  }
}

// A repeated name matters because a lookup by name can return just one of its rows. Adding a
// product under an existing name fails here until the name is listed, and a third row of the same
// name fails in any case.
TEST(FoodTables, TenNamesOccurTwiceAndNoOtherRepeats) {
  std::map<std::string, int> occurrences;
  for (const FoodProduct& p : kFoodProducts) ++occurrences[p.name];
  std::set<std::string> repeated;
  for (const auto& [name, count] : occurrences) {
    if (count > 1) {
      EXPECT_EQ(count, 2) << name;
      repeated.insert(name);
    }
  }
  const std::set<std::string> expected = {
      "daily bread",   "carrot juice", "milky chocolate", "onion soup",         "pea soup",
      "cucumber soup", "tomato soup",  "beetroot soup",   "carrot-apple juice", "mackerel in tomato sauce",
  };
  EXPECT_EQ(repeated, expected);
}

// Goes through the category table by index, so the order of usedSlots must be that of
// kFoodCategories, which is not the order of the product rows. Each number says how many leading
// slots hold a subcategory: with 5 for "vegetables", slots 0 to 4 are in use and 5 to 11 hold "0".
TEST(FoodTables, CategoryTableHasTwelveSlotsWithZeroesInTheUnusedOnes) {
  const std::pair<const char*, int> usedSlots[kCategoryCount] = {
      {"poultry", 7},        {"fruits", 6},          {"vegetables", 5},     {"grain preserves", 5},
      {"dairy products", 5}, {"drinks", 6},          {"fats", 3},           {"sweets", 10},
      {"fish", 6},           {"spices", 5},          {"milk preserves", 4}, {"meat", 8},
      {"sausages", 5},       {"noodles", 2},         {"bread", 4},          {"soup", 5},
      {"mushrooms", 3},      {"pulse and nutts", 3}, {"alcohol", 4},        {"other", 3},
      {"dishes", 5},         {"tinned food", 5},
  };
  for (int i = 0; i < kCategoryCount; ++i) {
    const FoodCategory& category = kFoodCategories[i];
    SCOPED_TRACE(category.mainCategory);
    EXPECT_STREQ(category.mainCategory, usedSlots[i].first);
    for (int slot = 0; slot < 12; ++slot) {
      const std::string text = category.subcategories[slot];
      if (slot < usedSlots[i].second) {
        // Longer than one character, so a filler "0" among the used slots fails as well as an
        // empty text.
        EXPECT_GT(text.size(), 1u) << slot;
      } else if (i == 3 && slot == 8) {
        EXPECT_EQ(text, "");  // grain preserves: the one slot left as an empty text
      } else {
        EXPECT_EQ(text, "0") << slot;
      }
    }
  }
  // Neither the "0" fillers nor the empty slot may come through as a subcategory, and the order of
  // the slots is kept.
  EXPECT_EQ(subcategoriesOf("grain preserves"),
            (std::vector<std::string>{"flour", "groats", "rice", "breakfast", "other"}));
  EXPECT_EQ(subcategoriesOf("sweets"),
            (std::vector<std::string>{"chocolate", "ice cream", "small cakes", "candy", "chocolate bar",
                                      "cake", "crisps", "dessert", "other", "gummi"}));
}

// ------------------------------------------------------- reading the values

double energyOf(const FoodProduct& p, double alcoholGrams) {
  return 4 * qiv::atof(p.protein) + 9 * qiv::atof(p.fat) + 4 * qiv::atof(p.carbohydrate) + 7 * alcoholGrams;
}

// Catches swapped columns and slipped decimal points by recalculating the energy from the other
// columns. The alcohol map and the odd texts are keyed by product name, so renaming one of these
// products means renaming it here as well.
TEST(FoodTables, ValuesArePlausiblePer100Grams) {
  // Alcohol brings 7 kcal/g that no other column shows.
  const std::map<std::string, double> alcoholGrams = {
      {"beer (lager)", 3.9},         // about 5 % vol
      {"semi-dry white wine", 9.4},  // about 12 % vol
      {"vodka 40%", 31.7},           // 40 % vol
  };
  // Texts that are no plain decimal number, kept as the table has always had them.
  const std::set<std::pair<std::string, std::string>> oddTexts = {
      {"pork-raw ham", "kcal"},        // "263,7": comma as separator, reads as 263
      {"collar gut", "carbohydrate"},  // "???": no number, reads as 0
  };
  // Digits with an optional point and more digits; regex_match demands that the whole text fits.
  // "100" and "5.40" pass, while a sign, a comma, a space or a bare trailing point does not.
  const std::regex decimal("[0-9]+(\\.[0-9]+)?");
  for (int number = 1; number <= kProductCount; ++number) {
    const FoodProduct& p = row(number);
    SCOPED_TRACE(std::to_string(number) + " " + p.name);
    EXPECT_STREQ(p.mass, "100");
    const std::pair<const char*, const char*> columns[] = {
        {"kcal", p.kcal}, {"protein", p.protein}, {"fat", p.fat}, {"carbohydrate", p.carbohydrate}};
    for (const auto& [column, text] : columns) {
      if (oddTexts.count({p.name, column}) == 0) {
        EXPECT_TRUE(std::regex_match(text, decimal)) << column << " " << text;
      }
    }
    const double kcal = qiv::atof(p.kcal), protein = qiv::atof(p.protein), fat = qiv::atof(p.fat);
    const double carbohydrate = qiv::atof(p.carbohydrate);
    EXPECT_GE(std::min({kcal, protein, fat, carbohydrate}), 0.0);
    // The values are grams in 100 grams of product, so together they cannot exceed 100.
    EXPECT_LE(protein + fat + carbohydrate, 100.0);

    const auto alcohol = alcoholGrams.find(p.name);
    const double expected = energyOf(p, alcohol == alcoholGrams.end() ? 0.0 : alcohol->second);
    // Allows 15 percent, but at least 15 kcal, so that rounding in low-energy foods does not fail.
    // The floor applies below an expected 100 kcal: for frozen strawberries the calculation gives
    // 28, of which 15 percent would be a mere 4.2.
    EXPECT_NEAR(kcal, expected, std::max(0.15 * expected, 15.0));
  }
}

// --------------------------------------------------- looking a name up

TEST(FoodTables, FindProductByNameGivesTheLaterOfTwoRows) {
  // Row 180 bears the same name but states 261.3 kcal. Comparing addresses proves which of the two
  // rows came back.
  const FoodProduct* bread = findProductByName("daily bread");
  ASSERT_EQ(bread, &row(413));
  EXPECT_STREQ(bread->kcal, "249.0");

  // Each assignment overwrites the earlier one, so the map ends up with the last row of each name.
  // That extends the check from "daily bread" to the whole table.
  std::map<std::string, const FoodProduct*> lastRow;
  for (const FoodProduct& p : kFoodProducts) lastRow[p.name] = &p;
  for (const auto& [name, last] : lastRow) EXPECT_EQ(findProductByName(name), last) << name;
}

// Each absent text is a near miss of a real name: a space added, dropped or halved, a capital, a
// missing last letter, an added backslash. A lookup that trimmed, ignored case or matched prefixes
// would find one of them.
TEST(FoodTables, FindProductByNameComparesWholeNamesByteForByte) {
  const char* absent[] = {
      "",
      "unknown product",
      "daily bread ",
      "Daily bread",
      "daily brea",
      "meat-balls in tomato sauce",
      "cumined sticks",
      "tripe al\\`a Warsaw",
  };
  for (const char* name : absent) EXPECT_EQ(findProductByName(name), nullptr) << '"' << name << '"';
  EXPECT_EQ(findProductByName("meat-balls  in tomato sauce"), &row(964));
}

// ------------------------------------------------------ sampled comparisons

TEST(SampledMatch, MainCategorySitesSingleOutTheChosenRow) {
  // Sampling compares a few characters only, so two different main categories could pass as equal.
  // This tries each category against the whole table at both sites; a new category that collides
  // with an existing one at the sampled positions makes the list longer than one entry.
  for (MatchSite site : {MatchSite::MainCategoryComposer, MatchSite::MainCategoryProductDialog}) {
    for (const FoodCategory& chosen : kFoodCategories) {
      std::vector<std::string> matching;
      for (const FoodCategory& category : kFoodCategories) {
        if (sampledMatch(category.mainCategory, chosen.mainCategory, site))
          matching.emplace_back(category.mainCategory);
      }
      EXPECT_EQ(matching, std::vector<std::string>{chosen.mainCategory}) << static_cast<int>(site);
    }
  }
}

// The key is the chosen text and its length n fixes the positions to compare; the candidate is the
// table text tested against it.
struct SampledCase {
  const char* candidate;
  const char* key;
  MatchSite site;
  bool matches;
};

// Key "abcdefgh" has n = 8; each candidate differs from it in one position.
TEST(SampledMatch, ComparesOnlyTheSitesPositions) {
  // The differing letter is a capital X, so each row isolates one position. With an empty key n is
  // 0, which leaves no valid position for n-1 or n-4, and the expected answer is no match.
  const SampledCase cases[] = {
      {"abcdefgh", "abcdefgh", MatchSite::MainCategoryComposer, true},
      {"abcdXfgh", "abcdefgh", MatchSite::MainCategoryComposer, false},      // n-4 = 4 compared
      {"abcdXfgh", "abcdefgh", MatchSite::MainCategoryProductDialog, true},  // ... but not at site 2
      {"abcXefgh", "abcdefgh", MatchSite::MainCategoryComposer, true},       // 3 compared by neither
      {"abcXefgh", "abcdefgh", MatchSite::MainCategoryProductDialog, true},
      {"abcdefgX", "abcdefgh", MatchSite::MainCategoryProductDialog, false},  // n-1
      {"abcdefghi", "abcdefgh", MatchSite::MainCategoryComposer, false},      // n: the key's NUL
      {"abcdefghi", "abcdefgh", MatchSite::MainCategoryProductDialog, false},
      {"Xbcdefgh", "abcdefgh", MatchSite::MainCategoryProductDialog, false},  // 0
      {"aXcdefgh", "abcdefgh", MatchSite::MainCategoryComposer, false},       // 1
      {"abXdefgh", "abcdefgh", MatchSite::MainCategoryComposer, false},       // 2
      {"abcdefgh", "", MatchSite::MainCategoryComposer, false},
      {"abcdefgh", "", MatchSite::MainCategoryProductDialog, false},
  };
  for (const SampledCase& c : cases) {
    EXPECT_EQ(sampledMatch(c.candidate, c.key, c.site), c.matches)
        << c.candidate << " / " << c.key << " at site " << static_cast<int>(c.site);
  }
}

// The two main categories are compared in addition to the subcategories; candidateMain belongs to
// the product and keyMain to the choice.
struct SubcategoryCase {
  const char* candidate;
  const char* key;
  const char* candidateMain;
  const char* keyMain;
  bool matches;
};

// The call passes both subcategories before the site and both main categories after it, which is
// not a plain walk through the struct's fields.
void expectSubcategoryCases(MatchSite site, const std::vector<SubcategoryCase>& cases) {
  for (const SubcategoryCase& c : cases) {
    EXPECT_EQ(sampledMatch(c.candidate, c.key, site, c.candidateMain, c.keyMain), c.matches)
        << c.candidate << " / " << c.key << ", " << c.candidateMain << " / " << c.keyMain;
  }
}

// The two letters let "vegetable" rows answer to the choice "vegetables". The length requirement
// keeps "chocolate", with 9 characters, apart from "chocolate bar", with 13, although one begins
// with the other.
TEST(SampledMatch, BuiltInSubcategoryNeedsTheLengthAndTwoLettersOfTheMainCategory) {
  // Key n = 8: positions 0, 1, 2, 7, 4, 2, 2; the main categories at 0 and 1.
  expectSubcategoryCases(MatchSite::BuiltInSubcategory,
                         {
                             {"abcdefgh", "abcdefgh", "vegetable", "vegetables", true},
                             {"abcXeXXh", "abcdefgh", "ve", "veXX", true},  // 3, 5, 6 not compared
                             {"abcdXfgh", "abcdefgh", "ve", "ve", false},   // n/2
                             {"abcdefgX", "abcdefgh", "ve", "ve", false},   // n-1
                             {"abcdefghi", "abcdefgh", "ve", "ve", false},  // longer than n
                             {"abcdefg", "abcdefgh", "ve", "ve", false},    // shorter than n
                             {"abcdefgh", "abcdefgh", "vX", "ve", false},   // main category at 1
                             {"abcdefgh", "abcdefgh", "v", "ve", false},
                             {"fresh", "", "vegetable", "vegetables", false},
                         });
}

// Two lengths are at work: the chosen subcategory's length n for the subcategories, and the length
// L of the product's own main category for the main categories. Swapping the main categories can
// therefore change the compared positions. No equal length is demanded here, as "abcd" against
// "abcdef" shows.
TEST(SampledMatch, UserSubcategoryComparesTheUserProductsMainCategoryByItsLength) {
  expectSubcategoryCases(MatchSite::UserSubcategory,
                         {
                             // Key n = 6: positions 0, 1, 2, 6, 3, 2.
                             {"abcdef", "abcdef", "sweets", "sweets", true},
                             {"abcdXX", "abcdef", "sweets", "sweets", true},    // 4, 5 not compared
                             {"abcd", "abcdef", "sweets", "sweets", true},      // NUL at 6 in both
                             {"abcXef", "abcdef", "sweets", "sweets", false},   // n/2
                             {"abcdefg", "abcdef", "sweets", "sweets", false},  // n
                             {"abc", "abcdef", "sweets", "sweets", false},
                             // The user product's main category, L = 6: positions 0, 1, 2, 6, 3, 2.
                             {"abcdef", "abcdef", "sweets", "sweeXX", true},
                             {"abcdef", "abcdef", "sweets", "sweXts", false},
                             {"abcdef", "abcdef", "sweets", "sweets&snacks", false},
                             // L = 13: positions 0, 1, 2, 13, 6, 4.
                             {"abcdef", "abcdef", "sweets&snacks", "sweXts&snacks", true},
                             {"abcdef", "abcdef", "sweets&snacks", "sweets", false},
                             {"fresh", "", "fruits", "fruits", false},
                         });
}

// All pairs of category-table subcategories, filed and chosen, through which
// a user product shows up under another subcategory than its own.
TEST(SampledMatch, UserProductsListUnderKindredSubcategories) {
  // Holds subcategory pairs without their main categories, which is enough because a crossing
  // between two different main categories already fails inside the loop. The relation is one-way
  // in places: for the key "chocolate bar", n = 13 and positions 0, 1, 2, 13, 6 and 4 agree with
  // "chocolate", whereas for the key "chocolate", n = 9 and position 9 holds a space on one side
  // and the NUL on the other.
  std::set<std::pair<std::string, std::string>> crossings;
  for (const FoodCategory& filedCategory : kFoodCategories) {
    for (const std::string& filed : subcategoriesOf(filedCategory.mainCategory)) {
      for (const FoodCategory& chosenCategory : kFoodCategories) {
        for (const std::string& chosen : subcategoriesOf(chosenCategory.mainCategory)) {
          const bool sameChoice =
              filed == chosen && std::strcmp(filedCategory.mainCategory, chosenCategory.mainCategory) == 0;
          const bool listed = sampledMatch(filed, chosen, MatchSite::UserSubcategory,
                                           filedCategory.mainCategory, chosenCategory.mainCategory);
          if (sameChoice) {
            EXPECT_TRUE(listed) << filed;
          } else if (listed) {
            EXPECT_STREQ(filedCategory.mainCategory, chosenCategory.mainCategory);
            crossings.emplace(filed, chosen);
          }
        }
      }
    }
  }
  const std::set<std::pair<std::string, std::string>> expected = {
      {"chocolate", "chocolate bar"},
      {"traditional/meat", "traditional/fish"},
      {"traditional/meat", "traditional/no meat"},
      {"traditional/fish", "traditional/meat"},
      {"traditional/fish", "traditional/no meat"},
  };
  EXPECT_EQ(crossings, expected);
}

// ------------------------------------------- what the composer's lists reach

TEST(BuiltInLists, EveryRowIsReachedThroughAtMostOneChoice) {
  // One element more than there are rows, so that the 1-based row numbers index it directly;
  // element 0 stays unused.
  std::vector<int> choicesPerRow(kProductCount + 1, 0);
  for (const auto& [mainCategory, subcategory] : composerChoices()) {
    for (int number : listedRows(mainCategory, subcategory)) ++choicesPerRow[number];
  }
  int once = 0;
  std::map<std::pair<std::string, std::string>, int> unreached;
  for (int number = 1; number <= kProductCount; ++number) {
    EXPECT_LE(choicesPerRow[number], 1) << number;
    if (choicesPerRow[number] == 1) ++once;
    // Grouped by the row's own texts, which shows why no choice reaches it. No category in the
    // combos begins with "pr", and canned fruit is filed under "w puszce" while the combo offers
    // "tin". The groups add up to 41 rows, and 1044 - 41 = 1003.
    if (choicesPerRow[number] == 0) ++unreached[{row(number).mainCategory, row(number).subcategory}];
  }
  EXPECT_EQ(once, 1003);
  const std::map<std::pair<std::string, std::string>, int> expected = {
      {{"preserves zbo\xbfowe", "breakfast"}, 15},
      {{"preserves zbo\xbfowe", "rice"}, 3},
      {{"preserves zbo\xbfowe", "other"}, 2},
      {{"vegetable", "preserves"}, 13},
      {{"fruits", "w puszce"}, 4},
      {{"soup", "inna"}, 1},
      {{"dishes", "tradycyjne  mi\xeasne"}, 1},
      {{"drinks", "gazowane"}, 1},
      {{"meat", "porky"}, 1},
  };
  EXPECT_EQ(unreached, expected);
}

// A choice in the spelling of the combos, with the number of rows it must list.
struct ListCase {
  const char* mainCategory;
  const char* subcategory;
  int rows;
  const char* rowsMainCategory;  // the main category text all listed rows carry
};

// The counts equal those in kRowCounts for the same subcategory, so these choices list their rows
// completely. The check on the main category then rules out that a row from elsewhere makes up the
// number.
TEST(BuiltInLists, ChoicesListTheRowsOfTheirCategory) {
  const ListCase cases[] = {
      {"vegetables", "fresh", 49, "vegetable"},
      {"sweets", "chocolate", 32, "sweets&snacks"},
      {"sweets", "chocolate bar", 19, "sweets&snacks"},
      {"grain preserves", "breakfast", 11, "grain preserves"},
      {"fruits", "frozen", 3, "fruits"},
      {"dishes", "traditional/meat", 56, "dishes"},
  };
  for (const ListCase& c : cases) {
    const std::vector<int> rows = listedRows(c.mainCategory, c.subcategory);
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.mainCategory << " / " << c.subcategory;
    for (int number : rows) EXPECT_STREQ(row(number).mainCategory, c.rowsMainCategory) << number;
  }
}

// The counterpart of the unreached rows: choices that are offered but bring up an empty list.
// Adding a product to one of these subcategories, or renaming a subcategory on one side only,
// changes this set.
TEST(BuiltInLists, ExactlyTheseChoicesListNothing) {
  std::set<std::pair<std::string, std::string>> empty;
  for (const auto& choice : composerChoices()) {
    if (listedRows(choice.first, choice.second).empty()) empty.insert(choice);
  }
  const std::set<std::pair<std::string, std::string>> expected = {
      {"fruits", "tin"},           {"fruits", "other"},          {"vegetables", "tin"},
      {"vegetables", "other"},     {"grain preserves", "other"}, {"drinks", "other"},
      {"fats", "other"},           {"spices", "other"},          {"spices", "herbs"},
      {"milk preserves", "other"}, {"noodles", "other"},         {"bread", "other"},
      {"mushrooms", "other"},      {"alcohol", "other"},         {"tinned food", "other"},
  };
  EXPECT_EQ(empty, expected);
}

// Both halves of a choice have to be present. "fresh" alone would fit rows of several categories,
// yet with an empty main category none of them may be listed.
TEST(BuiltInLists, AnEmptyChoiceMatchesNothing) {
  EXPECT_TRUE(subcategoriesOf("").empty());
  EXPECT_TRUE(subcategoriesOf("", MatchSite::MainCategoryProductDialog).empty());
  for (const FoodCategory& category : kFoodCategories)
    EXPECT_TRUE(listedRows(category.mainCategory, "").empty());
  EXPECT_TRUE(listedRows("", "fresh").empty());
}

}  // namespace
}  // namespace qiv

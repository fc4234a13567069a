/*
 * Holds the built-in category and product tables and the lookups over them. Products are found by
 * their full name, while categories are matched by sampledMatch, which compares characters at a
 * few positions chosen by the calling site. subcategoriesOf runs that match over the main
 * categories and collects the subcategory names of those that agree.
 */
#include "food/food_tables.h"

#include <cstring>
#include <initializer_list>

#include "base/text_chars.h"

namespace qiv {

// Unused slots hold "0" or an empty text and may stand between or after real names, so a reader
// must look at all twelve. A real subcategory name needs at least two characters, or
// subcategoriesOf takes it for a filler.
const FoodCategory kFoodCategories[kCategoryCount] = {
    {"poultry", {"goose", "turkey", "chicken", "duck", "giblets", "hen", "other", "0", "0", "0", "0", "0"}},
    {"fruits", {"frozen", "fresh", "dried", "preserves", "tin", "other", "0", "0", "0", "0", "0", "0"}},
    {"vegetables", {"fresh", "frozen", "tin", "dried", "other", "0", "0", "0", "0", "0", "0", "0"}},
    {"grain preserves", {"flour", "groats", "rice", "breakfast", "other", "0", "0", "0", "", "0", "0", "0"}},
    {"dairy products",
     {"cheese", "cottage cheese", "processed cheese", "eggs", "other", "0", "0", "0", "0", "0", "0", "0"}},
    {"drinks",
     {"juice", "carbonated", "non-carbonated", "compote", "syrup", "other", "0", "0", "0", "0", "0", "0"}},
    {"fats", {"plant fats", "animal fats", "other", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"sweets",
     {"chocolate", "ice cream", "small cakes", "candy", "chocolate bar", "cake", "crisps", "dessert", "other",
      "gummi", "0", "0"}},
    {"fish",
     {"fresh", "smoked", "fish preserves", "seafood", "frozen", "other", "0", "0", "0", "0", "0", "0"}},
    {"spices", {"sauce", "dry spices", "wet spices", "other", "herbs", "0", "0", "0", "0", "0", "0", "0"}},
    {"milk preserves", {"drinks", "milk", "cream", "other", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"meat",
     {"mutton", "veal", "pork", "beef", "preserves", "other", "horsemeat", "game", "0", "0", "0", "0"}},
    {"sausages", {"pork/beef", "offal", "turkey", "chicken", "other", "0", "0", "0", "0", "0", "0", "0"}},
    {"noodles", {"pasta", "other", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"bread", {"rye", "mixed", "wheat", "other", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"soup", {"frozen", "traditional", "other", "pouder", "instant", "0", "0", "0", "0", "0", "0", "0"}},
    {"mushrooms", {"fresh", "dried", "other", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"pulse and nutts", {"nutts", "pulse", "other", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"alcohol", {"beer", "wine", "other", "vodka", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"other", {"sugar", "honey", "no category", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"dishes",
     {"traditional/meat", "other", "salad", "traditional/no meat", "traditional/fish", "0", "0", "0", "0",
      "0", "0", "0"}},
    {"tinned food", {"poultry", "pork/beef", "offal", "fish", "other", "0", "0", "0", "0", "0", "0", "0"}},
};

// One row per line, in table order; a short file would leave zero rows at the
// end, which the unit tests catch.
const FoodProduct kFoodProducts[kProductCount] = {
#include "food_products.inc"
};

namespace {

// Positions may fall outside a string, for example n - 4 is -1 for a three-letter key, so
// characters are read through charAt rather than by index.
bool sameAt(const std::string& a, const std::string& b, std::initializer_list<int> positions) {
  for (int p : positions) {
    if (charAt(a, p) != charAt(b, p)) return false;
  }
  return true;
}

}  // namespace

// Positions are worked out from the key's length, so swapping candidate and key can change the
// answer. For "fish" the composer site looks at 0, 1, 2, 3, 4, 2, 1 and 0: each letter, and
// position 4 just past the end, where a longer candidate still has a character.
bool sampledMatch(const std::string& candidate, const std::string& key, MatchSite site,
                  const std::string& candidateMain, const std::string& keyMain) {
  const int n = static_cast<int>(key.size());
  switch (site) {
    case MatchSite::MainCategoryComposer:
      return sameAt(candidate, key, {0, 1, 2, n - 1, n, n - 2, n - 3, n - 4});
    case MatchSite::MainCategoryProductDialog:
      return sameAt(candidate, key, {0, 1, 2, n - 1, n, n - 2, n - 3});
    case MatchSite::BuiltInSubcategory:
      // Position n is not sampled here; the length test covers it. Two letters of the main
      // category are enough because no two rows of kFoodCategories start with the same pair, which
      // a new category has to respect.
      return sameAt(candidate, key, {0, 1, 2, n - 1, n / 2, n / 3, n / 4}) &&
             static_cast<int>(candidate.size()) == n && sameAt(candidateMain, keyMain, {0, 1});
    case MatchSite::UserSubcategory: {
      // Here the length comes from the candidate's main category, not from the key's.
      const int mainLength = static_cast<int>(candidateMain.size());
      return sameAt(candidate, key, {0, 1, 2, n, n / 2, n / 3}) &&
             sameAt(candidateMain, keyMain, {0, 1, 2, mainLength, mainLength / 2, mainLength / 3});
    }
  }
  return false;
}

// The scan does not stop at a hit, so the last of several rows with the same name wins. The result
// points into the static table and is null when no name is equal.
const FoodProduct* findProductByName(const std::string& name) {
  const FoodProduct* found = nullptr;
  for (int i = 0; i < kProductCount; ++i) {
    if (name == kFoodProducts[i].name) found = &kFoodProducts[i];
  }
  return found;
}

// Passes no main category texts to sampledMatch, so site should be one of the two MainCategory
// values. Every matching row adds its names, and no match gives an empty list.
std::vector<std::string> subcategoriesOf(const std::string& mainCategory, MatchSite site) {
  std::vector<std::string> subcategories;
  for (int i = 0; i < kCategoryCount; ++i) {
    const FoodCategory& category = kFoodCategories[i];
    if (!sampledMatch(category.mainCategory, mainCategory, site)) continue;
    for (const char* slot : category.subcategories) {
      // For "poultry" this keeps the seven names from "goose" to "other" and drops the five
      // fillers.
      if (std::strlen(slot) > 1) subcategories.emplace_back(slot);
    }
  }
  return subcategories;
}

}  // namespace qiv

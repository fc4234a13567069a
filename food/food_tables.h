// The built-in food database: the category table, the product table and the
// two comparisons the composer, the product dialog and the search read them by.
// Both tables are constant; every text is a Windows-1250 byte text.
#pragma once

#include <string>
#include <vector>

namespace qiv {

// A main category and its 12 subcategory slots. A slot of at most one
// character is empty; the table fills unused slots with "0".
struct FoodCategory {
  const char* mainCategory;
  const char* subcategories[12];
};

// One product. `mass` is "100" in every row, so the values are per 100 g:
// energy in kcal, the nutrients in grams, as decimal texts read with atof.
struct FoodProduct {
  const char* mainCategory;
  const char* subcategory;
  const char* name;
  const char* mass;
  const char* kcal;
  const char* protein;
  const char* fat;
  const char* carbohydrate;
};

constexpr int kCategoryCount = 22;
constexpr int kProductCount = 1044;

extern const FoodCategory kFoodCategories[kCategoryCount];
extern const FoodProduct kFoodProducts[kProductCount];

// Where a comparison is made; each place compares other character positions.
enum class MatchSite {
  MainCategoryComposer = 1,       // category row's mainCategory vs chosen main category
  MainCategoryProductDialog = 2,  // the same, in the user product dialog
  BuiltInSubcategory = 3,         // built-in product's subcategory vs chosen subcategory
  UserSubcategory = 4,            // user product's subcategory vs chosen subcategory
};

// Compares `candidate` (the table text) with `key` (the chosen text) at the
// few character positions of `site` only; a position outside a text reads as
// NUL. The two subcategory sites also compare main categories: pass the
// product's mainCategory as `candidateMain` and the chosen main category as
// `keyMain` (the main category sites ignore them).
//   site 1: positions 0, 1, 2, n-1, n, n-2, n-3, n-4 (n = key length)
//   site 2: positions 0, 1, 2, n-1, n, n-2, n-3
//   site 3: positions 0, 1, 2, n-1, n/2, n/3, n/4; the candidate is exactly n
//           long and the main categories agree at positions 0 and 1
//   site 4: positions 0, 1, 2, n, n/2, n/3; the main categories agree at
//           0, 1, 2, L, L/2, L/3 where L is the length of candidateMain
bool sampledMatch(const std::string& candidate, const std::string& key, MatchSite site,
                  const std::string& candidateMain = {}, const std::string& keyMain = {});

// The built-in row whose name equals `name` byte for byte; of two such rows
// the later one. nullptr when no row has the name.
const FoodProduct* findProductByName(const std::string& name);

// The non-empty subcategory slots of every category row whose mainCategory
// matches `mainCategory` at `site` (1 for the composer, 2 for the product
// dialog), in table and slot order.
std::vector<std::string> subcategoriesOf(const std::string& mainCategory,
                                         MatchSite site = MatchSite::MainCategoryComposer);

}  // namespace qiv

/*
 * Looks a piece of text up in the constant built-in table and then in the loaded user products,
 * and lists where each hit is filed. On Find the text goes from the edit field to findProducts,
 * which returns finished lines, and the command handler adds them to the list. Nothing is kept
 * between two searches, and the user store is only read, so a search sees whatever was last loaded
 * into it.
 */
#include "food/product_search_dialog.h"

#include <string_view>

#include "food/food_tables.h"

namespace qiv {

namespace {

constexpr int kQueryChars = 148;
constexpr const char* kArrow = " --> ";
constexpr const char* kUserProductMark = "[B] ";

// Whether "subcategory name" holds the query; `searched` is reused so the
// scan allocates nothing once it has grown.
bool holds(std::string& searched, std::string_view subcategory, std::string_view name, const std::string& query) {
  // The space lets a query run across both texts: "Rolls" and "Rye" are searched as "Rolls Rye",
  // so "s R" is found.
  searched.assign(subcategory);
  searched += ' ';
  searched += name;
  return searched.find(query) != std::string::npos;
}

std::string resultLine(const char* mark, const std::string& main, const std::string& subcategory,
                       const std::string& name) {
  return mark + main + kArrow + subcategory + kArrow + name;
}

}  // namespace

std::vector<std::string> findProducts(const std::string& query, const UserProductStore& store) {
  std::vector<std::string> lines;
  if (query.empty()) return lines;
  std::string searched;
  for (const FoodProduct& p : kFoodProducts)
    if (holds(searched, p.subcategory, p.name, query)) lines.push_back(resultLine("", p.mainCategory, p.subcategory, p.name));
  for (const UserProduct& p : store.slots)
    if (p.used() && holds(searched, p.subcategory, p.name, query))
      lines.push_back(resultLine(kUserProductMark, p.mainCategory, p.subcategory, p.name));
  return lines;
}

void ProductSearchDialog::init(Controls& controls) { controls.focus(IDC_SEARCH_QUERY); }

void ProductSearchDialog::command(Controls& controls, int id, int) {
  if (closedByCancel(ports_.host, *this, id)) return;
  switch (id) {
    case IDC_SEARCH_FIND: {
      const std::vector<std::string> lines = findProducts(controls.text(IDC_SEARCH_QUERY, kQueryChars), store_);
      // Lines are added to what the list already holds; only reset empties it.
      for (const std::string& line : lines) controls.addItem(IDC_SEARCH_RESULTS, line);
      if (lines.empty()) controls.addItem(IDC_SEARCH_RESULTS, kNotFoundLine);
      controls.focus(IDC_SEARCH_FIND);
      break;
    }
    case IDC_SEARCH_RESET:
      controls.setText(IDC_SEARCH_QUERY, "");
      controls.clearItems(IDC_SEARCH_RESULTS);
      controls.focus(IDC_SEARCH_FIND);
      break;
    default:
      break;
  }
}

}  // namespace qiv

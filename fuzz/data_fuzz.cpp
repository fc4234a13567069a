// data.txt, the users' own products: loaded when the window is created, listed
// by the composer under their categories, chosen and added to the meal, found
// by the search, and then a product is filed and one removed through the two
// product dialogs, each of which must keep every other product; the export.
#include <algorithm>

#include "food/user_products.h"
#include "support/fuzz_app.h"
#include "ui/resource_ids.h"

using namespace qiv;

namespace {

constexpr std::size_t kProductsTried = 3;

// The names of the store's products, sorted.
std::vector<std::string> productNames(const UserProductStore& store) {
  std::vector<std::string> names;
  for (const UserProduct& product : store.slots)
    if (product.used()) names.push_back(product.name);
  std::sort(names.begin(), names.end());
  return names;
}

bool contains(const std::vector<std::string>& all, const std::vector<std::string>& some) {
  return std::includes(all.begin(), all.end(), some.begin(), some.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApp f({{"data.txt", fuzzBytes(data, size)}});
  f.logInWith({{"bilans.ASC", kTodaysBalance}});
  const UserProductStore& store = f.app.userProducts;

  f.show(IDM_NUTRITIONS);
  std::size_t tried = 0;
  for (const UserProduct& product : store.slots) {
    if (!product.used() || tried++ == kProductsTried) continue;
    f.addPortion(product.mainCategory, product.subcategory, productNameText(product.name), "150");
  }
  f.paint();
  f.controls.select(IDC_YOUR_LIST, 0);
  f.press(IDC_REMOVE_FROM_LIST);
  f.paint();

  f.press(IDC_FIND);
  MemoryControls search;
  if (DialogHandler* dialog = f.openDialog(IDD_PRODUCT_SEARCH, search)) {
    const std::vector<std::string> names = productNames(store);
    search.setText(IDC_SEARCH_QUERY, names.empty() ? "bread" : names.front().substr(0, 4));
    f.press(*dialog, search, IDC_SEARCH_FIND);
  }

  const std::vector<std::string> before = productNames(store);
  f.menu(IDM_ADD_PRODUCT);
  MemoryControls add;
  if (DialogHandler* dialog = f.openDialog(IDD_ADD_PRODUCT, add)) {
    add.select(IDC_PRODUCT_MAIN_CATEGORY, 0);
    dialog->command(add, IDC_PRODUCT_MAIN_CATEGORY, 1);
    add.select(IDC_PRODUCT_SUBCATEGORY, 0);
    add.setText(IDC_PRODUCT_NAME, "fuzzed bread");
    for (int edit : {IDC_PRODUCT_KCAL, IDC_PRODUCT_PROTEIN, IDC_PRODUCT_FAT, IDC_PRODUCT_CARB}) add.setText(edit, "10");
    f.press(*dialog, add, IDC_OK);
    fuzzCheck(contains(productNames(store), before), "filing a product keeps every other one");
  }

  const std::vector<std::string> kept = productNames(store);
  f.menu(IDM_REMOVE_PRODUCT);
  MemoryControls remove;
  if (DialogHandler* dialog = f.openDialog(IDD_REMOVE_PRODUCT, remove)) {
    if (remove.itemCount(IDC_PRODUCT_LIST) > 0) {
      remove.select(IDC_PRODUCT_LIST, 0);
      const std::string removed = remove.itemText(IDC_PRODUCT_LIST, 0);
      f.prompts.answers.push_back(PromptAnswer::Yes);
      f.press(*dialog, remove, IDC_OK);
      std::vector<std::string> others;
      std::copy_if(kept.begin(), kept.end(), std::back_inserter(others),
                   [&](const std::string& name) { return name != removed; });
      fuzzCheck(contains(productNames(store), others), "removing a product keeps every other one");
    }
  }
  f.show(IDM_NUTRITIONS);
  f.exportData();
  return 0;
}

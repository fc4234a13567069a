// The meal composer's costs: the product search over the built-in table and
// a full store of user products (against a plain memmem scan of the same
// texts), loading data.txt, one Add with its file writes, and refilling the
// product list for a subcategory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text_file.h"
#include "food/food_tables.h"
#include "food/product_search_dialog.h"
#include "food/user_products.h"
#include "platform/control_codes.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// A data.txt of 3000 products spread over every category and subcategory.
std::string fullDataTxt() {
  std::string bytes;
  for (int i = 0; i < static_cast<int>(kUserProductSlots); ++i) {
    const FoodCategory& category = kFoodCategories[i % kCategoryCount];
    const std::vector<std::string> subs = subcategoriesOf(category.mainCategory);
    bytes += std::string(category.mainCategory) + ";" + subs[(i / kCategoryCount) % subs.size()] +
             ";own product number " + std::to_string(i) + ";100;123.5;4.5;6.7;12.3;\r\n";
  }
  return bytes;
}

UserProductStore fullStore() {
  UserProductStore store;
  loadUserProductsFrom(fullDataTxt(), store);
  return store;
}

// What the search looks through: "subcategory name" of every product.
std::vector<std::string> searchedTexts(const UserProductStore& store) {
  std::vector<std::string> texts;
  for (const FoodProduct& p : kFoodProducts) texts.push_back(std::string(p.subcategory) + " " + p.name);
  for (const UserProduct& p : store.slots)
    if (p.used()) texts.push_back(p.subcategory + " " + p.name);
  return texts;
}

const char* const kQueries[] = {"plums", "frozen frozen", "Plums", "number 2999"};

void BM_FindProducts(benchmark::State& state) {
  const std::string query = kQueries[state.range(0)];
  const UserProductStore store = fullStore();
  for (auto _ : state) benchmark::DoNotOptimize(findProducts(query, store));
  state.SetLabel(query);
}
BENCHMARK(BM_FindProducts)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_MemmemScan(benchmark::State& state) {
  const std::string query = kQueries[state.range(0)];
  const std::vector<std::string> texts = searchedTexts(fullStore());
  for (auto _ : state) {
    int found = 0;
    for (const std::string& text : texts)
      if (memmem(text.data(), text.size(), query.data(), query.size())) ++found;
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(query);
}
BENCHMARK(BM_MemmemScan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_LoadUserProducts(benchmark::State& state) {
  TestApp t;
  writeFileAtomic(t.path(kUserProductsFile), fullDataTxt());
  UserProductStore store;
  for (auto _ : state) {
    loadUserProducts(t.app.session, store);
    benchmark::DoNotOptimize(store.slots.data());
  }
}
BENCHMARK(BM_LoadUserProducts)->Unit(benchmark::kMicrosecond);

// Ann on screen 7 with a full store of user products.
struct ComposerBench {
  ComposerBench() {
    writeFileAtomic(t.path(kUserProductsFile), fullDataTxt());
    loadUserProducts(t.app.session, t.app.userProducts);
    t.app.session.userName = "ann";
    makeDirectory(t.dir + "ann");
    t.app.menuCommand(IDM_NUTRITIONS);
    t.paint();
  }
  void choose(int id, const std::string& text) {
    t.controls.selectText(id, text);
    t.app.controlNotification(id, kSelectionChange);
  }
  TestApp t;
};

void BM_ComposerAdd(benchmark::State& state) {
  ComposerBench b;
  b.choose(IDC_MAIN_CATEGORY, "fruits");
  b.choose(IDC_SUBCATEGORY, "frozen");
  b.choose(IDC_PRODUCTS, "frozen plums");
  b.t.controls.setText(IDC_PORTION_WEIGHT, "150");
  b.t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
  for (auto _ : state) b.t.app.controlNotification(IDC_ADD_TO_LIST, kButtonClicked);
}
BENCHMARK(BM_ComposerAdd)->Unit(benchmark::kMicrosecond);

void BM_ChooseSubcategory(benchmark::State& state) {
  ComposerBench b;
  b.choose(IDC_MAIN_CATEGORY, "fruits");
  for (auto _ : state) b.choose(IDC_SUBCATEGORY, "fresh");
  state.counters["items"] = b.t.controls.itemCount(IDC_PRODUCTS);
}
BENCHMARK(BM_ChooseSubcategory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiv

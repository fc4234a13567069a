// The meal composer's costs: the product search over the built-in table and
// a full store of user products (against a plain memmem scan of the same
// texts), loading data.txt, one Add with its commit (against the same Add with
// its four files rewritten one by one), and refilling the product list for a
// subcategory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/history_file.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/today.h"
#include "food/composer.h"
#include "food/composer_panel.h"
#include "food/food_tables.h"
#include "food/product_search_dialog.h"
#include "food/user_products.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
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
  putFile(t.path(kUserProductsFile), fullDataTxt());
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
    putFile(t.path(kUserProductsFile), fullDataTxt());
    loadUserProducts(t.app.session, t.app.userProducts);
    t.app.session.userName = "ann";
    putDirectory(t.dir + "ann");
    t.app.menuCommand(IDM_NUTRITIONS);
    t.paint();
  }
  void choose(int id, const std::string& text) {
    t.controls.selectText(id, text);
    t.app.controlNotification(id, kSelectionChange);
  }
  TestApp t;
};

// Frozen plums, 150 g, chosen on screen 7, the day's four files there.
struct PlumsBench : ComposerBench {
  PlumsBench() {
    choose(IDC_MAIN_CATEGORY, "fruits");
    choose(IDC_SUBCATEGORY, "frozen");
    choose(IDC_PRODUCTS, "frozen plums");
    t.controls.setText(IDC_PORTION_WEIGHT, "150");
    t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
    std::string history;
    for (int day = 1; day <= 20; ++day) history += std::to_string(day) + ".1.2009;1567.5;50.75;40.3;215.45;\r\n";
    putFile(userFilePath(t.app.session, "wykoda.txt"), history);
    putFile(userFilePath(t.app.session, "bilans.ASC"), "5.2.2009\r\n1500.\r\n50.\r\n40.\r\n200.");
    putFile(userFilePath(t.app.session, "z1.ASC"), "2.");
    putFile(userFilePath(t.app.session, "z2.ASC"), "1.5");
  }
};

// One Add: the day check, the portion into bilans.ASC and today's record of
// wykoda.txt, the exchanges into z1.ASC and z2.ASC, all four as one commit,
// then the list and its totals.
// The argument: the days the eaten lifetime history holds, one record each,
// written in the same commit (0: a user's first day, the history is new).
void BM_ComposerAdd(benchmark::State& state) {
  PlumsBench b;
  std::string lifetime;
  const long today = dayNumber({5, 2, 2009});
  for (long day = today - state.range(0); day < today; ++day)
    lifetime += makeToday(dateOfDay(day)) + ";1567.5;50.75;40.3;215.45;\r\n";
  if (state.range(0) > 0) putFile(userFilePath(b.t.app.session, "wykoda_all.txt"), lifetime);
  for (auto _ : state) b.t.app.controlNotification(IDC_ADD_TO_LIST, kButtonClicked);
}
BENCHMARK(BM_ComposerAdd)->Arg(0)->Arg(365)->Arg(3650)->Unit(benchmark::kMicrosecond);

// The Add as it was before its files made one commit, kept here only to
// compare with: the same reads and numbers, but bilans.ASC, wykoda.txt,
// z1.ASC and z2.ASC each rewritten whole on its own, one after another.
namespace separate {

// What the copy's files say is timed, not trusted.
void untrusted(const Status& status) { ignoreFailure(status, "a copy to time, not to trust"); }

std::vector<std::string> lines(const std::string& path, std::size_t count, std::size_t chars) {
  std::vector<std::string> read;
  untrusted(createIfMissing(path));
  untrusted(tryReadLines(path, count, chars, read));
  read.resize(count);
  return read;
}
float exchange(const SessionState& s, const char* file) { return single(atof(lines(userFilePath(s, file), 1, 4096)[0])); }
std::vector<std::string> balance(const SessionState& s) { return lines(userFilePath(s, "bilans.ASC"), 5, 99); }
std::vector<std::string> texts(const std::vector<float>& values, int digits) {
  std::vector<std::string> out;
  for (float v : values) out.push_back(formatNumber(v, digits));
  return out;
}

void add(Controls& controls, const SessionState& s, ComposerTotals& totals) {
  ComposerPanel panel(controls, totals);
  Nutrients portion{};
  const int statics[] = {IDC_PORTION_KCAL, IDC_PORTION_PROTEIN, IDC_PORTION_FAT, IDC_PORTION_CARB};
  for (int i = 0; i < 4; ++i) portion[i] = single(atof(controls.text(statics[i], 29)));
  const std::string weightText = portionWeightText(controls.text(IDC_PORTION_WEIGHT, 29));
  const double weight = atof(weightText);
  ListTotals moved = panel.listTotals();
  moved.weight = single(moved.weight + weight);
  for (int i = 0; i < 4; ++i) moved.values[i] = single(moved.values[i] + static_cast<double>(portion[i]));

  // The day check, then the check of the change: each file read on its own.
  untrusted(createIfMissing(userFilePath(s, "z1.ASC")));
  untrusted(createIfMissing(userFilePath(s, "z2.ASC")));
  benchmark::DoNotOptimize(balance(s));
  benchmark::DoNotOptimize(balance(s));
  benchmark::DoNotOptimize(exchange(s, "z1.ASC") + exchange(s, "z2.ASC"));
  // The totals with today's history record, then each exchange file.
  const std::vector<std::string> day = balance(s);
  std::vector<float> sums;
  for (int i = 0; i < 4; ++i) sums.push_back(single(atof(day[i + 1]) + portion[i]));
  std::vector<std::string> bilans = texts(sums, 6);
  bilans.insert(bilans.begin(), s.today);
  untrusted(writeFileAtomic(userFilePath(s, "bilans.ASC"), joinLines(bilans)));
  untrusted(updateHistoryFile(userFilePath(s, "wykoda.txt"), s.today, historyRecord(s.today, texts(sums, 6))));
  const float carb = carbExchange(moved.values[3]), proteinFat = proteinFatExchange(moved.values[1], moved.values[2]);
  untrusted(writeFileAtomic(userFilePath(s, "z1.ASC"),
                            formatNumber(exchange(s, "z1.ASC") + (carb - totals.carbExchanges), 8)));
  untrusted(writeFileAtomic(userFilePath(s, "z2.ASC"),
                            formatNumber(exchange(s, "z2.ASC") + (proteinFat - totals.proteinFatExchanges), 8)));
  panel.addItem(listItemText("frozen plums", weightText));
  panel.showTotals(moved, 6);
}

}  // namespace separate

void BM_ComposerAddWithSeparateRewrites(benchmark::State& state) {
  PlumsBench b;
  for (auto _ : state) separate::add(b.t.controls, b.t.app.session, b.t.app.composer);
}
BENCHMARK(BM_ComposerAddWithSeparateRewrites)->Unit(benchmark::kMicrosecond);

void BM_ChooseSubcategory(benchmark::State& state) {
  ComposerBench b;
  b.choose(IDC_MAIN_CATEGORY, "fruits");
  for (auto _ : state) b.choose(IDC_SUBCATEGORY, "fresh");
  state.counters["items"] = b.t.controls.itemCount(IDC_PRODUCTS);
}
BENCHMARK(BM_ChooseSubcategory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiv

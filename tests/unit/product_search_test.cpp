// The product search, WHERE TO LOOK FOR: what a query finds and how the
// dialog's list and focus follow.
#include "food/product_search_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_codes.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

using Texts = std::vector<std::string>;

// Goes through the real loader, so a test can state the product rows as file bytes.
UserProductStore store(const std::string& bytes) {
  UserProductStore s;
  loadUserProductsFrom(bytes, s);
  return s;
}

bool has(const Texts& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(FindProducts, MatchesSubcategorySpaceNameByteForByte) {
  const UserProductStore none;
  EXPECT_TRUE(has(findProducts("plums", none), "fruits --> frozen --> frozen plums"));
  // The query spans the join of subcategory and name: "frozen", a space, then a name that starts
  // with "frozen". Each hit must therefore have the word on both sides of its last arrow.
  const Texts frozen = findProducts("frozen frozen", none);
  EXPECT_TRUE(has(frozen, "fruits --> frozen --> frozen plums"));
  for (const std::string& line : frozen) EXPECT_NE(line.find(" --> frozen --> frozen"), std::string::npos) << line;
  EXPECT_EQ(findProducts("Plums", none), Texts{});
  EXPECT_EQ(findProducts("zbo\xbf" "owe", none), Texts{});  // main categories are not searched
  EXPECT_EQ(findProducts("", none), Texts{});
  const Texts breakfast = findProducts("breakfast", none);
  // With position 0, rfind can match only at the start, so this counts the lines that begin with
  // this path.
  EXPECT_EQ(std::count_if(breakfast.begin(), breakfast.end(),
                          [](const std::string& l) { return l.rfind("preserves zbo\xbf" "owe --> breakfast --> ", 0) == 0; }),
            15);
}

TEST(FindProducts, MarksUserProductsAndSkipsUnusedSlots) {
  // The second row is the searched word alone, without the other fields. It must give no hit, so
  // exactly one line carries [B], and it comes last.
  const UserProductStore s = store("fruits;fresh;green plums;100;1;1;1;1;\r\nplums\r\n");
  const Texts lines = findProducts("plums", s);
  EXPECT_EQ(lines.back(), "[B] fruits --> fresh --> green plums");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("[B]", 0) == 0; }), 1);
}

struct SearchDialog : ::testing::Test {
  SearchDialog() {
    dc.makeSorted(IDC_SEARCH_RESULTS);
    dialog.init(dc);
  }
  void find(const std::string& query) {
    dc.setText(IDC_SEARCH_QUERY, query);
    dialog.command(dc, IDC_SEARCH_FIND, kButtonClicked);
  }
  TestApp t;
  MemoryControls dc;
  // Built from t's ports and product store, so it has to stay declared after t.
  ProductSearchDialog dialog{t.app.ports(), t.app.userProducts};
};

TEST_F(SearchDialog, TwoSearchesShareTheSortedListAndResetEmptiesIt) {
  EXPECT_EQ(dc.focused, IDC_SEARCH_QUERY);
  find("frozen plums");
  find("Plums");
  find("Plums");
  // Earlier results stay in the list. A dash sorts before "f", so the two misses stand above the
  // hit that was added first.
  EXPECT_EQ(dc.items(IDC_SEARCH_RESULTS), (Texts{"-------- not found --------", "-------- not found --------",
                                                "fruits --> frozen --> frozen plums"}));
  EXPECT_EQ(dc.focused, IDC_SEARCH_FIND);
  // The focus is already on the find button. Clearing it shows that the reset puts it there
  // itself.
  dc.focused = 0;
  dialog.command(dc, IDC_SEARCH_RESET, kButtonClicked);
  EXPECT_EQ(dc.itemCount(IDC_SEARCH_RESULTS), 0);
  EXPECT_EQ(dc.text(IDC_SEARCH_QUERY, 200), "");
  EXPECT_EQ(dc.focused, IDC_SEARCH_FIND);
}

TEST_F(SearchDialog, ReadsAtMost148CharactersOfTheQuery) {
  find(std::string(148, 'q') + "frozen plums");  // cut to q's only
  EXPECT_EQ(dc.items(IDC_SEARCH_RESULTS), Texts{"-------- not found --------"});
}

}  // namespace
}  // namespace qiv

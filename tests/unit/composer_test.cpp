// The meal composer, screen 7: the three choices, the weight, Add, Remove,
// Clear list and Find, as the window drives them, and the day's files they write.
#include "food/composer_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "food/product_search_dialog.h"
#include "food/user_products.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

// Drives the composer through simulated control notifications and checks the three places where a
// result appears: the window's texts, the prompts and the bytes of the day's files. The fixture
// logs a user in and paints once. Its helpers then chain: pick makes the choices, type sets the
// weight and triggers recalculation, press clicks a button, and add runs all three. Expected
// values are exact strings, since the formatting of a number is part of what is checked. The
// parameterized suites reuse the fixture for weights, product masses and out-of-range numbers,
// where a refusal must leave texts, list and files unchanged.
const std::vector<int> kPortionIds = {IDC_PORTION_KCAL, IDC_PORTION_PROTEIN, IDC_PORTION_FAT, IDC_PORTION_CARB};
// The order here fixes the order of the expected texts in the tests: weight, energy, proteins,
// fat, carbohydrates. A reordering would break the comparisons without any change in the composer.
const std::vector<int> kTotalIds = {IDC_TOTAL_WEIGHT, IDC_TOTAL_KCAL, IDC_TOTAL_PROTEIN, IDC_TOTAL_FAT,
                                    IDC_TOTAL_CARB};
const std::vector<int> kRatioIds = {IDC_RATIO_PROTEIN, IDC_RATIO_FAT, IDC_RATIO_CARB};
// Carbohydrate exchanges come first, then protein-fat, the same order in which dayFiles gives
// z1.ASC and z2.ASC.
const std::vector<int> kExchangeIds = {IDC_CARB_EXCHANGES, IDC_PROTEIN_FAT_EXCHANGES};
using Texts = std::vector<std::string>;

// Ann, logged in, on screen 7 after its first paint.
class Composer : public ::testing::Test {
 protected:
  // The order matters: the user name and the logged-in menu state come before the menu command
  // that opens the screen, and the user's folder exists before an Add writes files into it. The
  // paint comes last, because painting fills the main categories that choose selects from.
  Composer() {
    t.app.session.userName = "ann";
    t.app.applyMenuState(MenuState::MENU_LOGGED_IN);
    putDirectory(t.dir + "ann");
    t.app.menuCommand(IDM_NUTRITIONS);
    t.paint();
  }
  // data.txt as given, loaded as at the start.
  void userProducts(const std::string& bytes) {
    // The file is written and then loaded explicitly, so a test can replace the products in the
    // middle of a session. An empty text therefore takes the user's products away again.
    putFile(t.path("data.txt"), bytes);
    loadUserProducts(t.app.session, t.app.userProducts);
  }
  // A click on the item in the open list: the selection changes and a combo
  // box's list closes.
  void choose(int id, const std::string& text) {
    // Selecting in the fake control sends no notification by itself, so the composer hears of the
    // choice through the calls below. The assertion stops a misspelt or missing item here, before
    // a notification goes out for the wrong selection.
    ASSERT_TRUE(t.controls.selectText(id, text)) << text;
    t.app.controlNotification(id, kSelectionChange);
    // The product list gets no close-up notification. For the two category boxes it is the
    // close-up that moves the focus on, which the test of the arrow keys checks separately.
    if (id != IDC_PRODUCTS) t.app.controlNotification(id, kComboCloseUp);
  }
  // The order is required: choosing a main category fills the subcategories and empties the
  // products, and choosing a subcategory fills the products.
  void pick(const std::string& main, const std::string& sub, const std::string& product) {
    choose(IDC_MAIN_CATEGORY, main);
    choose(IDC_SUBCATEGORY, sub);
    choose(IDC_PRODUCTS, product);
  }
  // The text alone changes nothing in the portion values; the edit notification makes the composer
  // read the field and recalculate.
  void type(const std::string& weight) {
    t.controls.setText(IDC_PORTION_WEIGHT, weight);
    t.app.controlNotification(IDC_PORTION_WEIGHT, kEditUpdate);
  }
  void press(int id) { t.app.controlNotification(id, kButtonClicked); }
  void add(const std::string& main, const std::string& sub, const std::string& product, const std::string& weight) {
    pick(main, sub, product);
    type(weight);
    press(IDC_ADD_TO_LIST);
  }
  void addPlums(const std::string& weight = "150") { add("fruits", "frozen", "frozen plums", weight); }
  // The item must match the list's text exactly, including the weight as Add wrote it, for example
  // "frozen plums  150.0g".
  void removeItem(const std::string& item) {
    ASSERT_TRUE(t.controls.selectText(IDC_YOUR_LIST, item)) << item;
    press(IDC_REMOVE_FROM_LIST);
  }
  std::string text(int id) const { return t.controls.text(id, 1000); }
  Texts texts(const std::vector<int>& ids) const {
    Texts out;
    for (int id : ids) out.push_back(text(id));
    return out;
  }
  Texts list() const { return t.controls.items(IDC_YOUR_LIST); }
  // Reads through the session's own path function, so the test looks in the same user folder as
  // the composer. The limit of 100000 bytes is far above what these files hold here.
  std::string bytes(const std::string& file) const {
    return readFileStart(userFilePath(t.app.session, file), 100000);
  }
  // The order is the day's balance, the carbohydrate exchanges, the protein-fat exchanges and the
  // daily history record. Comparing all four at once shows a change that reached some of the files
  // and not the others.
  Texts dayFiles() const { return {bytes("bilans.ASC"), bytes("z1.ASC"), bytes("z2.ASC"), bytes("wykoda.txt")}; }

  TestApp t;
};

TEST_F(Composer, PaintDrawsItsLabelsAndFillsTheMainCategoriesOnce) {
  // This is the second paint, after the one in the fixture's constructor. The count of 22
  // categories further down would be larger if each paint added them again.
  const RecordingCanvas canvas = t.paint();
  struct Expected {
    int x, y;
    const char* text;
  };
  const Expected black[] = {{25, 75, "Choose main category:"}, {330, 75, "Choose product:"},
                            {25, 145, "Choose subcategory:"},  {125, 240, "[kcal]"},
                            {222, 240, "proteins[g]"},         {320, 240, "fat[g]"},
                            {400, 240, "carbohydrates[g]"},    {25, 320, "Your list:"},
                            {400, 340, "Total weight[g]:"},    {400, 370, "Calories[kcal]:"},
                            {400, 400, "proteins[g]:"},        {400, 430, "Fat[g]:"},
                            {400, 460, "Carbohydrates[g]:"},   {400, 490, "P:F:C"},
                            {600, 340, "Carb Exch:"},          {600, 400, "Protein-Fat Exch:"}};
  for (const Expected& e : black) {
    // A missing label gives a null pointer, so the assertion has to come before the fields of the
    // call are read.
    const DrawCall* call = canvas.findText(e.text);
    ASSERT_NE(call, nullptr) << e.text;
    EXPECT_EQ(Point({call->x, call->y}), Point({e.x, e.y})) << e.text;
    EXPECT_EQ(call->font, (FontSpec{14, 0, false})) << e.text;
    EXPECT_EQ(call->color, kBlack) << e.text;
  }
  const DrawCall* weight = canvas.findText("Food weight[g]:");
  ASSERT_NE(weight, nullptr);
  EXPECT_EQ(Point({weight->x, weight->y}), Point({25, 240}));
  EXPECT_EQ(weight->font, (FontSpec{15, kBold, false}));
  // The warning text is checked by its ink role and not by a fixed colour, so a change of the
  // palette does not break this test.
  EXPECT_EQ(weight->ink, Ink::Warning);
  const DrawCall* title = canvas.findText("build, count or check food");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font, (FontSpec{18, kBold, true}));

  std::vector<std::vector<Point>> lines;
  for (const DrawCall* line : canvas.lines()) lines.push_back(line->points);
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<Point>{{5, 55}, {695, 55}}), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<Point>{{25, 230}, {305, 230}}), lines.end());

  EXPECT_EQ(t.controls.itemCount(IDC_MAIN_CATEGORY), 22);
  const Texts categories = t.controls.items(IDC_MAIN_CATEGORY);
  // The first item tells whether the box sorts, because its items come back in the order shown and
  // not in the order they were added.
  EXPECT_EQ(categories.front(), "alcohol");  // the combo sorts them
  // The controls are named by raw number, so a renumbering in the resource ids needs the same
  // change here. The number 148 is left out of the run, and this test says nothing about it.
  for (int id : {124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,
                 143, 144, 145, 146, 147, 149, 183, 184})
    EXPECT_TRUE(t.controls.visible(id)) << id;
}

TEST_F(Composer, ChoosingFrozenPlumsShowsItsRowThenTheWeightRecalculates) {
  // Choosing shows the table's own texts, with "0.50" keeping its zero. A typed weight shows
  // calculated numbers instead: 45 * 150 / 100 gives "67.5" and 0.50 * 150 / 100 gives "0.75".
  pick("fruits", "frozen", "frozen plums");
  EXPECT_EQ(text(IDC_PORTION_WEIGHT), "100");
  EXPECT_EQ(texts(kPortionIds), (Texts{"45", "0.50", "0.20", "10.30"}));
  EXPECT_EQ(t.controls.focused, IDC_PRODUCTS);
  type("150");
  EXPECT_EQ(texts(kPortionIds), (Texts{"67.5", "0.75", "0.3", "15.45"}));
  type("150abc");  // as far as it reads as a number
  EXPECT_EQ(texts(kPortionIds), (Texts{"67.5", "0.75", "0.3", "15.45"}));
}

TEST_F(Composer, ChoicesListFromTheTablesAndTheUserProducts) {
  // The product goes into a category pair that the built-in tables also have, so the list must
  // show both sources together: 29 from the tables and 1 from data.txt.
  userProducts("fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n");
  choose(IDC_MAIN_CATEGORY, "vegetables");
  EXPECT_EQ(t.controls.items(IDC_SUBCATEGORY), (Texts{"dried", "fresh", "frozen", "other", "tin"}));
  EXPECT_EQ(t.controls.focused, IDC_SUBCATEGORY);
  choose(IDC_SUBCATEGORY, "fresh");
  EXPECT_EQ(t.controls.itemCount(IDC_PRODUCTS), 49);
  choose(IDC_MAIN_CATEGORY, "fruits");
  // A new main category empties the products until a subcategory is chosen, so no product of the
  // earlier category can be picked.
  EXPECT_EQ(t.controls.itemCount(IDC_PRODUCTS), 0);
  choose(IDC_SUBCATEGORY, "fresh");
  EXPECT_EQ(t.controls.itemCount(IDC_PRODUCTS), 29 + 1);
  EXPECT_TRUE(t.controls.selectText(IDC_PRODUCTS, "green apples"));
}

// The arrow keys and letters step through a closed combo box: each step
// fills the next choice, and the focus stays for the next step.
TEST_F(Composer, KeysSteppingThroughACategoryKeepTheFocusThereAndClosingItsListMovesOn) {
  // The focus is set by hand because choose would also send the close-up. Here the selection
  // changes arrive alone, as with keys on a closed box, and the focus must not move.
  t.controls.focus(IDC_MAIN_CATEGORY);
  for (const char* main : {"fats", "fish", "fruits"}) {
    ASSERT_TRUE(t.controls.selectText(IDC_MAIN_CATEGORY, main));
    t.app.controlNotification(IDC_MAIN_CATEGORY, kSelectionChange);
    EXPECT_EQ(t.controls.focused, IDC_MAIN_CATEGORY) << main;
  }
  EXPECT_EQ(t.controls.items(IDC_SUBCATEGORY), (Texts{"dried", "fresh", "frozen", "other", "preserves", "tin"}));
  t.app.controlNotification(IDC_MAIN_CATEGORY, kComboCloseUp);
  EXPECT_EQ(t.controls.focused, IDC_SUBCATEGORY);
  ASSERT_TRUE(t.controls.selectText(IDC_SUBCATEGORY, "frozen"));
  t.app.controlNotification(IDC_SUBCATEGORY, kSelectionChange);
  EXPECT_EQ(t.controls.focused, IDC_SUBCATEGORY);
  EXPECT_GT(t.controls.itemCount(IDC_PRODUCTS), 0);
  t.app.controlNotification(IDC_SUBCATEGORY, kComboCloseUp);
  EXPECT_EQ(t.controls.focused, IDC_PRODUCTS);
}

TEST_F(Composer, AddGivesTheFocusBackToTheProducts) {
  pick("fruits", "frozen", "frozen plums");
  // Both outcomes of Add run through the same loop. The focus is moved to the weight field first,
  // since otherwise it would already be on the products and the check would prove nothing.
  for (const char* weight : {"150", "0.5"}) {  // added, and refused with a message
    type(weight);
    t.controls.focus(IDC_PORTION_WEIGHT);
    press(IDC_ADD_TO_LIST);
    EXPECT_EQ(t.controls.focused, IDC_PRODUCTS) << weight;
  }
  EXPECT_EQ(t.prompts.shown.size(), 1u);
}

TEST_F(Composer, ACategoryChangeShowsPlaceholdersAndKeepsTheChosenProduct) {
  pick("fruits", "frozen", "frozen plums");
  // The placeholders replace the texts alone; the composer still holds frozen plums. Typing 150
  // brings the plums' values back, and Add lists them although the product list is now empty.
  choose(IDC_MAIN_CATEGORY, "meat");
  EXPECT_EQ(text(IDC_PORTION_WEIGHT), "   -");
  EXPECT_EQ(texts(kPortionIds), Texts(4, "   -"));
  EXPECT_EQ(t.controls.itemCount(IDC_PRODUCTS), 0);
  type("150");
  EXPECT_EQ(texts(kPortionIds), (Texts{"67.5", "0.75", "0.3", "15.45"}));
  press(IDC_ADD_TO_LIST);
  EXPECT_EQ(list(), Texts{"frozen plums  150.0g"});
}

TEST_F(Composer, FirstAddShowsTotalsRatioAndExchangesAndWritesTheDay) {
  // For 150 g the carbohydrate exchanges are 15.45 / 10 = 1.545, and the protein-fat exchanges are
  // (0.75 * 4 + 0.3 * 9) / 100 = 0.057. The screen shows the second as "<0.1" while the file keeps
  // 5.7e-002. The ratio divides by the proteins: 0.3 / 0.75 = 0.4 and 15.45 / 0.75 = 20.6.
  addPlums();
  EXPECT_EQ(list(), Texts{"frozen plums  150.0g"});
  EXPECT_EQ(texts(kTotalIds), (Texts{"150.", "67.5", "0.75", "0.3", "15.45"}));
  EXPECT_EQ(texts(kExchangeIds), (Texts{"1.545", "<0.1"}));
  EXPECT_EQ(texts(kRatioIds), (Texts{"1", "0.4", "20.6"}));
  EXPECT_EQ(dayFiles(), (Texts{"5.2.2009\r\n67.5\r\n0.75\r\n0.3\r\n15.45", "1.545", "5.7e-002",
                               "5.2.2009;67.5;0.75;0.3;15.45;\r\n"}));
  EXPECT_TRUE(t.prompts.shown.empty());
}

TEST_F(Composer, AddsRemovesAndAClearListCarryEveryStepIntoTheDaysFiles) {
  addPlums();
  // 200 g of strawberries bring 56 kcal, so the energy goes from 67.5 to 123.5. The protein-fat
  // exchanges grow by 0.128, from 0.057 to 0.185.
  add("fruits", "frozen", "frozen strawberries", "200");
  EXPECT_EQ(texts(kTotalIds), (Texts{"350.", "123.5", "2.15", "1.1", "26.25"}));
  EXPECT_EQ(dayFiles(), (Texts{"5.2.2009\r\n123.5\r\n2.15\r\n1.1\r\n26.25", "2.625", "0.185",
                               "5.2.2009;123.5;2.15;1.1;26.25;\r\n"}));
  removeItem("frozen plums  150.0g");
  EXPECT_EQ(list(), Texts{"frozen strawberries  200.0g"});
  EXPECT_EQ(texts(kTotalIds), (Texts{"200.", "56.", "1.4", "0.8", "10.8"}));
  EXPECT_EQ(texts(kExchangeIds), (Texts{"1.08", "0.128"}));
  // The 0.12800001 is what single precision leaves of 0.185 - 0.057. The screen rounds it to
  // 0.128, but the file shows the extra digits, so the expected text has to carry them.
  EXPECT_EQ(dayFiles(), (Texts{"5.2.2009\r\n56.\r\n1.4\r\n0.8\r\n10.8", "1.08", "0.12800001",
                               "5.2.2009;56.;1.4;0.8;10.8;\r\n"}));
  press(IDC_CLEAR_LIST);
  EXPECT_EQ(list(), Texts{});
  // After Clear list the screen shows a bare "0" while the files hold "0." with the point. The two
  // come from different formatting and are compared as they are.
  EXPECT_EQ(texts(kTotalIds), Texts(5, "0"));
  EXPECT_EQ(dayFiles(), (Texts{"5.2.2009\r\n0.\r\n0.\r\n0.\r\n0.", "0.", "0.", "5.2.2009;0.;0.;0.;0.;\r\n"}));
  EXPECT_EQ(t.app.composer.carbExchanges, 0);
}

// One typed weight and its effect on the list. The message and the untouched totals are the same
// for each case; the list is what differs.
struct WeightCase {
  const char* typed;
  Texts list;  // what "Your list" holds afterwards
};

class ComposerWeight : public Composer, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(ComposerWeight, BelowOneGramAsksForAnotherWeightAndLeavesTheTotals) {
  pick("fruits", "frozen", "frozen plums");
  type(GetParam().typed);
  press(IDC_ADD_TO_LIST);
  EXPECT_EQ(list(), GetParam().list);
  EXPECT_EQ(t.prompts.texts(), Texts{kChooseProductMessage});
  // The totals are still empty texts and not "0", because no Add has gone through since the screen
  // was opened.
  EXPECT_EQ(texts(kTotalIds), Texts(5, ""));
  EXPECT_EQ(bytes("z1.ASC"), "");
  // Ten characters are the eight of the date and its line end. The check stops there, so the
  // values after the date are left open.
  EXPECT_EQ(bytes("bilans.ASC").substr(0, 10), "5.2.2009\r\n");  // the day's balance was stored first
}

INSTANTIATE_TEST_SUITE_P(Weights, ComposerWeight,
                         ::testing::Values(WeightCase{"0.5", {}}, WeightCase{".5", {"frozen plums  .5g"}},
                                           WeightCase{"", {"frozen plums  .0g"}}));

TEST_F(Composer, NoProteinsMeansNoRatio) {
  // 10 g hold 0.5 * 10 / 100 = 0.05 g proteins, which the total shows as "0.". The ratio divides
  // by the proteins, so dashes stand in its three fields in place of a quotient.
  addPlums("10");  // 0.05 g proteins count as 0
  EXPECT_EQ(texts(kTotalIds), (Texts{"10.", "4.5", "0.", "0.", "1.03"}));
  EXPECT_EQ(texts(kRatioIds), Texts(3, " --"));
}

TEST_F(Composer, AddShowsSixDigitsAndRemoveFive) {
  // The plums bring 1234.5 * 10.3 / 100 = 127.1535 g carbohydrates and the strawberries 5.4 g, in
  // sum 132.5535. Add shows "132.554". Remove goes back to 127.1535 and shows "127.15".
  addPlums("1234.5");
  add("fruits", "frozen", "frozen strawberries", "100");
  EXPECT_EQ(text(IDC_TOTAL_CARB), "132.554");
  removeItem("frozen strawberries  100.0g");
  EXPECT_EQ(text(IDC_TOTAL_CARB), "127.15");
  EXPECT_EQ(text(IDC_TOTAL_WEIGHT), "1234.5");
}

TEST_F(Composer, RemovingTheLastItemShowsZeroEverywhere) {
  addPlums();
  removeItem("frozen plums  150.0g");
  EXPECT_EQ(list(), Texts{});
  // An emptied list shows "0" in the ratio and the exchanges too, unlike a list without proteins,
  // where the ratio shows dashes.
  for (const std::vector<int>& ids : {kTotalIds, kRatioIds, kExchangeIds}) EXPECT_EQ(texts(ids), Texts(ids.size(), "0"));
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n0.\r\n0.\r\n0.\r\n0.");
}

TEST_F(Composer, RemoveWithNothingSelectedDoesNothing) {
  addPlums("1234.5");
  const Texts before = texts(kTotalIds);
  EXPECT_EQ(before[1], "555.525");  // six digits, which a Remove would cut to five
  // An index of -1 clears the selection. The energy text with six digits is the witness: even a
  // Remove that took nothing out would rewrite it with five.
  t.controls.select(IDC_YOUR_LIST, -1);
  press(IDC_REMOVE_FROM_LIST);
  EXPECT_EQ(list(), Texts{"frozen plums  1234.5g"});
  EXPECT_EQ(texts(kTotalIds), before);
}

TEST_F(Composer, AddOfThePlaceholderWeightListsNothing) {
  pick("fruits", "frozen", "frozen plums");
  // The weight field now holds the placeholder "   -", which is no number. Add must ask for
  // another choice although a product is still held from before.
  choose(IDC_MAIN_CATEGORY, "meat");
  press(IDC_ADD_TO_LIST);
  EXPECT_EQ(list(), Texts{});
  EXPECT_EQ(t.prompts.texts(), Texts{kChooseProductMessage});
}

TEST_F(Composer, RemoveSplitsTheItemAtItsLastDoubleSpace) {
  addPlums();
  // The product's own name holds a double space, the same gap that separates name and weight in an
  // item. Splitting at the first gap would look for "meat-balls" with the wrong weight, and 287
  // kcal would stay in the total.
  add("dishes", "traditional/meat", "meat-balls  in tomato sauce", "100");
  EXPECT_EQ(text(IDC_TOTAL_KCAL), "354.5");
  removeItem("meat-balls  in tomato sauce  100.0g");
  EXPECT_EQ(list(), Texts{"frozen plums  150.0g"});
  EXPECT_EQ(texts(kTotalIds), (Texts{"150.", "67.5", "0.75", "0.3", "15.45"}));
  // The day's total drifts by what single precision makes of 0.3 + 21.1 - 21.1.
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n67.5\r\n0.75\r\n0.299999\r\n15.45");
}

TEST_F(Composer, ListItemsSplitIntoNameAndWeight) {
  struct Case {
    const char* item;
    const char* name;
    const char* weight;
  };
  // The shorter "meat-balls" counts as a product here too, so the test fails if the split prefers
  // an early gap. The last gap whose left side names a product has to win.
  const auto isProduct = [](const std::string& name) {
    return name == "frozen plums" || name == "meat-balls  in tomato sauce" || name == "meat-balls";
  };
  for (const Case& c : {Case{"frozen plums  150.0g", "frozen plums", "150.0"},
                        Case{"meat-balls  in tomato sauce  100.0g", "meat-balls  in tomato sauce", "100.0"},
                        Case{"frozen plums  .5g", "frozen plums", ".5"}, Case{"no gap", "no gap", ""},
                        // spaces typed into the weight: the gap before them names no product
                        Case{"frozen plums  5  .0g", "frozen plums", "5  .0"},
                        Case{"frozen plums   5.0g", "frozen plums", " 5.0"},
                        Case{"frozen plums  1  2  .0g", "frozen plums", "1  2  .0"},
                        // no gap names a product: the last one splits
                        Case{"gone product  5  .0g", "gone product  5", ".0"}}) {
    // For "frozen plums  5  .0g" the last gap gives the name "frozen plums  5", which is no
    // product, so the gap before it is tried and splits into "frozen plums" and "5  .0". With
    // three spaces the weight keeps one of them.
    const ListItem item = parseListItem(c.item, isProduct);
    EXPECT_EQ(item.name, c.name) << c.item;
    EXPECT_EQ(item.weightText, c.weight) << c.item;
  }
}

// Spaces typed after the weight ("5  ") end up in the item; Remove still
// finds the product and takes out what Add put in.
TEST_F(Composer, RemoveOfAWeightTypedWithSpacesTakesOutWhatItsAddPutIn) {
  addPlums();
  const Texts day = dayFiles();
  const Texts totals = texts(kTotalIds);
  // The typed "5  " has no point, so ".0" is appended after the spaces and the item reads "milk
  // 3,5%  5  .0g".
  add("milk preserves", "milk", "milk 3,5%", "5  ");
  ASSERT_EQ(list(), (Texts{"frozen plums  150.0g", "milk 3,5%  5  .0g"}));
  // Proves that the Add changed the files. Without it, an Add and a Remove that both did nothing
  // would pass the comparison at the end.
  ASSERT_NE(dayFiles(), day);
  removeItem("milk 3,5%  5  .0g");
  EXPECT_EQ(list(), Texts{"frozen plums  150.0g"});
  EXPECT_EQ(dayFiles(), day);
  EXPECT_EQ(texts(kTotalIds), totals);
}

TEST_F(Composer, AUserProductCountsByItsOwnMass) {
  // The values apply to 50 g and not to 100 g, so a weight of 100 g must double them: 100 * 100 /
  // 50 = 200 kcal.
  userProducts("fruits;fresh;green apples;50;100;0.4;0.3;11.8;\r\n");
  pick("fruits", "fresh", "green apples");
  EXPECT_EQ(text(IDC_PORTION_WEIGHT), "50");
  EXPECT_EQ(texts(kPortionIds), (Texts{"100", "0.4", "0.3", "11.8"}));
  type("100");
  EXPECT_EQ(texts(kPortionIds), (Texts{"200.", "0.8", "0.6", "23.6"}));
  press(IDC_ADD_TO_LIST);
  removeItem("green apples  100.0g");
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n0.\r\n0.\r\n0.\r\n0.");
}

class ComposerMass : public Composer, public ::testing::WithParamInterface<const char*> {};

TEST_P(ComposerMass, AMassThatReadsAsZeroGivesZeroNeverInfinity) {
  // The mass is the divisor of each value, so a mass that reads as zero would give an infinity.
  // The cases cover a plain zero, a text, an empty field and a negative zero.
  userProducts(std::string("fruits;fresh;odd mass;") + GetParam() + ";100;10;10;10;\r\n");
  pick("fruits", "fresh", "odd mass");
  type("100");
  EXPECT_EQ(texts(kPortionIds), Texts(4, "0."));
  press(IDC_ADD_TO_LIST);
  EXPECT_EQ(texts(kTotalIds), (Texts{"100.", "0.", "0.", "0.", "0."}));
  removeItem("odd mass  100.0g");
  for (const std::string& file : dayFiles()) {
    EXPECT_EQ(file.find("inf"), std::string::npos) << file;
    EXPECT_EQ(file.find("nan"), std::string::npos) << file;
  }
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n0.\r\n0.\r\n0.\r\n0.");
}

INSTANTIATE_TEST_SUITE_P(Masses, ComposerMass, ::testing::Values("0", "abc", "", "-0"));

TEST_F(Composer, ValuesBeyondSinglePrecisionAreNotShownNorTakenForZero) {
  // At 1000 g the energy is 1000 * 1e30 / 1e-30 = 1e63, beyond single precision, while the other
  // values are 1e33 and would fit. One value out of range is enough to blank all four. At 1e-40 g
  // the energy is 1e20 and is shown again.
  userProducts("fruits;fresh;dense thing;1e-30;1e30;1;1;1;\r\n");
  pick("fruits", "fresh", "dense thing");
  type("1000");
  EXPECT_EQ(texts(kPortionIds), Texts(4, "   -"));
  type("1e-40");  // a weight small enough for the product
  EXPECT_EQ(text(IDC_PORTION_KCAL), "1.e+020");
}

// ---- numbers beyond single precision ----

struct Portion {
  // The first three are the choices in the order that add hands them to pick; the weight is the
  // text to be typed, not a number, so that its length and form reach the composer unchanged.
  const char* main;
  const char* sub;
  const char* product;
  const char* weight;
};

enum class Act { Add, Remove, Clear };

struct RefusedCase {
  // Becomes the end of the test's name, so it may hold letters and digits but no spaces, and must
  // be unique in the suite.
  const char* name;
  const char* dataTxt;
  std::vector<Portion> added;                            // first, as the user adds them
  std::vector<std::pair<const char*, const char*>> put;  // then these day files, as edited by hand
  Act act;
  Portion portion;   // what the refused Add adds
  const char* item;  // what the refused Remove removes
  std::string told;
};

// Google Test calls this to print a parameter; without it a struct is shown as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class ComposerRefused : public Composer, public ::testing::WithParamInterface<RefusedCase> {};

// A number that is, or would become, beyond single precision is refused by
// the name of its field or file: the list, the totals and the day's files stay
// as they were, and nothing turns into 0 or an infinity.
TEST_P(ComposerRefused, NamesTheFieldOrFileAndChangesNothing) {
  // The setup order matters: products first so they can be added, then the Adds, then the edited
  // day files. Each Add writes the day's files, so files put in earlier would be overwritten or
  // would get an Add of the setup refused.
  const RefusedCase& c = GetParam();
  if (*c.dataTxt) userProducts(c.dataTxt);
  for (const Portion& p : c.added) add(p.main, p.sub, p.product, p.weight);
  for (const auto& [file, bytes] : c.put) putFile(userFilePath(t.app.session, file), bytes);
  ASSERT_TRUE(t.prompts.shown.empty());
  // Taken after the whole setup and before the one action under test, so a difference below comes
  // from that action. The assertion above it keeps a message of the setup from being counted as
  // the refusal.
  const Texts day = dayFiles(), items = list(), totals = texts(kTotalIds), exchanges = texts(kExchangeIds);

  if (c.act == Act::Add) add(c.portion.main, c.portion.sub, c.portion.product, c.portion.weight);
  if (c.act == Act::Remove) removeItem(c.item);
  if (c.act == Act::Clear) press(IDC_CLEAR_LIST);

  EXPECT_EQ(t.prompts.texts(), Texts{c.told});
  EXPECT_EQ(list(), items);
  EXPECT_EQ(texts(kTotalIds), totals);
  EXPECT_EQ(texts(kExchangeIds), exchanges);
  EXPECT_EQ(dayFiles(), day);
}

const Portion kPlums{"fruits", "frozen", "frozen plums", "150"};
const std::string kWeightRefused = fieldOutOfRangeMessage("Food weight[g]");
// 100 g hold 1e30 kcal, so a weight that fits in single precision can still give an energy that
// does not: 1e12 g make 1e40 kcal.
constexpr const char* kDense = "fruits;fresh;dense thing;100;1e30;1;1;1;\r\n";

// The limit is about 3.4e38. Two portions of 3e10 g of the dense product make 3e38 kcal each, so
// the second is refused at 6e38. A day at 3e38 kcal refuses 2.3e38 g of plums, which add 1.035e38.
// In "1000000e39" the first seven characters read as a million, so the refusal has to come from
// Add. For "123.4e15" recalculation reads "123.4e1", which is 1234 g, while Remove reads the full
// weight.
INSTANTIATE_TEST_SUITE_P(
    Composer, ComposerRefused,
    ::testing::Values(
        RefusedCase{"AWeightBeyondAFloat", "", {kPlums}, {}, Act::Add, {"fruits", "frozen", "frozen plums", "1e39"},
                    "", kWeightRefused},
        RefusedCase{"AWeightOfAHugeExponent", "", {}, {}, Act::Add, {"fruits", "frozen", "frozen plums", "-1e400"},
                    "", kWeightRefused},
        // Recalculation reads 7 characters, Add 29.
        RefusedCase{"AWeightBeyondAFloatPastWhatIsRecalculated", "", {kPlums}, {}, Act::Add,
                    {"fruits", "frozen", "frozen plums", "1000000e39"}, "", kWeightRefused},
        RefusedCase{"ANegativeWeightBeyondAFloatPastWhatIsRecalculated", "", {kPlums}, {}, Act::Add,
                    {"fruits", "frozen", "frozen plums", "-1000000e39"}, "", kWeightRefused},
        RefusedCase{"AWeightThatTakesTheEnergyTotalBeyondAFloat", kDense, {{"fruits", "fresh", "dense thing", "3e10"}},
                    {}, Act::Add, {"fruits", "fresh", "dense thing", "3e10"}, "", kWeightRefused},
        RefusedCase{"AWeightWhoseValuesAreBeyondAFloat", kDense, {}, {}, Act::Add,
                    {"fruits", "fresh", "dense thing", "1e12"}, "", kWeightRefused},
        RefusedCase{"AWeightThatTakesTheTotalWeightBeyondAFloat", "", {{"fruits", "frozen", "frozen plums", "3e38"}},
                    {}, Act::Add, {"fruits", "frozen", "frozen plums", "3e38"}, "", kWeightRefused},
        RefusedCase{"ADayTotalBeyondAFloat", "", {kPlums}, {{"bilans.ASC", "5.2.2009\r\n1e400\r\n0.\r\n0.\r\n0."}},
                    Act::Add, kPlums, "", fileOutOfRangeMessage("bilans.ASC")},
        RefusedCase{"ADayTotalThatWouldBeBeyondAFloat", "", {},
                    {{"bilans.ASC", "5.2.2009\r\n3e38\r\n0.\r\n0.\r\n0."}}, Act::Add,
                    {"fruits", "frozen", "frozen plums", "2.3e38"}, "", fileOutOfRangeMessage("bilans.ASC")},
        RefusedCase{"AnExchangeBeyondAFloat", "", {kPlums}, {{"z1.ASC", "1e39"}}, Act::Add, kPlums, "",
                    fileOutOfRangeMessage("z1.ASC")},
        RefusedCase{"ARemoveFromADayTotalBeyondAFloat", "", {kPlums},
                    {{"bilans.ASC", "5.2.2009\r\n67.5\r\n-1e39\r\n0.3\r\n15.45"}}, Act::Remove, {},
                    "frozen plums  150.0g", fileOutOfRangeMessage("bilans.ASC")},
        RefusedCase{"ARemoveFromAnExchangeBeyondAFloat", "", {kPlums}, {{"z2.ASC", "1e400"}}, Act::Remove, {},
                    "frozen plums  150.0g", fileOutOfRangeMessage("z2.ASC")},
        // Add counted 7 characters of the weight, Remove counts all of it.
        RefusedCase{"ARemoveWhoseValuesAreBeyondAFloat", kDense, {{"fruits", "fresh", "dense thing", "123.4e15"}}, {},
                    Act::Remove, {}, "dense thing  123.4e15g", fieldOutOfRangeMessage("Your list")},
        RefusedCase{"AClearListOfAnExchangeBeyondAFloat", "", {kPlums}, {{"z2.ASC", "-1e39"}}, Act::Clear, {}, "",
                    fileOutOfRangeMessage("z2.ASC")},
        RefusedCase{"AClearListOfADayTotalBeyondAFloat", "", {kPlums},
                    {{"bilans.ASC", "5.2.2009\r\n1e39\r\n0.75\r\n0.3\r\n15.45"}}, Act::Clear, {}, "",
                    fileOutOfRangeMessage("bilans.ASC")}),
    [](const auto& info) { return std::string(info.param.name); });

// A weight whose values are beyond single precision shows no values.
TEST_F(Composer, AWeightBeyondSinglePrecisionShowsNoValues) {
  pick("fruits", "frozen", "frozen plums");
  // The value 1e400 is beyond double precision as well, so it covers a failure in reading the
  // number, while 1e39 can be read and is too large for a float.
  for (const char* weight : {"1e39", "1e400", "-1e39"}) {
    type(weight);
    EXPECT_EQ(texts(kPortionIds), Texts(4, "   -")) << weight;
  }
  type("150");
  EXPECT_EQ(texts(kPortionIds), (Texts{"67.5", "0.75", "0.3", "15.45"}));
  press(IDC_ADD_TO_LIST);
  EXPECT_TRUE(t.prompts.shown.empty());
}

// A product of data.txt edited by hand to a number beyond single precision is
// not taken: the fields keep the product chosen before, and Add adds that one.
TEST_F(Composer, AUserProductOfANumberBeyondSinglePrecisionIsNotTaken) {
  for (const char* line : {"fruits;fresh;odd thing;100;1e39;1;1;1;\r\n", "fruits;fresh;odd thing;1e400;1;1;1;1;\r\n",
                           "fruits;fresh;odd thing;100;1;1;1;-1e39;\r\n"}) {
    userProducts(line);
    // Each round starts from the plums again, so the product held before the refused choice is
    // known. The three lines put the bad number in the energy, the mass and the last field.
    pick("fruits", "frozen", "frozen plums");
    choose(IDC_MAIN_CATEGORY, "fruits");
    choose(IDC_SUBCATEGORY, "fresh");
    type("150");
    choose(IDC_PRODUCTS, "odd thing");
    EXPECT_EQ(t.prompts.texts(), Texts{fileOutOfRangeMessage("data.txt")}) << line;
    EXPECT_EQ(text(IDC_PORTION_WEIGHT), "150") << line;
    EXPECT_EQ(texts(kPortionIds), (Texts{"67.5", "0.75", "0.3", "15.45"})) << line;
    // The prompts add up over the rounds, so without this the next round would find two messages
    // where one is expected.
    t.prompts.shown.clear();
  }
  press(IDC_ADD_TO_LIST);
  EXPECT_EQ(list(), Texts{"frozen plums  150.0g"});
}

TEST_F(Composer, LongNamesAndValuesFromDataTxtAreCutTheSameWayEverywhere) {
  // The name is one character longer than the 99 that are kept. The cut must be the same in the
  // list, the item and the lookup, or Remove would not find the product it has to subtract.
  const std::string name(100, 'x');
  const std::string kcal = "100.0000000000000001";  // 20 characters
  userProducts("fruits;fresh;" + name + ";100;" + kcal + ";10;10;10;\r\n");
  choose(IDC_MAIN_CATEGORY, "fruits");
  choose(IDC_SUBCATEGORY, "fresh");
  const std::string cut(99, 'x');
  ASSERT_TRUE(t.controls.selectText(IDC_PRODUCTS, cut));
  t.app.controlNotification(IDC_PRODUCTS, kSelectionChange);
  EXPECT_EQ(text(IDC_PORTION_KCAL), kcal.substr(0, 19));
  const std::string weight = "100.0000000000000000000000000";  // 29 characters
  type(weight);
  EXPECT_EQ(texts(kPortionIds), (Texts{"100.", "10.", "10.", "10."}));
  press(IDC_ADD_TO_LIST);
  // The item has 99 + 2 + 29 + 1 = 131 characters. The cut to 127 drops three zeros and the
  // closing "g", so Remove must cope with an item that has no unit and still read 100 g from it.
  const std::string item = cut + "  " + weight + "g";  // 131 characters, cut to 127
  EXPECT_EQ(list(), Texts{item.substr(0, 127)});
  removeItem(item.substr(0, 127));
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n0.\r\n0.\r\n0.\r\n0.");
}

TEST_F(Composer, AnItemWhoseProductIsGoneTakesOnlyItsWeight) {
  userProducts("fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n");
  addPlums();
  add("fruits", "fresh", "green apples", "100");
  // The products are taken away while one of them is in the list. Remove can still read 100 g from
  // the item, so the weight falls from 250 to 150, but the energy stays at 67.5 + 52 = 119.5.
  userProducts("");
  removeItem("green apples  100.0g");
  EXPECT_EQ(text(IDC_TOTAL_WEIGHT), "150.");
  EXPECT_EQ(text(IDC_TOTAL_KCAL), "119.5");
}

TEST_F(Composer, AnOddDataTxtLeavesTheComposerUsable) {
  std::string binary;
  // The factor is odd, so each run of 256 bytes holds every byte value once, including zero, line
  // ends and semicolons.
  for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>(i * 7919 % 256));
  binary += "fruits;frozen;" + std::string(400, 'z');  // no final line end
  userProducts(binary);
  addPlums();
  EXPECT_EQ(texts(kTotalIds), (Texts{"150.", "67.5", "0.75", "0.3", "15.45"}));
  EXPECT_FALSE(findProducts("plums", t.app.userProducts).empty());
}

TEST_F(Composer, EachFindOpensAnotherSearch) {
  press(IDC_FIND);
  press(IDC_FIND);
  // Two presses must leave two dialogs open, and the session's current dialog is the one opened
  // last.
  ASSERT_EQ(t.shell.dialogs.size(), 2u);
  for (const auto& dialog : t.shell.dialogs) EXPECT_EQ(dialog->templateId(), IDD_PRODUCT_SEARCH);
  EXPECT_EQ(t.app.session.currentDialog, t.shell.dialogs.back().get());
}

TEST_F(Composer, SaveButtonsAreNotTheComposers) {
  addPlums();
  const Texts before = dayFiles();
  // Both notifications go to the composer's screen, which must leave them without effect on the
  // files and the list.
  press(IDC_SAVE_CALORIE_REPORT);
  press(IDC_SAVE_RECIPE);
  EXPECT_EQ(dayFiles(), before);
  EXPECT_EQ(list(), Texts{"frozen plums  150.0g"});
}

}  // namespace
}  // namespace qiv

// The users' own products: loading data.txt, and the ADD PRODUCT and REMOVE
// PRODUCT dialogs that change it.
#include "food/user_products.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "food/add_product_dialog.h"
#include "food/remove_product_dialog.h"
#include "platform/control_codes.h"
#include "support/temp_directory.h"
#include "support/test_app.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

using Texts = std::vector<std::string>;

// ---- loading ----

UserProductStore loaded(const std::string& bytes) {
  // Goes straight from bytes to slots with no file in between, so a test can give the loader zero
  // bytes or missing line ends exactly as it wants them.
  UserProductStore store;
  loadUserProductsFrom(bytes, store);
  return store;
}

// Slots without a product are skipped, so a comparison with this result says nothing about how
// many slots the store holds; tests that care check slots.size() too.
Texts usedNames(const UserProductStore& store) {
  Texts names;
  for (const UserProduct& p : store.slots)
    if (p.used()) names.push_back(p.name);
  return names;
}

// The first line has nine fields: the ninth reaches no member but stays in rawLine. In ";;xyz;"
// the two leading fields are empty, so the name is still the third, and the fields after it that
// are missing stay empty.
TEST(LoadUserProducts, SplitsEachLineIntoItsEightFields) {
  const UserProductStore store = loaded("fruits;fresh;green apples;100;52;0.4;0.3;11.8;extra\r\nab;c\r\n;;xyz;\r\n");
  ASSERT_EQ(store.slots.size(), 3u);
  const UserProduct& p = store.slots[0];
  EXPECT_EQ(p.rawLine, "fruits;fresh;green apples;100;52;0.4;0.3;11.8;extra");
  EXPECT_EQ((Texts{p.mainCategory, p.subcategory, p.name, p.mass, p.kcal, p.protein, p.fat, p.carbohydrate}),
            (Texts{"fruits", "fresh", "green apples", "100", "52", "0.4", "0.3", "11.8"}));
  EXPECT_FALSE(store.slots[1].used());  // five characters: no product, but it takes its slot
  EXPECT_TRUE(store.slots[2].used());
  EXPECT_EQ(store.slots[2].name, "xyz");
  EXPECT_EQ(store.slots[2].carbohydrate, "");
}

// The prefix "fruits;fresh;" takes 13 of the first 149 characters, which leaves room for 136 of
// the 300 n. The second piece is 149 n, and the third holds the other 15 with the rest of the
// line. Each piece takes a slot, so the short line after them is slot 3.
TEST(LoadUserProducts, ReadsALongLineInPiecesOfAtMost149Characters) {
  const std::string line = "fruits;fresh;" + std::string(300, 'n') + ";100;1;1;1;1;";
  const UserProductStore store = loaded(line + "\r\nlast;one;p;1;1;1;1;1;");
  ASSERT_EQ(store.slots.size(), 4u);
  EXPECT_EQ(store.slots[0].rawLine.size(), 149u);
  EXPECT_EQ(store.slots[1].rawLine, std::string(149, 'n'));
  EXPECT_EQ(store.slots[2].rawLine, std::string(300 - 136 - 149, 'n') + ";100;1;1;1;1;");
  EXPECT_EQ(store.slots[3].name, "p");  // no final line end
}

// The numbering starts at 0, so the last product to get a slot is 2999; the five lines after it
// are dropped.
TEST(LoadUserProducts, StopsAfter3000Slots) {
  std::string bytes;
  for (int i = 0; i < 3005; ++i) bytes += "a;b;product " + std::to_string(i) + ";100;1;1;1;1;\r\n";
  const UserProductStore store = loaded(bytes);
  ASSERT_EQ(store.slots.size(), 3000u);
  EXPECT_EQ(store.slots.back().name, "product 2999");
}

TEST(LoadUserProducts, OddFilesLoadWithoutHarm) {
  std::string binary;
  // 7919 is odd, so any 256 steps in a row give every byte value once, zero bytes, line ends and
  // semicolons among them.
  for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>(i * 7919 % 256));
  // The string of zero bytes needs its length of 8 given: built from the literal alone it would
  // end at the first zero and be empty.
  for (const std::string& bytes : {binary, std::string(5000, ';'), std::string(100000, 'x'), std::string("\0\0\0\0\0\0;;", 8),
                                   std::string("no separators at all\r\nnone here either")}) {
    const UserProductStore store = loaded(bytes);
    EXPECT_LE(store.slots.size(), 3000u);
  }
  // A long enough line without a semicolon still counts as a product, one whose name is empty: the
  // result is one empty name, not an empty list.
  EXPECT_EQ(usedNames(loaded("no separators at all")), Texts{""});
}

TEST(LoadUserProducts, MissingFileGivesAnEmptyStore) {
  TestApp t;
  // Three slots are put in beforehand, so the test fails if loading leaves the old contents when
  // there is no file.
  t.app.userProducts.slots.resize(3);
  loadUserProducts(t.app.session, t.app.userProducts);
  EXPECT_TRUE(t.app.userProducts.slots.empty());
}

TEST(LoadUserProducts, WindowCreationLoadsDataTxt) {
  TestApp t;
  EXPECT_TRUE(writeFileAtomic(t.path("data.txt"), "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n"));
  // t.dir ends with a path separator, which is cut off before the directory is handed to create.
  t.app.create(t.dir.substr(0, t.dir.size() - 1));
  EXPECT_EQ(usedNames(t.app.userProducts), Texts{"green apples"});
}

// ---- the dialogs ----

struct ProductDialogs : ::testing::Test {
  std::string data() const { return readFileStart(t.path("data.txt"), 1000000); }
  // A failed ASSERT in a helper leaves the helper, not the test that called it, so the test runs
  // on with the failure recorded.
  void putData(const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(t.path("data.txt"), bytes)); }
  // Sorting is switched on after the controls are replaced and before init fills them, so the
  // product list is in order from the start. The local dialog hides the member of the same name:
  // callers must assign the result, which is null when no such dialog is open.
  DialogHandler* open(int command, int templateId) {
    dc = MemoryControls();
    dc.makeSorted(IDC_PRODUCT_LIST);
    t.app.menuCommand(command);
    DialogHandler* dialog = t.shell.openDialog(templateId);
    if (dialog) dialog->init(dc);
    return dialog;
  }
  // Uses the member dialog without a check, so a test must have opened one and must not press
  // again after closing it.
  void press(int id) { dialog->command(dc, id, kButtonClicked); }

  TestApp t;
  MemoryControls dc;
  // Borrowed: the shell's dialogs list owns the handler. After a close the pointer has to be set
  // again from open before it is used.
  DialogHandler* dialog = nullptr;
};

struct AddProduct : ProductDialogs {
  // A fatal assertion cannot stand in a constructor, so a dialog that failed to open shows up as
  // null, which the first test below checks.
  AddProduct() { dialog = open(IDM_ADD_PRODUCT, IDD_ADD_PRODUCT); }
  // Leaves the mass alone, so it keeps the 100 set when the dialog opened unless a test types
  // another.
  void fill(const std::string& name, const std::string& kcal, const std::string& protein, const std::string& fat,
            const std::string& carbohydrate) {
    ASSERT_TRUE(dc.selectText(IDC_PRODUCT_MAIN_CATEGORY, "fruits"));
    // Selecting in the test's controls sends no notification, so it is sent by hand: it is what
    // fills the subcategories, and without it there would be no "fresh" to select.
    dialog->command(dc, IDC_PRODUCT_MAIN_CATEGORY, kSelectionChange);
    ASSERT_TRUE(dc.selectText(IDC_PRODUCT_SUBCATEGORY, "fresh"));
    dc.setText(IDC_PRODUCT_NAME, name);
    dc.setText(IDC_PRODUCT_KCAL, kcal);
    dc.setText(IDC_PRODUCT_PROTEIN, protein);
    dc.setText(IDC_PRODUCT_FAT, fat);
    dc.setText(IDC_PRODUCT_CARB, carbohydrate);
  }
};

TEST_F(AddProduct, OpensWithMass100AndTheMainCategoriesInTableOrder) {
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(t.app.session.currentDialog, dialog);
  EXPECT_EQ(dc.text(IDC_PRODUCT_MASS, 100), "100");
  const Texts categories = dc.items(IDC_PRODUCT_MAIN_CATEGORY);
  ASSERT_EQ(categories.size(), 22u);
  EXPECT_EQ(categories.front(), "poultry");
  EXPECT_EQ(categories.back(), "tinned food");
  ASSERT_TRUE(dc.selectText(IDC_PRODUCT_MAIN_CATEGORY, "sweets"));
  dialog->command(dc, IDC_PRODUCT_MAIN_CATEGORY, kSelectionChange);
  EXPECT_EQ(dc.items(IDC_PRODUCT_SUBCATEGORY).size(), 10u);
  EXPECT_EQ(dc.items(IDC_PRODUCT_SUBCATEGORY).front(), "chocolate");
}

TEST_F(AddProduct, FilesTheProductInLowerCaseAndEmptiesTheFields) {
  fill("Green Apples", "52", "0.4", "0.3", "11.8");
  press(IDC_OK);
  EXPECT_EQ(data(), "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n");
  EXPECT_EQ(t.prompts.texts(), Texts{kProductAddedMessage});
  EXPECT_EQ(t.prompts.shown[0].owner, PromptOwner::Dialog);
  EXPECT_EQ(t.prompts.shown[0].icon, PromptIcon::Information);
  EXPECT_EQ(dc.text(IDC_PRODUCT_MASS, 100), "100");
  for (int id : {IDC_PRODUCT_NAME, IDC_PRODUCT_KCAL, IDC_PRODUCT_PROTEIN, IDC_PRODUCT_FAT, IDC_PRODUCT_CARB})
    EXPECT_EQ(dc.text(id, 100), "") << id;
  // The chosen group survives the emptying of the fields, so a second product of the same group
  // needs no new choice.
  EXPECT_EQ(dc.itemText(IDC_PRODUCT_SUBCATEGORY, dc.selection(IDC_PRODUCT_SUBCATEGORY)), "fresh");
  EXPECT_EQ(usedNames(t.app.userProducts), Texts{"green apples"});
}

// The file is written after the dialog opened, and its last line has no line end. The append has
// to supply one first, or both products would run together in one line. The hand-written product
// reaches the store as well, so adding takes in what the file holds by then.
TEST_F(AddProduct, ALastLineWithoutItsLineEndKeepsItsProduct) {
  putData("poultry;hen;boiled hen;100;200;20;12;0;");  // edited by hand
  fill("green apples", "52", "0.4", "0.3", "11.8");
  press(IDC_OK);
  EXPECT_EQ(data(), "poultry;hen;boiled hen;100;200;20;12;0;\r\nfruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n");
  EXPECT_EQ(usedNames(t.app.userProducts), (Texts{"boiled hen", "green apples"}));
}

TEST_F(AddProduct, OnlyAToZAreLowerCased) {
  // The expected text is split after \x89 because the c of "clair" is a hex digit and would be
  // read as part of the escape. The bytes of the accented letters come through unchanged, so the
  // capital Ż stays a capital.
  EXPECT_EQ(lowerAsciiLetters("ÉCLAIR Żółw Abc"), "\xc3\x89" "clair \xc5\xbb\xc3\xb3\xc5\x82w abc");
}

// Holds what varies between the cases; the fat and carbohydrate are fixed in the test. The
// messages are compared in the order shown, and a short name brings two of them.
struct RefusalCase {
  const char* name;
  const char* kcal;
  const char* protein;
  Texts messages;
};

class AddProductRefusal : public AddProduct, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AddProductRefusal, SaysWhyAndWritesNothing) {
  fill(GetParam().name, GetParam().kcal, GetParam().protein, "0.3", "11.8");
  press(IDC_OK);
  EXPECT_EQ(t.prompts.texts(), GetParam().messages);
  EXPECT_FALSE(pathExists(t.path("data.txt")));
}

// A semicolon is refused in the numbers as well as in the name, since it would shift the fields:
// "52;1" as energy would be read back as energy 52 and protein 1. Both ".5" and "a1" are refused
// as numbers, so a decimal needs its leading zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, AddProductRefusal,
    ::testing::Values(RefusalCase{"tea", "1", "0.4", {kShortNameMessage, kIncompleteProductMessage}},
                      RefusalCase{"green apples", "", "0.4", {kIncompleteProductMessage}},
                      RefusalCase{"green apples", "52", ".5", {kNotNumbersMessage}},
                      RefusalCase{"green apples", "52", "a1", {kNotNumbersMessage}},
                      RefusalCase{"green;apples", "52", "0.4", {kSeparatorInProductMessage}},
                      RefusalCase{"green apples", "52;1", "0.4", {kSeparatorInProductMessage}},
                      // The message names what was typed: a line break too.
                      RefusalCase{"green\r\napples", "52", "0.4",
                                  {"New product was NOT added to database\nThe sign ; (semicolon) and line breaks "
                                   "cannot be used in its data"}}));

// A value beyond single precision is not filed: the composer could not count with it.
TEST_F(AddProduct, AValueBeyondSinglePrecisionIsRefusedByNameAndNothingWritten) {
  const std::pair<int, const char*> fields[] = {{IDC_PRODUCT_MASS, "Mass[g]"},
                                                {IDC_PRODUCT_KCAL, "Calories[kcal]"},
                                                {IDC_PRODUCT_PROTEIN, "Proteins[g]"},
                                                {IDC_PRODUCT_FAT, "Fat[g]"},
                                                {IDC_PRODUCT_CARB, "Carbohydrates[g]"}};
  for (const auto& [id, field] : fields)
    for (const char* number : {"1e39", "9e999"}) {
      // The refused value stays in its field, so all fields are filled afresh for the next round.
      // The mass needs its own line because fill does not set it.
      fill("green apples", "52", "0.4", "0.3", "11.8");
      dc.setText(IDC_PRODUCT_MASS, "100");
      dc.setText(id, number);
      press(IDC_OK);
      EXPECT_EQ(t.prompts.texts(), Texts{fieldOutOfRangeMessage(field)}) << field << " " << number;
      EXPECT_EQ(dc.text(id, 100), number);
      // Cleared so that the next round compares its own message alone.
      t.prompts.shown.clear();
    }
  EXPECT_FALSE(pathExists(t.path("data.txt")));
}

// Energy that is no number at all is filed as typed, while the test above shows that a number too
// large for single precision is refused in the same field.
TEST_F(AddProduct, EnergyIsNotCheckedForDigits) {
  fill("green apples", "abc", "0.4", "0.3", "11.8");
  press(IDC_OK);
  EXPECT_EQ(data(), "fruits;fresh;green apples;100;abc;0.4;0.3;11.8;\r\n");
}

TEST_F(AddProduct, AFailedAppendSaysSo) {
  // A directory standing where data.txt belongs cannot be opened for appending, which makes the
  // write fail after the input has passed its checks.
  putDirectory(t.path("data.txt"));
  fill("green apples", "52", "0.4", "0.3", "11.8");
  press(IDC_OK);
  EXPECT_EQ(t.prompts.texts(), Texts{kProductNotWrittenMessage});
  EXPECT_EQ(dc.text(IDC_PRODUCT_NAME, 100), "green apples");  // nothing is lost
}

TEST_F(AddProduct, CloseClosesAndTheSessionsEndToo) {
  press(IDC_CANCEL);
  EXPECT_EQ(t.shell.openDialog(IDD_ADD_PRODUCT), nullptr);
  EXPECT_EQ(t.app.session.currentDialog, nullptr);
  // Opened a second time because the first handler is closed. Ending the session closes this one
  // without a button; writesUserFiles is what marks it as such a dialog.
  dialog = open(IDM_ADD_PRODUCT, IDD_ADD_PRODUCT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->writesUserFiles());
  t.app.userSession.end();
  EXPECT_EQ(t.shell.openDialog(IDD_ADD_PRODUCT), nullptr);
}

struct RemoveProduct : ProductDialogs {
  // The dialog reads data.txt for itself when it opens; the load here fills the application's
  // store, so tests can also check what a removal does to that.
  void openWith(const std::string& bytes) {
    putData(bytes);
    loadUserProducts(t.app.session, t.app.userProducts);
    dialog = open(IDM_REMOVE_PRODUCT, IDD_REMOVE_PRODUCT);
    ASSERT_NE(dialog, nullptr);
  }
  void removeChosen(const std::string& name, PromptAnswer answer = PromptAnswer::Yes) {
    ASSERT_TRUE(dc.selectText(IDC_PRODUCT_LIST, name)) << name;
    // The answer must be queued before the press, because the question is asked and answered while
    // the command runs.
    t.prompts.answers.push_back(answer);
    press(IDC_OK);
  }
};

const std::string kApples = "fruits;fresh;green apples;100;52;0.4;0.3;11.8;\r\n";
const std::string kPears = "fruits;fresh;pears;100;57;0.4;0.1;15.2;\r\n";

// The blank line and the five characters of "ab;cd" offer nothing, but a full line with an empty
// name offers an empty entry, which sorts first.
TEST_F(RemoveProduct, OffersTheNamesOfDataTxt) {
  openWith(kPears + "\r\nab;cd\r\n" + kApples + "x;y;;1;1;1;1;1;\r\n");
  EXPECT_EQ(dc.items(IDC_PRODUCT_LIST), (Texts{"", "green apples", "pears"}));
}

TEST_F(RemoveProduct, AsksThenRemovesEveryLineOfTheNameOnly) {
  // This line and the next guard the comparison: the name must match as a whole, and in the third
  // field, not in a category.
  const std::string contains = "fruits;fresh;green apples pie;100;1;1;1;1;\r\n";
  const std::string category = "green apples;green apples;other;100;1;1;1;1;\r\n";
  openWith(kApples + kPears + contains + "\r\n" + kApples + category + "abc\r\n");
  removeChosen("green apples", PromptAnswer::No);
  EXPECT_EQ(data(), kApples + kPears + contains + "\r\n" + kApples + category + "abc\r\n");
  // Takes the selection away, so the second removal depends on its own choice and not on what the
  // refused one left selected.
  dc.select(IDC_PRODUCT_LIST, -1);
  removeChosen("green apples");
  ASSERT_EQ(t.prompts.shown.size(), 2u);
  EXPECT_EQ(t.prompts.shown[1].text, kRemoveProductQuestion);
  EXPECT_EQ(t.prompts.shown[1].buttons, PromptButtons::YesNo);
  EXPECT_EQ(t.prompts.shown[1].owner, PromptOwner::MainWindow);
  EXPECT_EQ(data(), kPears + contains + category + "abc\r\n");  // no empty line, the short one kept
  EXPECT_EQ(usedNames(t.app.userProducts), (Texts{"pears", "green apples pie", "other"}));
  // The two lines of green apples had given two entries, and just the chosen one leaves the list,
  // though both lines are gone from the file.
  EXPECT_EQ(dc.items(IDC_PRODUCT_LIST), (Texts{"green apples", "green apples pie", "other", "pears"}));
}

TEST_F(RemoveProduct, KeepsWhatTheStoreDoesNotHoldAsItStands) {
  // At 426 characters this line fills three slots, and the 3100 products below go past the 3000
  // slots. A rewrite made from the store would break the one and lose the end of the other, so the
  // lines must come from the file. Just the line ends change: a lone \n and a missing last one
  // both become \r\n.
  const std::string longLine = "fruits;fresh;" + std::string(400, 'L') + ";100;1;1;1;1;";
  std::string many;
  for (int i = 0; i < 3100; ++i) many += "a;b;product " + std::to_string(i) + ";100;1;1;1;1;\r\n";
  openWith(longLine + "\n" + kApples + many + "tail;end;pears;1;1;1;1;1;");
  removeChosen("green apples");
  EXPECT_EQ(data(), longLine + "\r\n" + many + "tail;end;pears;1;1;1;1;1;\r\n");
}

TEST_F(RemoveProduct, AFailedRewriteLeavesDataTxtAndSaysSo) {
  openWith(kApples + kPears);
  // The new contents go to data.txt.new before they take the place of data.txt. A directory of
  // that name stops the first step, so the old file, the list and the store all stay as they were.
  putDirectory(t.path("data.txt.new"));
  removeChosen("pears");
  EXPECT_EQ(data(), kApples + kPears);
  EXPECT_EQ(t.prompts.texts().back(), kProductsNotRewrittenMessage);
  EXPECT_EQ(dc.items(IDC_PRODUCT_LIST), (Texts{"green apples", "pears"}));
  EXPECT_EQ(usedNames(t.app.userProducts), (Texts{"green apples", "pears"}));
}

// Product dialogs open side by side (each command twice): every ADD and
// REMOVE changes data.txt as the others left it, never from what the dialog
// read when it opened.
TEST_F(ProductDialogs, SeveralOpenAtOnceKeepEachOthersChanges) {
  const std::string plums = "fruits;fresh;plums;100;46;0.7;0.3;11.4;\r\n";
  putData(kApples + kPears + plums);
  // Every dialog needs controls of its own here, since the fixture has a single set and open would
  // replace it.
  struct Opened {
    MemoryControls controls;
    DialogHandler* dialog = nullptr;
  };
  auto openNew = [&](int command) {
    Opened opened;
    opened.controls.makeSorted(IDC_PRODUCT_LIST);
    t.app.menuCommand(command);
    // The newest handler is taken from the end of the list: with two dialogs of one template open,
    // asking by template could not tell them apart.
    opened.dialog = t.shell.dialogs.back().get();
    opened.dialog->init(opened.controls);
    return opened;
  };
  auto removeIn = [&](Opened& o, const std::string& name) {
    ASSERT_TRUE(o.controls.selectText(IDC_PRODUCT_LIST, name));
    t.prompts.answers.push_back(PromptAnswer::Yes);
    o.dialog->command(o.controls, IDC_OK, kButtonClicked);
  };
  auto addIn = [&](Opened& o, const std::string& name) {
    ASSERT_TRUE(o.controls.selectText(IDC_PRODUCT_MAIN_CATEGORY, "fruits"));
    o.dialog->command(o.controls, IDC_PRODUCT_MAIN_CATEGORY, kSelectionChange);
    ASSERT_TRUE(o.controls.selectText(IDC_PRODUCT_SUBCATEGORY, "fresh"));
    o.controls.setText(IDC_PRODUCT_NAME, name);
    for (int id : {IDC_PRODUCT_KCAL, IDC_PRODUCT_PROTEIN, IDC_PRODUCT_FAT, IDC_PRODUCT_CARB}) o.controls.setText(id, "1");
    o.dialog->command(o.controls, IDC_OK, kButtonClicked);
  };
  // All four open before the first change, so each has seen apples, pears and plums. If the last
  // removal wrote back what its dialog had read, pears would return and both additions would be
  // lost.
  Opened firstRemove = openNew(IDM_REMOVE_PRODUCT), secondRemove = openNew(IDM_REMOVE_PRODUCT);
  Opened firstAdd = openNew(IDM_ADD_PRODUCT), secondAdd = openNew(IDM_ADD_PRODUCT);
  removeIn(firstRemove, "pears");
  addIn(secondAdd, "cherries");
  addIn(firstAdd, "figs");
  removeIn(secondRemove, "plums");  // its list still shows pears, and neither cherries nor figs
  EXPECT_EQ(data(), kApples + "fruits;fresh;cherries;100;1;1;1;1;\r\nfruits;fresh;figs;100;1;1;1;1;\r\n");
  // The test never loads the store itself, so green apples can be there only because the changes
  // refresh it from the file.
  EXPECT_EQ(usedNames(t.app.userProducts), (Texts{"green apples", "cherries", "figs"}));
}

TEST_F(RemoveProduct, WithNoDataTxtTheListIsEmpty) {
  dialog = open(IDM_REMOVE_PRODUCT, IDD_REMOVE_PRODUCT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dc.itemCount(IDC_PRODUCT_LIST), 0);
  // A Yes stands ready, so if a question came, its answer would not be what keeps data.txt from
  // being created.
  t.prompts.answers.push_back(PromptAnswer::Yes);
  press(IDC_OK);
  EXPECT_FALSE(pathExists(t.path("data.txt")));
  EXPECT_TRUE(dialog->writesUserFiles());
  press(IDC_CANCEL);
  EXPECT_EQ(t.shell.openDialog(IDD_REMOVE_PRODUCT), nullptr);
}

// A data.txt that is there but cannot be read offers nothing and says so.
TEST_F(RemoveProduct, ADataTxtThatCannotBeReadIsTold) {
  // A directory by that name exists but cannot be read as a file, which sets this apart from the
  // missing data.txt above.
  ASSERT_TRUE(makeDirectory(t.path("data.txt")));
  dialog = open(IDM_REMOVE_PRODUCT, IDD_REMOVE_PRODUCT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dc.itemCount(IDC_PRODUCT_LIST), 0);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{std::string(kProductsNotReadMessage) + "data.txt could not be read"});
}

}  // namespace
}  // namespace qiv

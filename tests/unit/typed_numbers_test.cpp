// Numbers as people type them, on every screen and dialog that reads an edit
// as a number: a decimal comma counts as the point, in the figures and in the
// files, which get the number with a point. And the burned energy that ADD
// and the report take is the one that was counted, never a cut of its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/canvas_queries.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"
#include "users/profile_dialog.h"

namespace qiv {
namespace {

using Texts = std::vector<std::string>;

const UserProfile kMan{"30", "165", "men", "medium", "none"};

struct TypedNumbers : LoggedInTest {
  TypedNumbers() { t.app.profile = kMan; }
  void press(int id) { t.app.controlNotification(id, kButtonClicked); }
  void type(int id, const std::string& text) {
    t.controls.setText(id, text);
    t.app.controlNotification(id, kEditUpdate);
  }
  void choose(int id, const std::string& text) {
    ASSERT_TRUE(t.controls.selectText(id, text)) << text;
    t.app.controlNotification(id, kSelectionChange);
  }
  std::string shown(int id) const { return t.controls.text(id, 1000); }
  std::string bytes(const std::string& file) const { return readFileStart(userFilePath(t.app.session, file), 100000); }
  // Opens the dialog that the menu command or the button opens, and runs its init.
  DialogHandler* openDialog(int templateId) {
    DialogHandler* dialog = t.shell.openDialog(templateId);
    if (dialog) dialog->init(dc);
    return dialog;
  }
  Texts dayFiles() const { return {bytes("bilans.ASC"), bytes("z1.ASC"), bytes("z2.ASC")}; }

  // The composer with a product chosen.
  void composerWith(const std::string& main, const std::string& sub, const std::string& product) {
    t.app.menuCommand(IDM_NUTRITIONS);
    t.paint();
    choose(IDC_MAIN_CATEGORY, main);
    choose(IDC_SUBCATEGORY, sub);
    choose(IDC_PRODUCTS, product);
  }

  MemoryControls dc;
};

// 68,2 kg at 165 cm: BMI 25.05 (68 would give 24.97); the weight report gets 68.2.
TEST_F(TypedNumbers, TheBmiCountsACommaAsThePointAndReportsTheWeightWithAPoint) {
  t.app.menuCommand(IDM_BMI);
  t.controls.setText(IDC_BODY_WEIGHT, "68,2");
  press(IDC_COUNT_BMI);
  EXPECT_EQ(textAtOrNone(t.paint(), 65, 280), "25.05");
  press(IDC_SAVE_BMI_REPORT);
  DialogHandler* dialog = openDialog(IDD_SAVE_WEIGHT_REPORT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dc.text(IDC_REPORT_WEIGHT, 100), "68.2");
  dialog->command(dc, IDC_OK, kButtonClicked);
  EXPECT_NE(bytes("waga.ASC").find("body weight[kg]: 68.2\t"), std::string::npos) << bytes("waga.ASC");
  EXPECT_EQ(bytes("wykwag.txt").substr(0, 14), "5.2.2009;68.2;");
}

// 80,5 kg, a man of 180 cm and 30 years: 1870.845 (80 would give 1863.97).
TEST_F(TypedNumbers, TheBmrCountsACommaAsThePoint) {
  t.app.profile = {"30", "180", "men", "medium", "none"};
  t.app.menuCommand(IDM_BMR);
  t.controls.setText(IDC_BODY_WEIGHT, "80,5");
  press(IDC_COUNT_BMR);
  EXPECT_EQ(textAtOrNone(t.paint(), 65, 280), "1870.");
}

TEST_F(TypedNumbers, TheWhrCountsCommasAsPointsAndReportsThemWithPoints) {
  t.app.menuCommand(IDM_WHR);
  t.controls.setText(IDC_WAIST, "70,5");
  t.controls.setText(IDC_HIP, "100,0");
  press(IDC_COUNT_WHR);
  EXPECT_EQ(textAtOrNone(t.paint(), 75, 350), "0.705");
  press(IDC_SAVE_WHR_REPORT);
  ASSERT_NE(openDialog(IDD_SAVE_WHR_REPORT), nullptr);
  EXPECT_EQ(dc.text(IDC_REPORT_WAIST, 100), "70.5");
}

// 150,5 g of frozen plums count as 150.5 g, on the screen, in the list and in the day's files.
TEST_F(TypedNumbers, TheComposerCountsACommaAsThePointAndListsAndStoresThePortionWithAPoint) {
  composerWith("fruits", "frozen", "frozen plums");
  type(IDC_PORTION_WEIGHT, "150,5");
  EXPECT_EQ((Texts{shown(IDC_PORTION_KCAL), shown(IDC_PORTION_PROTEIN), shown(IDC_PORTION_FAT),
                   shown(IDC_PORTION_CARB)}),
            (Texts{"67.725", "0.7525", "0.301", "15.5015"}));
  press(IDC_ADD_TO_LIST);
  EXPECT_EQ(t.controls.items(IDC_YOUR_LIST), Texts{"frozen plums  150.5g"});
  EXPECT_EQ(shown(IDC_TOTAL_WEIGHT), "150.5");
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n67.725\r\n0.7525\r\n0.301\r\n15.5015");
  ASSERT_TRUE(t.controls.selectText(IDC_YOUR_LIST, "frozen plums  150.5g"));
  press(IDC_REMOVE_FROM_LIST);
  EXPECT_EQ(bytes("bilans.ASC"), "5.2.2009\r\n0.\r\n0.\r\n0.\r\n0.");
}

// Remove counts the portion in double precision and keeps the result in
// single: a portion added and removed leaves exactly nothing, where
// single-precision steps would leave a last bit (-1.19209e-007 and the like).
TEST_F(TypedNumbers, APortionAddedAndRemovedLeavesTheDayExactlyAtZero) {
  struct Portion {
    const char *main, *sub, *product, *weight, *item;
  };
  const Portion portions[] = {{"fish", "fresh", "carp", "120", "carp  120.0g"},
                              {"meat", "pork", "pork-loin(with bone)", "250", "pork-loin(with bone)  250.0g"},
                              {"fruits", "frozen", "frozen plums", "150", "frozen plums  150.0g"}};
  for (const Portion& p : portions) {
    SCOPED_TRACE(p.product);
    composerWith(p.main, p.sub, p.product);
    type(IDC_PORTION_WEIGHT, p.weight);
    press(IDC_ADD_TO_LIST);
    ASSERT_TRUE(t.controls.selectText(IDC_YOUR_LIST, p.item));
    press(IDC_REMOVE_FROM_LIST);
    EXPECT_EQ(dayFiles(), (Texts{"5.2.2009\r\n0.\r\n0.\r\n0.\r\n0.", "0.", "0."}));
    EXPECT_TRUE(t.prompts.shown.empty());
  }
}

// 13,3 g of proteins go into data.txt as 13.3, and the composer counts them so.
TEST_F(TypedNumbers, TheAddProductDialogWritesCommasAsPoints) {
  t.app.menuCommand(IDM_ADD_PRODUCT);
  DialogHandler* dialog = openDialog(IDD_ADD_PRODUCT);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dc.selectText(IDC_PRODUCT_MAIN_CATEGORY, "fruits"));
  dialog->command(dc, IDC_PRODUCT_MAIN_CATEGORY, kSelectionChange);
  ASSERT_TRUE(dc.selectText(IDC_PRODUCT_SUBCATEGORY, "fresh"));
  dc.setText(IDC_PRODUCT_NAME, "green beans");
  const std::pair<int, const char*> typed[] = {{IDC_PRODUCT_MASS, "100,0"}, {IDC_PRODUCT_KCAL, "31,5"},
                                               {IDC_PRODUCT_PROTEIN, "13,3"}, {IDC_PRODUCT_FAT, "0,2"},
                                               {IDC_PRODUCT_CARB, "7,1"}};
  for (const auto& [id, text] : typed) dc.setText(id, text);
  dialog->command(dc, IDC_OK, kButtonClicked);
  EXPECT_EQ(readFileStart(t.path("data.txt"), 1000), "fruits;fresh;green beans;100.0;31.5;13.3;0.2;7.1;\r\n");
  composerWith("fruits", "fresh", "green beans");
  type(IDC_PORTION_WEIGHT, "200");
  EXPECT_EQ(shown(IDC_PORTION_PROTEIN), "26.6");
}

TEST_F(TypedNumbers, TheProfileKeepsAHeightTypedWithACommaWithAPoint) {
  t.app.menuCommand(IDM_PROFILE);
  DialogHandler* dialog = openDialog(IDD_PROFILE);
  ASSERT_NE(dialog, nullptr);
  dc.setText(kAgeEditId, "30");
  dc.setText(kHeightEditId, "165,5");
  ASSERT_TRUE(dc.selectText(kSexComboId, "men"));
  dialog->command(dc, IDC_OK, kButtonClicked);
  EXPECT_EQ(t.app.profile.height, "165.5");
  EXPECT_EQ(bytes("info.ASC").substr(0, 11), "30\r\n165.5\r\n");
}

TEST_F(TypedNumbers, TheLimitsKeepACommaAsThePoint) {
  t.app.menuCommand(IDM_DAILY_REQUIREMENT);
  t.paint();
  const int edits[] = {IDC_KCAL_LOW_LIMIT, IDC_KCAL_HIGH_LIMIT, IDC_PROTEIN_LOW_LIMIT, IDC_PROTEIN_HIGH_LIMIT,
                       IDC_FAT_LOW_LIMIT,  IDC_FAT_HIGH_LIMIT,  IDC_CARB_LOW_LIMIT,    IDC_CARB_HIGH_LIMIT};
  const char* typed[] = {"1500", "2000", "50,5", "80", "40", "70,5", "200", "300"};
  for (int i = 0; i < 8; ++i) t.controls.setText(edits[i], typed[i]);
  press(IDC_ACTIVATE_LIMITS);
  EXPECT_EQ(bytes("zapot.ASC"), "1\r\n1500\r\n2000\r\n50.5\r\n80\r\n40\r\n70.5\r\n200\r\n300\r\n");
  EXPECT_FLOAT_EQ(t.app.limits.proteinLow, 50.5f);
}

TEST_F(TypedNumbers, TheEnergyBalanceCountsABmrTypedWithACommaAsTyped) {
  t.app.menuCommand(IDM_ENERGY_BALANCE);
  t.paint();
  t.controls.setText(IDC_BMR_KCAL, "1700,5");
  press(IDC_COUNT_ENERGY_BALANCE);
  EXPECT_EQ(t.app.energyBalance.bmr, 1700.5f);
}

// ---- burned calories ----

struct BurnedNumbers : TypedNumbers {
  BurnedNumbers() {
    t.app.menuCommand(IDM_BURN_CALORIES);
    t.paint();
  }
  void count(const std::string& activity, const std::string& minutes) {
    ASSERT_TRUE(t.controls.selectText(IDC_ACTIVITIES, activity)) << activity;
    t.controls.setText(IDC_MINUTES, minutes);
    press(IDC_COUNT_BURNED);
  }
};

TEST_F(BurnedNumbers, MinutesTypedWithACommaCountAndAreReportedWithAPoint) {
  count("joga", "7,5");
  EXPECT_EQ(shown(IDC_BURNED_KCAL), "30.75");
  press(IDC_SAVE_BURNED_REPORT);
  DialogHandler* dialog = openDialog(IDD_SAVE_BURNED_REPORT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dc.text(IDC_BURNED_REPORT_MINUTES, 100), "7.5");
  dialog->command(dc, IDC_OK, kButtonClicked);
  EXPECT_NE(bytes("cwiczenia.ASC").find("time[min]: 7.5  calories burned[kcal]: 30.75  "), std::string::npos)
      << bytes("cwiczenia.ASC");
}

// 1e30 minutes of joga show 4.09999999e+030: ADD adds that energy, not the 4100
// of its first 14 characters, each time it is pressed.
TEST_F(BurnedNumbers, AddAddsTheEnergyThatWasCountedNotACutOfItsText) {
  count("joga", "1e30");
  EXPECT_EQ(shown(IDC_BURNED_KCAL), "4.09999999e+030");
  press(IDC_ADD_BURNED);
  const float once = 4.1e30f;
  EXPECT_EQ(bytes("erg.txt"), "5.2.2009;" + formatNumber(once, 15) + ";");
  EXPECT_EQ(t.app.burnedToday.kcal, once);
  press(IDC_ADD_BURNED);
  const float twice = single(static_cast<double>(once) + once);
  EXPECT_EQ(bytes("erg.txt"), "5.2.2009;" + formatNumber(twice, 15) + ";");
  EXPECT_EQ(shown(IDC_BURNED_TODAY), formatNumber(twice, 15));
}

// The report holds five characters of each number: one that they would turn
// into another number is refused by its field, and no dialog opens.
TEST_F(BurnedNumbers, AReportThatWouldCutANumberIntoAnotherIsRefused) {
  struct Case {
    const char *activity, *minutes, *field;
  };
  const Case cases[] = {{"joga", "1e30", "Burned[kcal]"},      // 4.099 of 4.09999999e+030
                        {"jogging", "10000", "Burned[kcal]"},  // 13000 of 130000.
                        {"sitting", "123456", "time[min]"},    // 12345 of 123456
                        {"sitting", "0,001", "Burned[kcal]"}}; // 3.e-0 of 3.00000003e-004
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    t.prompts.shown.clear();
    count(c.activity, c.minutes);
    press(IDC_SAVE_BURNED_REPORT);
    EXPECT_EQ(t.prompts.texts(), Texts{fieldOutOfRangeMessage(c.field)});
    EXPECT_EQ(t.shell.openDialog(IDD_SAVE_BURNED_REPORT), nullptr);
  }
  EXPECT_FALSE(pathExists(userFilePath(t.app.session, "cwiczenia.ASC")));
}

}  // namespace
}  // namespace qiv

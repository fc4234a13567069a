// Typed texts with a character that Windows-1250 lacks: every place where a
// typed text goes into a file refuses it with a message and writes nothing;
// the counts whose texts go on into a report keep none of it.
#include "ui/typed_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/text_file.h"
#include "platform/control_codes.h"
#include "support/logged_in_test.h"
#include "ui/resource_ids.h"
#include "users/user_registry.h"

namespace qiv {
namespace {

// Every file below `directory` (relative name, bytes).
void collectFiles(const std::string& directory, const std::string& relative,
                  std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  if (!fileSystem().listDirectory(directory, names)) {
    files[relative] = readFileStart(directory, 1 << 20);
    return;
  }
  for (const std::string& name : names)
    collectFiles(joinPath(directory, name), relative + kPathSeparator + name, files);
}

std::map<std::string, std::string> filesBelow(const std::string& directory) {
  std::map<std::string, std::string> files;
  collectFiles(directory, "", files);
  return files;
}

using Texts = std::vector<std::pair<int, std::string>>;

struct ToFileCase {
  const char* name;
  int menuCommand;    // the screen where it is typed, or the command of the dialog
  int opener;         // the main window's button that opens the dialog; 0: none
  int dialog;         // the dialog's template; 0: typed on the main window
  Texts choices;      // list and combo items chosen first (control, item)
  Texts texts;        // fine texts typed first, enough for a write
  int unconvertible;  // then typed again with a character Windows-1250 lacks
  int press;          // what sends the texts on their way
  const char* message = kUnconvertibleTextMessage;
  const char* caption = kWindowTitle;
};

void PrintTo(const ToFileCase& c, std::ostream* os) { *os << c.name; }

// Ann with her profile, the user list and a weight report.
class TypedTextToFile : public LoggedInTest, public ::testing::WithParamInterface<ToFileCase> {
 protected:
  TypedTextToFile() {
    t.app.profile = UserProfile{"30", "165", "women", "medium", "none"};
    put("users.ASC", "ann");
    put(std::string("ann") + kPathSeparator + "info.ASC", "30\r\n165\r\nwomen\r\nmedium\r\nnone");
    put(std::string("ann") + kPathSeparator + "waga.ASC",
        "date: 4.2.2009\tbody weight[kg]: 70\tBMI: 25.71\tother: \t\r\n");
  }
  void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(t.path(name), bytes)); }

  // Chooses, types and presses on the dialog's controls, or on the main window's.
  void choose(Controls& controls, DialogHandler* dialog, const Texts& choices) {
    for (const auto& [id, item] : choices) {
      int index = -1;
      for (int i = 0; i < controls.itemCount(id); ++i)
        if (controls.itemText(id, i) == item) index = i;
      ASSERT_GE(index, 0) << item;
      controls.select(id, index);
      if (dialog)
        dialog->command(controls, id, kSelectionChange);
      else
        t.app.controlNotification(id, kSelectionChange);
    }
  }
  void press(Controls& controls, DialogHandler* dialog, int id) {
    if (dialog)
      dialog->command(controls, id, kButtonClicked);
    else
      t.app.controlNotification(id, kButtonClicked);
  }
};

TEST_P(TypedTextToFile, IsRefusedWithAMessageAndNothingIsWritten) {
  const ToFileCase& c = GetParam();
  t.app.menuCommand(c.menuCommand);
  t.paint();
  if (c.opener) t.app.controlNotification(c.opener, kButtonClicked);
  MemoryControls dialogControls;
  DialogHandler* dialog = nullptr;
  if (c.dialog) {
    dialog = t.shell.openDialog(c.dialog);
    ASSERT_NE(dialog, nullptr);
    dialog->init(dialogControls);
  }
  MemoryControls& controls = dialog ? dialogControls : t.controls;
  choose(controls, dialog, c.choices);
  for (const auto& [id, text] : c.texts) controls.setText(id, text);
  controls.typeUnconvertible(c.unconvertible, "a?");
  const std::map<std::string, std::string> before = filesBelow(t.dir);
  t.prompts.answers = {PromptAnswer::Yes};  // to the viewer's question
  t.prompts.shown.clear();

  press(controls, dialog, c.press);

  ASSERT_FALSE(t.prompts.shown.empty());
  EXPECT_EQ(t.prompts.shown.back().text, c.message);
  EXPECT_EQ(t.prompts.shown.back().caption, c.caption);
  EXPECT_EQ(filesBelow(t.dir), before);
  if (c.dialog) {
    EXPECT_EQ(t.shell.openDialog(c.dialog), dialog) << "the dialog closed, and its texts with it";
  }
  EXPECT_EQ(controls.text(c.unconvertible, 99), "a?") << "the typing is lost";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextToFile,
    ::testing::Values(
        ToFileCase{"UserName", IDM_USERS, 0, IDD_USERS, {}, {}, IDC_USER_NAME, IDC_ADD_USER,
                   kUnconvertibleNameMessage, kErrorCaption},
        ToFileCase{"Profile", IDM_PROFILE, 0, IDD_PROFILE, {}, {{IDC_PROFILE_HEIGHT, "170"}}, IDC_PROFILE_AGE, IDC_OK},
        ToFileCase{"Limits", IDM_DAILY_REQUIREMENT, 0, 0, {},
                   {{IDC_KCAL_LOW_LIMIT, "2000"}, {IDC_KCAL_HIGH_LIMIT, "2500"}, {IDC_PROTEIN_LOW_LIMIT, "50"},
                    {IDC_PROTEIN_HIGH_LIMIT, "100"}, {IDC_FAT_LOW_LIMIT, "50"}, {IDC_FAT_HIGH_LIMIT, "100"},
                    {IDC_CARB_LOW_LIMIT, "200"}, {IDC_CARB_HIGH_LIMIT, "300"}},
                   IDC_FAT_HIGH_LIMIT, IDC_ACTIVATE_LIMITS},
        ToFileCase{"Product",
                   IDM_ADD_PRODUCT,
                   0,
                   IDD_ADD_PRODUCT,
                   {{IDC_PRODUCT_MAIN_CATEGORY, "fruits"}, {IDC_PRODUCT_SUBCATEGORY, "fresh"}},
                   {{IDC_PRODUCT_NAME, "green apples"}, {IDC_PRODUCT_KCAL, "52"}, {IDC_PRODUCT_PROTEIN, "0.4"},
                    {IDC_PRODUCT_FAT, "0.3"}, {IDC_PRODUCT_CARB, "11.8"}},
                   IDC_PRODUCT_NAME,
                   IDC_OK},
        ToFileCase{"WeightReport", IDM_BMI, IDC_SAVE_BMI_REPORT, IDD_SAVE_WEIGHT_REPORT, {},
                   {{IDC_REPORT_WEIGHT, "70"}}, IDC_REPORT_OTHER, IDC_OK},
        ToFileCase{"WhrReport", IDM_WHR, IDC_SAVE_WHR_REPORT, IDD_SAVE_WHR_REPORT, {},
                   {{IDC_REPORT_WAIST, "70"}, {IDC_REPORT_HIP, "90"}}, IDC_REPORT_DATE, IDC_OK},
        ToFileCase{"CalorieReport", IDM_NUTRITIONS, IDC_SAVE_CALORIE_REPORT, IDD_SAVE_CALORIE_REPORT, {}, {},
                   IDC_CALORIE_REPORT_OTHER, IDC_OK},
        ToFileCase{"Recipe", IDM_NUTRITIONS, IDC_SAVE_RECIPE, IDD_SAVE_RECIPE, {}, {{IDC_RECIPE_NAME, "soup"}},
                   IDC_RECIPE_TEXT, IDC_OK},
        ToFileCase{"BurnedReport", IDM_BURN_CALORIES, IDC_SAVE_BURNED_REPORT, IDD_SAVE_BURNED_REPORT, {}, {},
                   IDC_BURNED_REPORT_OTHER, IDC_OK},
        ToFileCase{"EditedReport", IDM_WEIGHT_REPORTS, 0, 0, {}, {}, IDC_REPORT_TEXT, IDC_SAVE_REPORT_CHANGES},
        // The weight goes into "Your list" as typed, and from there into recipes.
        ToFileCase{"ComposerWeight",
                   IDM_NUTRITIONS,
                   0,
                   0,
                   {{IDC_MAIN_CATEGORY, "fruits"}, {IDC_SUBCATEGORY, "frozen"}, {IDC_PRODUCTS, "frozen plums"}},
                   {},
                   IDC_PORTION_WEIGHT,
                   IDC_ADD_TO_LIST}),
    [](const ::testing::TestParamInfo<ToFileCase>& info) { return std::string(info.param.name); });

// A count keeps the typed texts for the report it may open; one that does
// not convert is refused before it is kept.
struct CountCase {
  const char* name;
  int menuCommand;
  std::vector<int> edits;
  int count;
  std::string (*kept)(const Application& app);
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class TypedTextCounted : public LoggedInTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TypedTextCounted, IsRefusedAndNotKeptForTheReport) {
  const CountCase& c = GetParam();
  t.app.profile = UserProfile{"30", "165", "women", "medium", "none"};
  t.app.menuCommand(c.menuCommand);
  t.paint();
  for (int id : c.edits) t.controls.setText(id, "70");
  t.controls.typeUnconvertible(c.edits.back(), "7?");
  t.app.controlNotification(c.count, kButtonClicked);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kUnconvertibleTextMessage});
  EXPECT_EQ(c.kept(t.app).find('?'), std::string::npos) << c.kept(t.app);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextCounted,
    ::testing::Values(
        CountCase{"Bmi", IDM_BMI, {IDC_BODY_WEIGHT}, IDC_COUNT_BMI,
                  [](const Application& app) { return app.bmiResult.weightText; }},
        CountCase{"Bmr", IDM_BMR, {IDC_BODY_WEIGHT}, IDC_COUNT_BMR,
                  [](const Application& app) { return app.bmiResult.weightText; }},
        CountCase{"Whr", IDM_WHR, {IDC_WAIST, IDC_HIP}, IDC_COUNT_WHR,
                  [](const Application& app) { return app.whrResult.waistText + app.whrResult.hipText; }}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// The report of the burned calories starts from the minutes as typed.
class TypedTextCarried : public LoggedInTest {};

TEST_F(TypedTextCarried, BurnedMinutesThatDoNotConvertOpenNoReport) {
  t.app.menuCommand(IDM_BURN_CALORIES);
  t.paint();
  t.controls.typeUnconvertible(IDC_MINUTES, "3?");
  t.app.controlNotification(IDC_SAVE_BURNED_REPORT, kButtonClicked);
  EXPECT_EQ(t.prompts.texts(), std::vector<std::string>{kUnconvertibleTextMessage});
  EXPECT_EQ(t.shell.openDialog(IDD_SAVE_BURNED_REPORT), nullptr);
}

}  // namespace
}  // namespace qiv

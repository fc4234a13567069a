/*
 * Holds the accessible names against the control table in both directions: inputs found in
 * kControlTable must get a worded name, and rows of kAccessibleNames must lead back to a control.
 * Dialog names sit in a separate table, looked up by dialog and id together, and pass the same
 * wording checks. The tests only read these tables, so they need no window and no order among
 * themselves.
 */
#include "ui/accessible_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ui/control_table.h"
#include "ui/resource_ids.h"

namespace qiv {
namespace {

bool isInput(const ControlSpec& control) {
  return control.kind == ControlClass::Edit || control.kind == ControlClass::ListBox ||
         control.kind == ControlClass::ComboBox;
}

bool hasLetter(const std::string& text) {
  // The bytes are taken as unsigned char because std::isalpha is undefined for negative values
  // other than EOF, which a signed char can hold.
  for (unsigned char c : text)
    if (std::isalpha(c)) return true;
  return false;
}

// A field named by a number is one that took a neighbour's text.
TEST(AccessibleNames, EveryInputOfEveryScreenHasAWordedName) {
  int inputs = 0;
  for (int i = 0; i < kControlCount; ++i) {
    const ControlSpec& control = kControlTable[i];
    if (!isInput(control)) continue;
    ++inputs;
    const char* name = accessibleName(control.id);
    // Fatal, since the lines below build a std::string from the pointer, which must not be null.
    ASSERT_NE(name, nullptr) << "control " << control.id;
    EXPECT_TRUE(hasLetter(name)) << "control " << control.id << ": \"" << name << "\"";
    // A name copied from a caption could bring along its "&" mnemonic mark or a colon.
    EXPECT_EQ(std::string(name).find_first_of("&:"), std::string::npos) << name;
  }
  // Without this floor the test would pass even if isInput matched nothing and the loop checked no
  // name.
  EXPECT_GE(inputs, 20);
}

TEST(AccessibleNames, EveryNameBelongsToAControlOfTheWindowOnce) {
  for (int i = 0; i < kAccessibleNameCount; ++i) {
    EXPECT_NE(findControl(kAccessibleNames[i].id), nullptr) << kAccessibleNames[i].id;
    for (int j = i + 1; j < kAccessibleNameCount; ++j) EXPECT_NE(kAccessibleNames[i].id, kAccessibleNames[j].id);
  }
}

// The scroll buttons' captions are arrows; their names say what they do.
TEST(AccessibleNames, ScrollButtonsAreNamedInWords) {
  const struct {
    int id;
    const char* name;
  } kCases[] = {{IDC_SCROLL_LINE_DOWN, "Down 5 lines"}, {IDC_SCROLL_LINE_UP, "Up 5 lines"},
                {IDC_SCROLL_PAGE_DOWN, "Down 12 lines"}, {IDC_SCROLL_PAGE_UP, "Up 12 lines"},
                {IDC_SCROLL_FAR_DOWN, "Page down"},    {IDC_SCROLL_FAR_UP, "Page up"}};
  for (const auto& c : kCases) {
    ASSERT_NE(accessibleName(c.id), nullptr) << c.id;
    EXPECT_STREQ(accessibleName(c.id), c.name);
  }
  EXPECT_EQ(accessibleName(IDC_COUNT_BMI), nullptr);  // a worded caption names its button
}

}  // namespace
}  // namespace qiv

namespace qiv {
namespace {

TEST(AccessibleNames, DialogNamesAreWordsOncePerField) {
  for (int i = 0; i < kDialogAccessibleNameCount; ++i) {
    const DialogAccessibleName& row = kDialogAccessibleNames[i];
    EXPECT_TRUE(hasLetter(row.name)) << row.dialog << "/" << row.id;
    EXPECT_EQ(std::string(row.name).find_first_of("&:"), std::string::npos) << row.name;
    EXPECT_STREQ(dialogAccessibleName(row.dialog, row.id), row.name);
    // Only a repeated pair fails: two dialogs may share an id, while in the window's table the id
    // alone must be unique.
    for (int j = i + 1; j < kDialogAccessibleNameCount; ++j)
      EXPECT_FALSE(row.dialog == kDialogAccessibleNames[j].dialog && row.id == kDialogAccessibleNames[j].id);
  }
  // The same id in another dialog is another field.
  EXPECT_EQ(dialogAccessibleName(IDD_ABOUT, IDC_USER_LIST), nullptr);
}

}  // namespace
}  // namespace qiv

/*
 * Takes a product from the dialog's controls to a line in data.txt. A chosen main category fills
 * the subcategory box; OK gathers the chosen and typed texts into a NewProduct, which must pass
 * newProductRefusal and then outOfRangeField before it is appended. Once the typed texts convert,
 * each outcome ends in a message and a reload of the user products into the shared store.
 */
#include "food/add_product_dialog.h"

#include <iterator>
#include <utility>

#include "base/number_text.h"
#include "base/text_chars.h"
#include "food/food_tables.h"
#include "platform/control_codes.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr int kNameChars = 149;
constexpr int kValueChars = 29;
constexpr const char* kDefaultMass = "100";

// The edits whose texts are filed.
constexpr int kTypedEdits[] = {IDC_PRODUCT_NAME,    IDC_PRODUCT_MASS, IDC_PRODUCT_KCAL,
                               IDC_PRODUCT_PROTEIN, IDC_PRODUCT_FAT,  IDC_PRODUCT_CARB};
// The edits emptied after a product was filed (the mass goes back to "100").
constexpr int kClearedEdits[] = {IDC_PRODUCT_NAME, IDC_PRODUCT_KCAL, IDC_PRODUCT_PROTEIN, IDC_PRODUCT_FAT,
                                 IDC_PRODUCT_CARB};

// Compares the character itself, so the answer does not depend on the locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A ";" or a line break would move the texts into other fields, or other
// lines, when data.txt is read back.
bool breaksTheLine(const std::string& text) { return text.find_first_of(";\r\n") != std::string::npos; }

// The label of the first value beyond single precision; nullptr when every one reads as a number the composer can
// count with.
const char* outOfRangeField(const NewProduct& p) {
  // The order decides which label is told when several values are out of range: the first in this
  // list.
  const std::pair<const std::string*, const char*> values[] = {{&p.mass, "Mass[g]"},
                                                               {&p.kcal, "Calories[kcal]"},
                                                               {&p.protein, "Proteins[g]"},
                                                               {&p.fat, "Fat[g]"},
                                                               {&p.carbohydrate, "Carbohydrates[g]"}};
  for (const auto& [text, field] : values)
    if (!checkedNumber(*text)) return field;
  return nullptr;
}

}  // namespace

std::string lowerAsciiLetters(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The tests run from missing texts to separators to leading digits, and the first that fails gives
// the message.
const char* newProductRefusal(const NewProduct& p) {
  const std::string* const others[] = {&p.mainCategory, &p.subcategory, &p.mass, &p.kcal,
                                       &p.protein,      &p.fat,         &p.carbohydrate};
  bool complete = p.name.size() >= 4;
  for (const std::string* text : others) complete = complete && !text->empty();
  if (!complete) return kIncompleteProductMessage;
  bool breaks = breaksTheLine(p.name);
  for (const std::string* text : others) breaks = breaks || breaksTheLine(*text);
  if (breaks) return kSeparatorInProductMessage;
  // Only the first character counts here, so ".5" and "-3" are refused. Mass and energy are not
  // looked at; add() passes them on to outOfRangeField with the rest.
  if (!isDigit(charAt(p.protein, 0)) || !isDigit(charAt(p.fat, 0)) || !isDigit(charAt(p.carbohydrate, 0)))
    return kNotNumbersMessage;
  return nullptr;
}

// All eight are plain strings, so two of them swapped would still compile and put values into the
// wrong fields of the line.
UserProductFields userProductFields(const NewProduct& p) {
  return {p.mainCategory, p.subcategory, p.name, p.mass, p.kcal, p.protein, p.fat, p.carbohydrate};
}

void AddProductDialog::init(Controls& controls) {
  controls.setText(IDC_PRODUCT_MASS, kDefaultMass);
  // Emptying the box first keeps the categories from being listed twice if init runs again.
  controls.clearItems(IDC_PRODUCT_MAIN_CATEGORY);
  for (const FoodCategory& category : kFoodCategories)
    controls.addItem(IDC_PRODUCT_MAIN_CATEGORY, category.mainCategory);
}

void AddProductDialog::command(Controls& controls, int id, int code) {
  if (closedByCancel(ports_.host, *this, id)) return;
  switch (id) {
    case IDC_PRODUCT_MAIN_CATEGORY:
      // Other notifications of the box must not refill the subcategories, which would drop the
      // choice made there.
      if (code != kSelectionChange) break;
      controls.clearItems(IDC_PRODUCT_SUBCATEGORY);
      for (const std::string& subcategory :
           subcategoriesOf(controls.selectedText(IDC_PRODUCT_MAIN_CATEGORY), MatchSite::MainCategoryProductDialog))
        controls.addItem(IDC_PRODUCT_SUBCATEGORY, subcategory);
      break;
    case IDC_OK:
      add(controls);
      break;
    default:
      break;
  }
}

void AddProductDialog::add(Controls& controls) {
  if (!typedTextsConvert(ports_.prompts, PromptOwner::Dialog, controls, {std::begin(kTypedEdits), std::end(kTypedEdits)})) return;
  NewProduct product{controls.selectedText(IDC_PRODUCT_MAIN_CATEGORY),
                     controls.selectedText(IDC_PRODUCT_SUBCATEGORY),
                     lowerAsciiLetters(controls.text(IDC_PRODUCT_NAME, kNameChars)),
                     typedNumberText(controls.text(IDC_PRODUCT_MASS, kValueChars)),
                     typedNumberText(controls.text(IDC_PRODUCT_KCAL, kValueChars)),
                     typedNumberText(controls.text(IDC_PRODUCT_PROTEIN, kValueChars)),
                     typedNumberText(controls.text(IDC_PRODUCT_FAT, kValueChars)),
                     typedNumberText(controls.text(IDC_PRODUCT_CARB, kValueChars))};
  // This message comes on top of the refusal: for "egg", with 3 characters, the user first reads
  // kShortNameMessage and then kIncompleteProductMessage from newProductRefusal.
  if (product.name.size() < 4) ports_.prompts.inform(kShortNameMessage, PromptIcon::Information, PromptOwner::Dialog);
  if (const char* refusal = newProductRefusal(product)) {
    ports_.prompts.inform(refusal, PromptIcon::Information, PromptOwner::Dialog);
  } else if (const char* field = outOfRangeField(product)) {
    ports_.prompts.inform(fieldOutOfRangeMessage(field), PromptIcon::Information, PromptOwner::Dialog);
  } else if (!appendUserProduct(session_, userProductFields(product))) {
    ports_.prompts.inform(kProductNotWrittenMessage, PromptIcon::Information, PromptOwner::Dialog);
  } else {
    ports_.prompts.inform(kProductAddedMessage, PromptIcon::Information, PromptOwner::Dialog);
    // The two categories stay chosen, so another product of the same group can be typed at once.
    controls.setText(IDC_PRODUCT_MASS, kDefaultMass);
    for (int edit : kClearedEdits) controls.setText(edit, "");
  }
  // Runs after a refusal or a failed write as well as after a success; only the early return for
  // texts that do not convert skips it.
  loadUserProducts(session_, store_);
}

}  // namespace qiv

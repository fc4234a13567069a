#include "food/composer_screen.h"

#include <memory>
#include <optional>

#include "base/number_text.h"
#include "food/daily_balance.h"
#include "food/food_tables.h"
#include "food/product_search_dialog.h"
#include "platform/control_codes.h"
#include "ui/resource_ids.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr FontSpec kLabelFont{14, 0, false};
constexpr FontSpec kWeightLabelFont{15, kBold, false};
constexpr Color kRed{255, 0, 0};

struct Label {
  int x, y;
  const char* text;
};

const Label kLabels[] = {
    {25, 75, "Choose main category:"}, {330, 75, "Choose product:"}, {25, 145, "Choose subcategory:"},
};
const Label kValueLabels[] = {
    {125, 240, "[kcal]"},          {222, 240, "proteins[g]"},     {320, 240, "fat[g]"},
    {400, 240, "carbohydrates[g]"}, {25, 320, "Your list:"},       {400, 340, "Total weight[g]:"},
    {400, 370, "Calories[kcal]:"},  {400, 400, "proteins[g]:"},    {400, 430, "Fat[g]:"},
    {400, 460, "Carbohydrates[g]:"}, {400, 490, "P:F:C"},          {600, 340, "Carb Exch:"},
    {600, 400, "Protein-Fat Exch:"},
};

constexpr const char* kPlaceholder = "   -";
constexpr int kChoiceChars = 99;
constexpr int kWeightChars = 7;   // the recalculation reads this much of the weight
constexpr int kFieldChars = 29;   // Add reads this much of the weight and the values
constexpr int kTotalChars = 99;
constexpr int kAddDigits = 6;
constexpr int kRemoveDigits = 5;

// The fields a refused number is told by.
constexpr const char* kWeightField = "Food weight[g]";
constexpr const char* kListField = "Your list";
// Why a write of the day's store may fail unseen: every number was checked before.
constexpr const char* kUntold = "the composer tells no file errors";

// Energy, proteins, fat and carbohydrates of the portion and of the list.
constexpr int kPortionStatics[] = {IDC_PORTION_KCAL, IDC_PORTION_PROTEIN, IDC_PORTION_FAT, IDC_PORTION_CARB};
constexpr int kTotalStatics[] = {IDC_TOTAL_KCAL, IDC_TOTAL_PROTEIN, IDC_TOTAL_FAT, IDC_TOTAL_CARB};
constexpr int kRatioStatics[] = {IDC_RATIO_PROTEIN, IDC_RATIO_FAT, IDC_RATIO_CARB};
// What an emptied list shows "0" in.
constexpr int kEmptiedListStatics[] = {IDC_TOTAL_WEIGHT, IDC_TOTAL_KCAL,   IDC_TOTAL_PROTEIN, IDC_TOTAL_FAT,
                                       IDC_TOTAL_CARB,   IDC_RATIO_PROTEIN, IDC_RATIO_FAT,    IDC_RATIO_CARB,
                                       IDC_CARB_EXCHANGES, IDC_PROTEIN_FAT_EXCHANGES};

std::string selectedText(const Controls& controls, int id, int maxChars) {
  return controls.selectedText(id).substr(0, static_cast<std::size_t>(maxChars));
}

float sum(float a, double b) { return single(static_cast<double>(a) + b); }
float difference(float a, double b) { return single(static_cast<double>(a) - b); }

CurrentProduct productOf(const std::string& mass, const std::string& kcal, const std::string& protein,
                         const std::string& fat, const std::string& carbohydrate) {
  return {productValueText(mass), productValueText(kcal), productValueText(protein), productValueText(fat),
          productValueText(carbohydrate)};
}

// The day's totals changed by the signed amounts, stored for today; totals
// that cannot be read are left as they are.
void changeDayTotals(const SessionState& session, const Nutrients& amounts, int sign) {
  DailyBalance day;
  if (!tryReadDayTotals(session, day)) return;
  ignoreFailure(storeDayTotals(session, sum(day.kcal, sign * static_cast<double>(amounts[0])),
                               sum(day.protein, sign * static_cast<double>(amounts[1])),
                               sum(day.fat, sign * static_cast<double>(amounts[2])),
                               sum(day.carbohydrate, sign * static_cast<double>(amounts[3]))),
                kUntold);
}

// The day's totals moved by the signed values; the exchanges unchanged.
DayChange dayChange(const Nutrients& values, int sign) {
  return {sign * values[0], sign * values[1], sign * values[2], sign * values[3], 0, 0};
}

}  // namespace

void ComposerScreen::enter() { ranges_ = computeRequirement(session_, profile_); }

void ComposerScreen::paint(Canvas& canvas) {
  canvas.line({5, 55}, {695, 55}, kDefaultPen);
  for (const Label& label : kLabels) canvas.text(label.x, label.y, label.text, kLabelFont);
  canvas.line({25, 230}, {305, 230}, kDefaultPen);
  canvas.text(25, 240, "Food weight[g]:", kWeightLabelFont, kRed);
  for (const Label& label : kValueLabels) canvas.text(label.x, label.y, label.text, kLabelFont);
  Controls& controls = ports_.controls;
  if (controls.itemCount(IDC_MAIN_CATEGORY) == 0)
    for (const FoodCategory& category : kFoodCategories) controls.addItem(IDC_MAIN_CATEGORY, category.mainCategory);
}

std::vector<Route> ComposerScreen::routes() {
  // A choice made in a combo box's open list (a click, Enter) moves the focus
  // on to the next choice; the arrow keys and letters step through the closed
  // box and leave the focus there.
  return {{IDC_MAIN_CATEGORY, kSelectionChange, [this] { chooseMainCategory(); }},
          {IDC_MAIN_CATEGORY, kComboCloseUp, [this] { ports_.controls.focus(IDC_SUBCATEGORY); }},
          {IDC_SUBCATEGORY, kSelectionChange, [this] { chooseSubcategory(); }},
          {IDC_SUBCATEGORY, kComboCloseUp, [this] { ports_.controls.focus(IDC_PRODUCTS); }},
          {IDC_PRODUCTS, kSelectionChange, [this] { chooseProduct(); }},
          {IDC_PORTION_WEIGHT, kEditUpdate, [this] { recalculate(); }},
          {IDC_ADD_TO_LIST, kAnyCode, [this] { add(); }},
          {IDC_REMOVE_FROM_LIST, kAnyCode, [this] { remove(); }},
          {IDC_CLEAR_LIST, kAnyCode, [this] { clearList(); }},
          {IDC_FIND, kAnyCode, [this] { find(); }}};
}

// The weight first: its update notification recalculates the statics, which
// are then set.
void ComposerScreen::showPlaceholders() {
  ports_.controls.setText(IDC_PORTION_WEIGHT, kPlaceholder);
  for (int id : kPortionStatics) ports_.controls.setText(id, kPlaceholder);
  weightOutOfRange_ = false;
}

void ComposerScreen::chooseMainCategory() {
  Controls& controls = ports_.controls;
  mainCategory_ = selectedText(controls, IDC_MAIN_CATEGORY, kChoiceChars);
  showPlaceholders();
  controls.clearItems(IDC_SUBCATEGORY);
  for (const std::string& subcategory : subcategoriesOf(mainCategory_, MatchSite::MainCategoryComposer))
    controls.addItem(IDC_SUBCATEGORY, subcategory);
  controls.clearItems(IDC_PRODUCTS);
}

void ComposerScreen::chooseSubcategory() {
  Controls& controls = ports_.controls;
  subcategory_ = selectedText(controls, IDC_SUBCATEGORY, kChoiceChars);
  showPlaceholders();
  controls.clearItems(IDC_PRODUCTS);
  for (const FoodProduct& p : kFoodProducts)
    if (sampledMatch(p.subcategory, subcategory_, MatchSite::BuiltInSubcategory, p.mainCategory, mainCategory_))
      controls.addItem(IDC_PRODUCTS, p.name);
  for (const UserProduct& p : userProducts_.slots)
    if (p.used() && sampledMatch(p.subcategory, subcategory_, MatchSite::UserSubcategory, p.mainCategory,
                                 mainCategory_))
      controls.addItem(IDC_PRODUCTS, productNameText(p.name));
}

void ComposerScreen::chooseProduct() {
  const std::string name = selectedText(ports_.controls, IDC_PRODUCTS, kChoiceChars);
  const UserProduct* u = findProductByName(name) ? nullptr : findUserProductByName(userProducts_, name);
  if (u && !inSingleRange(productOf(u->mass, u->kcal, u->protein, u->fat, u->carbohydrate))) {
    tell(fileOutOfRangeMessage(kUserProductsFile));  // a product edited by hand: not taken
    return;
  }
  productName_ = name;
  if (const FoodProduct* p = findProductByName(productName_))
    showProduct(productOf(p->mass, p->kcal, p->protein, p->fat, p->carbohydrate));
  else if (u)
    showProduct(productOf(u->mass, u->kcal, u->protein, u->fat, u->carbohydrate));
}

// The row's texts as stored, not recalculated.
void ComposerScreen::showProduct(const CurrentProduct& product) {
  Controls& controls = ports_.controls;
  controls.setText(IDC_PORTION_WEIGHT, product.mass);
  const std::string* values[] = {&product.kcal, &product.protein, &product.fat, &product.carbohydrate};
  for (int i = 0; i < 4; ++i) controls.setText(kPortionStatics[i], *values[i]);
  product_ = product;
  weightOutOfRange_ = false;
}

bool ComposerScreen::isProduct(const std::string& name) const {
  return findProductByName(name) || findUserProductByName(userProducts_, name);
}

void ComposerScreen::tell(const std::string& text) {
  ports_.prompts.message(text, kWindowTitle, PromptButtons::Ok, PromptIcon::Information, PromptOwner::MainWindow);
}

// Values beyond single precision are not shown: the placeholders stand.
void ComposerScreen::recalculate() {
  const double weight = atof(ports_.controls.text(IDC_PORTION_WEIGHT, kWeightChars));
  const std::optional<Nutrients> portion = checkedSingle(weight) ? portionOf(weight, product_) : std::nullopt;
  weightOutOfRange_ = !portion;
  for (int i = 0; i < 4; ++i)
    ports_.controls.setText(kPortionStatics[i],
                            portion ? formatNumber(zeroBelowTenth((*portion)[i]), kAddDigits) : kPlaceholder);
}

Nutrients ComposerScreen::readTotals() const {
  Nutrients totals{};
  for (int i = 0; i < 4; ++i) totals[i] = single(atof(ports_.controls.text(kTotalStatics[i], kTotalChars)));
  return totals;
}

std::optional<ComposerScreen::ListTotals> ComposerScreen::movedTotals(double weight, const Nutrients& values,
                                                                      int sign) const {
  ListTotals moved;
  const std::optional<float> weightTotal =
      checkedSingle(single(atof(ports_.controls.text(IDC_TOTAL_WEIGHT, kTotalChars))) + sign * weight);
  if (!weightTotal) return std::nullopt;
  moved.weight = zeroBelowTenth(*weightTotal);
  const Nutrients totals = readTotals();
  for (int i = 0; i < 4; ++i) {
    const std::optional<float> total = checkedSingle(totals[i] + sign * static_cast<double>(values[i]));
    if (!total) return std::nullopt;
    moved.values[i] = zeroBelowTenth(*total);
  }
  return moved;
}

void ComposerScreen::showTotals(float weight, const Nutrients& totals, int digits) {
  ports_.controls.setText(IDC_TOTAL_WEIGHT, formatNumber(weight, digits));
  for (int i = 0; i < 4; ++i) ports_.controls.setText(kTotalStatics[i], formatNumber(totals[i], digits));
  totals_.weight = weight;
  totals_.kcal = totals[0];
  totals_.protein = totals[1];
  totals_.fat = totals[2];
  totals_.carbohydrate = totals[3];
}

void ComposerScreen::showExchanges(int digits) {
  ports_.controls.setText(IDC_CARB_EXCHANGES, exchangeText(totals_.carbExchanges, digits));
  ports_.controls.setText(IDC_PROTEIN_FAT_EXCHANGES, exchangeText(totals_.proteinFatExchanges, digits));
}

void ComposerScreen::showRatio(const Nutrients& totals) {
  const std::array<std::string, 3> terms = ratioTexts(totals[1], totals[2], totals[3]);
  for (int i = 0; i < 3; ++i) ports_.controls.setText(kRatioStatics[i], terms[i]);
}

void ComposerScreen::newExchanges(const Nutrients& totals) {
  totals_.carbExchanges = carbExchange(totals[3]);
  totals_.proteinFatExchanges = proteinFatExchange(totals[1], totals[2]);
}

void ComposerScreen::add() {
  Controls& controls = ports_.controls;
  controls.focus(IDC_PRODUCTS);  // the next portion starts there
  // The weight goes into "Your list" as typed, and from there into recipes.
  if (!typedTextsConvert(ports_.prompts, PromptOwner::MainWindow, controls, {IDC_PORTION_WEIGHT})) return;
  const std::string weightText = portionWeightText(controls.text(IDC_PORTION_WEIGHT, kFieldChars));
  Nutrients portion{};
  for (int i = 0; i < 4; ++i) portion[i] = single(atof(controls.text(kPortionStatics[i], kFieldChars)));
  const double weight = atof(weightText);

  // Every number the Add stores is counted and checked before anything is written.
  const bool weightInRange = checkedSingle(weight) && !weightOutOfRange_;
  const std::optional<ListTotals> moved =
      weightInRange && weight >= 1 ? movedTotals(weight, portion, +1) : std::nullopt;
  if (!weightInRange || (weight >= 1 && !moved)) {
    tell(fieldOutOfRangeMessage(kWeightField));
    return;
  }
  DayChange change = dayChange(portion, +1);
  if (moved) {
    change.carbExchanges = difference(carbExchange(moved->values[3]), totals_.carbExchanges);
    change.proteinFatExchanges =
        difference(proteinFatExchange(moved->values[1], moved->values[2]), totals_.proteinFatExchanges);
  }

  balanceDayCheck(session_);
  if (const Status store = checkDayChange(session_, change); !store) {
    tell(fileOutOfRangeMessage(store.what()));
    return;
  }
  changeDayTotals(session_, portion, +1);

  if (listsPortion(weightText)) controls.addItem(IDC_YOUR_LIST, listItemText(productName_, weightText));
  if (weight < 1) {
    ports_.prompts.message(kChooseProductMessage, kWindowTitle, PromptButtons::Ok, PromptIcon::Information,
                           PromptOwner::MainWindow);
    return;
  }

  const float oldCarb = totals_.carbExchanges, oldProteinFat = totals_.proteinFatExchanges;
  newExchanges(moved->values);
  ignoreFailure(addToExchangeFile(session_, ExchangeFile::Carbohydrate, difference(totals_.carbExchanges, oldCarb)),
                kUntold);
  ignoreFailure(
      addToExchangeFile(session_, ExchangeFile::ProteinFat, difference(totals_.proteinFatExchanges, oldProteinFat)),
      kUntold);

  showTotals(moved->weight, moved->values, kAddDigits);
  showExchanges(kAddDigits);
  showRatio(moved->values);
}

void ComposerScreen::remove() {
  Controls& controls = ports_.controls;
  const int selected = controls.selection(IDC_YOUR_LIST);
  if (controls.itemCount(IDC_YOUR_LIST) == 0 || selected < 0) return;
  const ListItem item = parseListItem(controls.itemText(IDC_YOUR_LIST, selected).substr(0, kListItemMax),
                                      [this](const std::string& name) { return isProduct(name); });

  const double weight = atof(item.weightText);
  std::optional<Nutrients> removed = Nutrients{};
  if (const FoodProduct* p = findProductByName(item.name))
    removed = portionOf(weight, productOf(p->mass, p->kcal, p->protein, p->fat, p->carbohydrate));
  else if (const UserProduct* u = findUserProductByName(userProducts_, item.name))
    removed = portionOf(weight, productOf(u->mass, u->kcal, u->protein, u->fat, u->carbohydrate));

  // Every number the Remove stores is counted and checked before anything changes.
  const std::optional<ListTotals> moved = removed ? movedTotals(weight, *removed, -1) : std::nullopt;
  if (!moved) {
    tell(fieldOutOfRangeMessage(kListField));
    return;
  }
  const float oldCarb = totals_.carbExchanges, oldProteinFat = totals_.proteinFatExchanges;
  DayChange change = dayChange(*removed, -1);
  change.carbExchanges = -difference(oldCarb, carbExchange(moved->values[3]));
  change.proteinFatExchanges = -difference(oldProteinFat, proteinFatExchange(moved->values[1], moved->values[2]));
  if (const Status store = checkDayChange(session_, change); !store) {
    tell(fileOutOfRangeMessage(store.what()));
    return;
  }
  controls.deleteItem(IDC_YOUR_LIST, selected);

  newExchanges(moved->values);
  showTotals(moved->weight, moved->values, kRemoveDigits);
  showExchanges(kRemoveDigits);
  ignoreFailure(addToExchangeFile(session_, ExchangeFile::Carbohydrate, -difference(oldCarb, totals_.carbExchanges)),
                kUntold);
  ignoreFailure(addToExchangeFile(session_, ExchangeFile::ProteinFat,
                                  -difference(oldProteinFat, totals_.proteinFatExchanges)),
                kUntold);
  showRatio(moved->values);

  if (controls.itemCount(IDC_YOUR_LIST) == 0) {  // the exchanges keep what was just computed
    for (int id : kEmptiedListStatics) controls.setText(id, "0");
    totals_.weight = totals_.kcal = totals_.protein = totals_.fat = totals_.carbohydrate = 0;
  }

  changeDayTotals(session_, *removed, -1);
}

void ComposerScreen::clearList() {
  const Nutrients totals = readTotals();
  DayChange change = dayChange(totals, -1);
  change.carbExchanges = -totals_.carbExchanges;
  change.proteinFatExchanges = -totals_.proteinFatExchanges;
  if (const Status store = checkDayChange(session_, change); !store) {
    tell(fileOutOfRangeMessage(store.what()));
    return;
  }
  ignoreFailure(subtractFromExchangeFile(session_, ExchangeFile::Carbohydrate, totals_.carbExchanges),
                kUntold);
  ignoreFailure(subtractFromExchangeFile(session_, ExchangeFile::ProteinFat, totals_.proteinFatExchanges),
                kUntold);
  changeDayTotals(session_, totals, -1);
  resetComposer(ports_.controls, totals_);
}

void ComposerScreen::find() {
  ports_.host.openModelessDialog(std::make_unique<ProductSearchDialog>(ports_, userProducts_));
}

}  // namespace qiv

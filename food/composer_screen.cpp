#include "food/composer_screen.h"

#include <memory>
#include <optional>

#include "base/file_commit.h"
#include "base/number_text.h"
#include "food/day_store.h"
#include "food/food_tables.h"
#include "food/product_search_dialog.h"
#include "platform/control_codes.h"
#include "ui/resource_ids.h"
#include "ui/typed_text.h"

namespace qiv {

namespace {

constexpr FontSpec kLabelFont{14, 0, false};
constexpr FontSpec kWeightLabelFont{15, kBold, false};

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
constexpr int kFieldChars = 29;   // Add reads this much of the weight, and of a product's values
constexpr int kAddDigits = 6;
constexpr int kRemoveDigits = 5;

// The field a refused weight is told by.
constexpr const char* kWeightField = "Food weight[g]";

// Energy, proteins, fat and carbohydrates of the portion.
constexpr int kPortionStatics[] = {IDC_PORTION_KCAL, IDC_PORTION_PROTEIN, IDC_PORTION_FAT, IDC_PORTION_CARB};

std::string selectedText(const Controls& controls, int id, int maxChars) {
  return controls.selectedText(id).substr(0, static_cast<std::size_t>(maxChars));
}

float sum(float a, double b) { return single(static_cast<double>(a) + b); }
float difference(float a, double b) { return single(static_cast<double>(a) - b); }

// The day's totals changed by the signed amounts, stored for today.
Status changeDayTotals(DayStore& day, const Nutrients& amounts, int sign) {
  const DailyBalance d = day.dayTotals();
  return day.storeDayTotals(sum(d.kcal, sign * static_cast<double>(amounts[0])),
                            sum(d.protein, sign * static_cast<double>(amounts[1])),
                            sum(d.fat, sign * static_cast<double>(amounts[2])),
                            sum(d.carbohydrate, sign * static_cast<double>(amounts[3])));
}

}  // namespace

void ComposerScreen::enter() { ranges_ = computeRequirement(session_, profile_); }

void ComposerScreen::paint(Canvas& canvas) {
  canvas.line({5, 55}, {695, 55}, kDefaultPen);
  for (const Label& label : kLabels) canvas.text(label.x, label.y, label.text, kLabelFont);
  canvas.line({25, 230}, {305, 230}, kDefaultPen);
  canvas.text(25, 240, "Food weight[g]:", kWeightLabelFont, Ink::Warning);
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
  portion_ = Nutrients{};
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
  const std::optional<NamedProduct> product = findNamedProduct(name, userProducts_);
  if (product && product->userProduct && !inSingleRange(product->values)) {
    // A product edited by hand: not taken.
    ports_.prompts.inform(fileOutOfRangeMessage(kUserProductsFile), PromptIcon::Information, PromptOwner::MainWindow);
    return;
  }
  productName_ = name;
  if (product) showProduct(product->values);
}

// The row's texts as stored, not recalculated.
void ComposerScreen::showProduct(const CurrentProduct& product) {
  Controls& controls = ports_.controls;
  controls.setText(IDC_PORTION_WEIGHT, product.mass);
  const std::string* values[] = {&product.kcal, &product.protein, &product.fat, &product.carbohydrate};
  for (int i = 0; i < 4; ++i) {
    controls.setText(kPortionStatics[i], *values[i]);
    portion_[i] = single(atof(values[i]->substr(0, kFieldChars)));
  }
  product_ = product;
  weightOutOfRange_ = false;
}

bool ComposerScreen::isProduct(const std::string& name) const {
  return findNamedProduct(name, userProducts_).has_value();
}

// Values beyond single precision are not shown: the placeholders stand.
void ComposerScreen::recalculate() {
  const double weight = atof(typedNumberText(ports_.controls.text(IDC_PORTION_WEIGHT, kWeightChars)));
  const std::optional<Nutrients> portion = checkedSingle(weight) ? portionOf(weight, product_) : std::nullopt;
  weightOutOfRange_ = !portion;
  for (int i = 0; i < 4; ++i) {
    portion_[i] = portion ? shownNumber(zeroBelowTenth((*portion)[i]), kAddDigits) : 0;
    ports_.controls.setText(kPortionStatics[i], portion ? formatNumber(portion_[i], kAddDigits) : kPlaceholder);
  }
}

std::optional<ListTotals> ComposerScreen::movedTotals(double weight, const Nutrients& values, int sign) const {
  const ListTotals shown = panel_.listTotals();
  ListTotals moved;
  const std::optional<float> weightTotal = checkedSingle(shown.weight + sign * weight);
  if (!weightTotal) return std::nullopt;
  moved.weight = zeroBelowTenth(*weightTotal);
  for (int i = 0; i < 4; ++i) {
    const std::optional<float> total = checkedSingle(shown.values[i] + sign * static_cast<double>(values[i]));
    if (!total) return std::nullopt;
    moved.values[i] = zeroBelowTenth(*total);
  }
  return moved;
}

Status ComposerScreen::changeDay(const char* action, const std::function<Status(DayStore&)>& change,
                                 std::string note) {
  const ComposerPanel::Shown before = panel_.shown();
  FileChanges made;
  const Status saved = changeDayStore(session_, change, &made);
  if (!saved)
    ports_.prompts.inform(dayFailureMessage(saved), PromptIcon::Warning, PromptOwner::MainWindow);
  else
    ports_.host.changeMade(
        {action, std::move(made), std::move(note), [panel = panel_, before]() mutable { panel.show(before); }});
  return saved;
}

void ComposerScreen::tellPending(const Status& saved) {
  if (saved.settlesLater())
    ports_.prompts.inform(dayPendingMessage(saved), PromptIcon::Warning, PromptOwner::MainWindow);
}

// The day check, the portion into the day's totals and, for a weight of at
// least 1 g, the change of the list's exchanges into the exchange files: one
// commit, and only then the list and its totals.
void ComposerScreen::add() {
  Controls& controls = ports_.controls;
  controls.focus(IDC_PRODUCTS);  // the next portion starts there
  // The weight goes into "Your list" as typed (a decimal comma as its point), and from there into recipes.
  if (!typedTextsConvert(ports_.prompts, PromptOwner::MainWindow, controls, {IDC_PORTION_WEIGHT})) return;
  const std::string weightText =
      portionWeightText(typedNumberText(controls.text(IDC_PORTION_WEIGHT, kFieldChars)));
  const Nutrients portion = portion_;
  const double weight = atof(weightText);

  // Every number the Add stores is counted and checked before anything is written.
  const bool weightInRange = checkedSingle(weight) && !weightOutOfRange_;
  const std::optional<ListTotals> moved =
      weightInRange && weight >= 1 ? movedTotals(weight, portion, +1) : std::nullopt;
  if (!weightInRange || (weight >= 1 && !moved)) {
    ports_.prompts.inform(fieldOutOfRangeMessage(kWeightField), PromptIcon::Information, PromptOwner::MainWindow);
    return;
  }
  const ComposerTotals& old = panel_.totals();
  const Status saved = changeDay("Add", [&](DayStore& day) {
    day.balanceDayCheck();
    Status status = changeDayTotals(day, portion, +1);
    if (!status || !moved) return status;
    status = day.addToExchangeFile(ExchangeFile::Carbohydrate,
                                   difference(carbExchange(moved->values[3]), old.carbExchanges));
    if (!status) return status;
    return day.addToExchangeFile(
        ExchangeFile::ProteinFat,
        difference(proteinFatExchange(moved->values[1], moved->values[2]), old.proteinFatExchanges));
  });
  if (!saved) return;

  // A change completed later is made all the same: the list shows it.
  if (listsPortion(weightText)) panel_.addItem(listItemText(productName_, weightText));
  if (moved) panel_.showTotals(*moved, kAddDigits);
  tellPending(saved);
  if (!moved) ports_.prompts.inform(kChooseProductMessage, PromptIcon::Information, PromptOwner::MainWindow);
}

// The removed portion out of the day's totals and the drop of the list's
// exchanges out of the exchange files: one commit, and only then the item
// leaves the list.
void ComposerScreen::remove() {
  const int selected = panel_.selection();
  if (panel_.itemCount() == 0 || selected < 0) return;
  const ListItem item = parseListItem(panel_.itemText(selected).substr(0, kListItemMax),
                                      [this](const std::string& name) { return isProduct(name); });

  const double weight = atof(item.weightText);
  const std::optional<NamedProduct> product = findNamedProduct(item.name, userProducts_);
  const std::optional<Nutrients> removed = product ? portionOf(weight, product->values) : Nutrients{};

  // Every number the Remove stores is counted and checked before anything changes.
  const std::optional<ListTotals> moved = removed ? movedTotals(weight, *removed, -1) : std::nullopt;
  if (!moved) {
    ports_.prompts.inform(fieldOutOfRangeMessage(kListField), PromptIcon::Information, PromptOwner::MainWindow);
    return;
  }
  const ComposerTotals& old = panel_.totals();
  const Status saved = changeDay("Remove", [&](DayStore& day) {
    Status status = changeDayTotals(day, *removed, -1);
    if (!status) return status;
    status = day.addToExchangeFile(ExchangeFile::Carbohydrate,
                                   -difference(old.carbExchanges, carbExchange(moved->values[3])));
    if (!status) return status;
    return day.addToExchangeFile(
        ExchangeFile::ProteinFat,
        -difference(old.proteinFatExchanges, proteinFatExchange(moved->values[1], moved->values[2])));
  });
  if (!saved) return;  // the item stays on the list

  panel_.deleteItem(selected);
  panel_.showTotals(*moved, kRemoveDigits);
  if (panel_.itemCount() == 0) panel_.showEmptied();  // the exchanges keep what was just computed
  tellPending(saved);
}

// The list's totals out of the day's totals and its exchanges out of the
// exchange files, not below 0: one commit, and only then the list is emptied.
void ComposerScreen::clearList() {
  const ListTotals list = panel_.listTotals();
  const ComposerTotals& old = panel_.totals();
  const int portions = panel_.itemCount();
  const std::string note = portions == 1 ? "Cleared 1 portion. Ctrl+Z gives it back."
                                         : "Cleared " + integerText(portions) + " portions. Ctrl+Z gives them back.";
  const Status saved = changeDay(
      "Clear list",
      [&](DayStore& day) {
        Status status = changeDayTotals(day, list.values, -1);
        if (!status) return status;
        status = day.subtractFromExchangeFile(ExchangeFile::Carbohydrate, old.carbExchanges);
        if (!status) return status;
        return day.subtractFromExchangeFile(ExchangeFile::ProteinFat, old.proteinFatExchanges);
      },
      note);
  if (!saved) return;
  panel_.resetComposer();
  ports_.shell.invalidate();  // the line that tells what was cleared
  tellPending(saved);
}

void ComposerScreen::find() {
  ports_.host.openModelessDialog(std::make_unique<ProductSearchDialog>(ports_, userProducts_));
}

}  // namespace qiv

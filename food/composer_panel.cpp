/*
 * Keeps the list box, the statics and the totals in step for the composer. showTotals rounds the
 * new totals, stores them and shows them; listTotals hands them back so that the next portion is
 * counted from the rounded values. The panel holds references, so a copy of it works on the same
 * controls and totals.
 */
#include "food/composer_panel.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "base/number_text.h"
#include "platform/controls.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

// Weight, energy, proteins, fat and carbohydrates; P:F:C; the exchanges.
constexpr int kTotalStatics[] = {IDC_TOTAL_WEIGHT, IDC_TOTAL_KCAL, IDC_TOTAL_PROTEIN, IDC_TOTAL_FAT, IDC_TOTAL_CARB};
constexpr int kRatioStatics[] = {IDC_RATIO_PROTEIN, IDC_RATIO_FAT, IDC_RATIO_CARB};
constexpr int kExchangeStatics[] = {IDC_CARB_EXCHANGES, IDC_PROTEIN_FAT_EXCHANGES};
constexpr int kTotalChars = 99;
// shown() saves the texts by position and show() writes them back by position, so both depend on
// this order.
constexpr int kAllStatics[] = {IDC_TOTAL_WEIGHT,  IDC_TOTAL_KCAL,  IDC_TOTAL_PROTEIN,   IDC_TOTAL_FAT,
                               IDC_TOTAL_CARB,    IDC_RATIO_PROTEIN, IDC_RATIO_FAT,     IDC_RATIO_CARB,
                               IDC_CARB_EXCHANGES, IDC_PROTEIN_FAT_EXCHANGES};

}  // namespace

void ComposerPanel::resetComposer() {
  controls_.clearItems(IDC_YOUR_LIST);
  showEmptied();
  // showEmptied leaves the exchanges alone, so the whole struct is replaced here. That sets
  // `shown` back to Nothing, hence the next line.
  totals_ = ComposerTotals{};
  totals_.shown = ComposerTotals::Shown::Zeros;
}

ListTotals ComposerPanel::listTotals() const {
  return {totals_.weight, {totals_.kcal, totals_.protein, totals_.fat, totals_.carbohydrate}};
}

std::array<std::string, 5> ComposerPanel::totalTexts(int maxChars) const {
  const ListTotals list = listTotals();
  const float values[] = {list.weight, list.values[0], list.values[1], list.values[2], list.values[3]};
  std::array<std::string, 5> texts;
  for (int i = 0; i < 5; ++i) {
    // With Shown::Nothing neither test holds and the texts stay empty.
    if (totals_.shown == ComposerTotals::Shown::Zeros) texts[i] = "0";
    if (totals_.shown == ComposerTotals::Shown::Digits) texts[i] = formatNumber(values[i], totals_.digits);
    // Without the min, resize would pad shorter texts with null characters.
    texts[i].resize(std::min(texts[i].size(), static_cast<std::size_t>(maxChars)));
  }
  return texts;
}

void ComposerPanel::showTotals(const ListTotals& totals, int digits) {
  const Nutrients& v = totals.values;
  // The rounded number is what is kept: with 5 digits, 123.456 becomes 123.46, and the next Add
  // starts from that.
  totals_.weight = shownNumber(totals.weight, digits);
  totals_.kcal = shownNumber(v[0], digits);
  totals_.protein = shownNumber(v[1], digits);
  totals_.fat = shownNumber(v[2], digits);
  totals_.carbohydrate = shownNumber(v[3], digits);
  totals_.shown = ComposerTotals::Shown::Digits;
  totals_.digits = digits;
  // totalTexts reads the totals, `shown` and `digits`, so all of them must be set before this
  // call.
  const std::array<std::string, 5> texts = totalTexts(kTotalChars);
  for (int i = 0; i < 5; ++i) controls_.setText(kTotalStatics[i], texts[i]);
  // Exchanges and ratio come from the totals as passed in, not as rounded above: 55 g of
  // carbohydrates give 5.5, and 20 g of proteins with 10 g of fat give (80 + 90) / 100 = 1.7.
  totals_.carbExchanges = carbExchange(v[3]);
  totals_.proteinFatExchanges = proteinFatExchange(v[1], v[2]);
  controls_.setText(IDC_CARB_EXCHANGES, exchangeText(totals_.carbExchanges, digits));
  controls_.setText(IDC_PROTEIN_FAT_EXCHANGES, exchangeText(totals_.proteinFatExchanges, digits));
  const std::array<std::string, 3> terms = ratioTexts(v[1], v[2], v[3]);
  for (int i = 0; i < 3; ++i) controls_.setText(kRatioStatics[i], terms[i]);
}

void ComposerPanel::showEmptied() {
  for (int id : kTotalStatics) controls_.setText(id, "0");
  for (int id : kRatioStatics) controls_.setText(id, "0");
  for (int id : kExchangeStatics) controls_.setText(id, "0");
  // The exchange totals keep their values although their statics read "0": the next Add writes the
  // difference from them to the exchange files.
  totals_.weight = totals_.kcal = totals_.protein = totals_.fat = totals_.carbohydrate = 0;
  totals_.shown = ComposerTotals::Shown::Zeros;
}

void ComposerPanel::addItem(const std::string& item) { controls_.addItem(IDC_YOUR_LIST, item); }

int ComposerPanel::itemCount() const { return controls_.itemCount(IDC_YOUR_LIST); }

int ComposerPanel::selection() const { return controls_.selection(IDC_YOUR_LIST); }

std::string ComposerPanel::itemText(int index) const { return controls_.itemText(IDC_YOUR_LIST, index); }

void ComposerPanel::deleteItem(int index) { controls_.deleteItem(IDC_YOUR_LIST, index); }

std::vector<std::string> ComposerPanel::items(std::size_t most, std::size_t maxChars) const {
  std::vector<std::string> texts;
  for (int i = 0; i < itemCount() && texts.size() < most; ++i) texts.push_back(itemText(i).substr(0, maxChars));
  return texts;
}

ComposerPanel::Shown ComposerPanel::shown() const {
  Shown shown{items(static_cast<std::size_t>(itemCount()), std::string::npos), {}, totals_};
  for (int id : kAllStatics) shown.statics.push_back(controls_.text(id, kTotalChars));
  return shown;
}

// Puts the saved texts back without recounting them, so rounding and exchange texts return as they
// were.
void ComposerPanel::show(const Shown& shown) {
  controls_.clearItems(IDC_YOUR_LIST);
  for (const std::string& item : shown.items) addItem(item);
  for (std::size_t i = 0; i < shown.statics.size() && i < std::size(kAllStatics); ++i)
    controls_.setText(kAllStatics[i], shown.statics[i]);
  totals_ = shown.totals;
}

}  // namespace qiv

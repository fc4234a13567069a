/*
 * Does the composer's calculations and builds its texts, without state or controls. A name is
 * resolved to the product's stored texts, these are scaled to a weight, and the results become
 * exchanges, ratio terms and list items. The arithmetic runs in double and is narrowed last, with
 * a check where typed or filed numbers could overflow. listItemText and parseListItem are
 * counterparts, so the gap and the closing "g" must change in both.
 */
#include "food/composer.h"

#include "base/number_text.h"
#include "food/food_tables.h"

namespace qiv {

namespace {

constexpr const char* kItemGap = "  ";
constexpr const char* kNoRatio = " --";
constexpr int kRatioDigits = 3;

template <typename Row>
CurrentProduct valuesOf(const Row& row) {
  return {productValueText(row.mass), productValueText(row.kcal), productValueText(row.protein),
          productValueText(row.fat), productValueText(row.carbohydrate)};
}

}  // namespace

std::optional<NamedProduct> findNamedProduct(const std::string& name, const UserProductStore& userProducts) {
  // The built-in table is asked first, so a user product with the same name as a built-in one is
  // not reached.
  if (const FoodProduct* p = findProductByName(name)) return NamedProduct{valuesOf(*p), false};
  if (const UserProduct* u = findUserProductByName(userProducts, name)) return NamedProduct{valuesOf(*u), true};
  return std::nullopt;
}

float carbExchange(float carbohydrate) { return single(static_cast<double>(carbohydrate) / 10); }

float proteinFatExchange(float protein, float fat) {
  return single((static_cast<double>(protein) * 4 + static_cast<double>(fat) * 9) / 100);
}

std::optional<float> portionValue(double weight, const std::string& value, const std::string& mass) {
  const double m = atof(mass);
  // Returns before the division. Otherwise, 150 g of a product with value "52" and mass "100"
  // gives 150 * 52 / 100 = 78.
  if (m == 0) return 0.0f;
  return checkedSingle(weight * atof(value) / m);
}

std::optional<Nutrients> portionOf(double weight, const CurrentProduct& p) {
  Nutrients portion{};
  const std::string* values[] = {&p.kcal, &p.protein, &p.fat, &p.carbohydrate};
  for (int i = 0; i < 4; ++i) {
    const std::optional<float> value = portionValue(weight, *values[i], p.mass);
    // One value out of range drops all four, so a caller never gets a half-filled portion.
    if (!value) return std::nullopt;
    portion[i] = *value;
  }
  return portion;
}

bool inSingleRange(const CurrentProduct& p) {
  for (const std::string* text : {&p.mass, &p.kcal, &p.protein, &p.fat, &p.carbohydrate})
    if (!checkedNumber(*text)) return false;
  return true;
}

// Negative values become 0 too, which keeps totals from going below zero after a removal. A float
// 0.1 widens to slightly more than 0.1 and is kept.
float zeroBelowTenth(float value) { return static_cast<double>(value) < 0.1 ? 0.0f : value; }

std::string portionWeightText(const std::string& typed) {
  return typed.find('.') == std::string::npos ? typed + ".0" : typed;
}

bool listsPortion(const std::string& weightText) {
  return !(weightText.size() > 0 && weightText[0] == '0') && !(weightText.size() > 3 && weightText[3] == '-');
}

std::string listItemText(const std::string& name, const std::string& weightText) {
  return (name + kItemGap + weightText + "g").substr(0, kListItemMax);
}

ListItem parseListItem(const std::string& item, const std::function<bool(const std::string&)>& isProduct) {
  const auto splitAt = [&item](std::size_t gap) {
    // An item cut at 127 characters may have lost its "g"; find then gives npos and the whole rest
    // is taken as the weight.
    const std::string rest = item.substr(gap + 2);
    return ListItem{item.substr(0, gap), rest.substr(0, rest.find('g'))};
  };
  const std::size_t last = item.rfind(kItemGap);
  if (last == std::string::npos) return {item, ""};
  // In "rice  5  .0g" the last gap yields the unknown name "rice  5"; the next one yields "rice"
  // with weight text "5  .0", which atof reads as 5. The test for gap 0 ends the loop, since gap -
  // 1 would wrap round and restart the search from the end.
  for (std::size_t gap = last; gap != std::string::npos;
       gap = gap == 0 ? std::string::npos : item.rfind(kItemGap, gap - 1))
    if (isProduct(item.substr(0, gap))) return splitAt(gap);
  return splitAt(last);
}

std::string exchangeText(float value, int digits) {
  return static_cast<double>(value) < 0.1 ? "<0.1" : formatNumber(value, digits);
}

std::array<std::string, 3> ratioTexts(float protein, float fat, float carbohydrate) {
  // Keeps the divisions below from dividing by zero. With proteins 8, fat 12 and carbohydrates 20
  // the terms are 1, 1.5 and 2.5.
  if (protein == 0) return {kNoRatio, kNoRatio, kNoRatio};
  const float r = zeroBelowTenth(single(static_cast<double>(fat) / protein));
  const float s = zeroBelowTenth(single(static_cast<double>(carbohydrate) / protein));
  return {"1", formatNumber(r, kRatioDigits), formatNumber(s, kRatioDigits)};
}

}  // namespace qiv

// The meal composer's model: the running totals, the chosen product, and the
// arithmetic of portions, list items, exchanges and the P:F:C ratio, apart
// from any control so it can be checked on its own.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "food/user_products.h"

namespace qiv {

// The texts of the chosen product, as its row stores them.
struct CurrentProduct {
  std::string mass, kcal, protein, fat, carbohydrate;
};

// Energy [kcal], proteins, fat and carbohydrates [g], in this order.
using Nutrients = std::array<float, 4>;

// The product a name stands for in the composer: the built-in row of that
// name, or else the last user product of that name (`userProduct`), with its
// texts as the composer copies them. Nothing when neither has the name.
struct NamedProduct {
  CurrentProduct values;
  bool userProduct = false;
};
std::optional<NamedProduct> findNamedProduct(const std::string& name, const UserProductStore& userProducts);

// Exchanges, computed in double precision and kept in single precision.
// Carbohydrate exchanges: carbohydrates [g] / 10.
float carbExchange(float carbohydrate);
// Protein-fat exchanges: (proteins [g] * 4 + fat [g] * 9) / 100.
float proteinFatExchange(float protein, float fat);

// weight * value / mass, the texts read with atof. A mass that reads as 0
// gives 0: the product has no values per gram. A result beyond single
// precision gives nothing.
std::optional<float> portionValue(double weight, const std::string& value, const std::string& mass);
// The four values of `weight` grams of the product; nothing when one of them
// is beyond single precision.
std::optional<Nutrients> portionOf(double weight, const CurrentProduct& product);
// Whether every text of the product reads as a single-precision number.
bool inSingleRange(const CurrentProduct& product);
// What the composer shows and totals: values below 0.1 count as 0.
float zeroBelowTenth(float value);

// The weight text of a list item: the typed weight, with ".0" appended when
// it holds no point (150 becomes 150.0).
std::string portionWeightText(const std::string& typed);
// Whether Add puts the portion on the list: not for a weight text starting
// with "0" or with "-" as its fourth character (the placeholder "   -.0").
bool listsPortion(const std::string& weightText);

// A "Your list" item: name, two spaces, weight text, "g"; at most 127 characters.
inline constexpr std::size_t kListItemMax = 127;
std::string listItemText(const std::string& name, const std::string& weightText);
struct ListItem {
  std::string name, weightText;
};
// The name is the text before two consecutive spaces, the weight text what
// follows them up to the next "g". The gaps are tried from the last to the
// first, and the first name that `isProduct` knows is taken, so that spaces
// in the name ("meat-balls  in tomato sauce") or in the typed weight ("5  ")
// both split right; when none is a product, the last gap splits.
ListItem parseListItem(const std::string& item, const std::function<bool(const std::string&)>& isProduct);

// An exchange value with `digits` significant digits, or "<0.1".
std::string exchangeText(float value, int digits);

// The three terms of P:F:C: "1", fat / proteins and carbohydrates / proteins
// with 3 significant digits (below 0.1 as 0), or " --" three times with no proteins.
std::array<std::string, 3> ratioTexts(float protein, float fat, float carbohydrate);

}  // namespace qiv

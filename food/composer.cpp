#include "food/composer.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/controls.h"
#include "ui/resource_ids.h"

namespace qiv {

namespace {

// Totals, P:F:C terms and exchanges.
constexpr int kTotalStatics[] = {IDC_TOTAL_WEIGHT,   IDC_TOTAL_KCAL,  IDC_TOTAL_PROTEIN,   IDC_TOTAL_FAT,
                                 IDC_TOTAL_CARB,     IDC_RATIO_PROTEIN, IDC_RATIO_FAT,     IDC_RATIO_CARB,
                                 IDC_CARB_EXCHANGES, IDC_PROTEIN_FAT_EXCHANGES};

constexpr const char* kItemGap = "  ";
constexpr const char* kNoRatio = " --";
constexpr int kRatioDigits = 3;

}  // namespace

void resetComposer(Controls& controls, ComposerTotals& totals) {
  controls.clearItems(IDC_YOUR_LIST);
  for (int id : kTotalStatics) controls.setText(id, "0");
  totals = ComposerTotals{};
}

float carbExchange(float carbohydrate) { return single(static_cast<double>(carbohydrate) / 10); }

float proteinFatExchange(float protein, float fat) {
  return single((static_cast<double>(protein) * 4 + static_cast<double>(fat) * 9) / 100);
}

float portionValue(double weight, const std::string& value, const std::string& mass) {
  // A mass of 0 gives an infinity or, for a value of 0 too, no number at all.
  const float v = single(weight * atof(value) / atof(mass));
  return std::isfinite(v) ? v : 0.0f;
}

Nutrients portionOf(double weight, const CurrentProduct& p) {
  return {portionValue(weight, p.kcal, p.mass), portionValue(weight, p.protein, p.mass),
          portionValue(weight, p.fat, p.mass), portionValue(weight, p.carbohydrate, p.mass)};
}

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

ListItem parseListItem(const std::string& item) {
  const std::size_t gap = item.rfind(kItemGap);
  if (gap == std::string::npos) return {item, ""};
  const std::string rest = item.substr(gap + 2);
  return {item.substr(0, gap), rest.substr(0, rest.find('g'))};
}

std::string exchangeText(float value, int digits) {
  return static_cast<double>(value) < 0.1 ? "<0.1" : formatNumber(value, digits);
}

std::array<std::string, 3> ratioTexts(float protein, float fat, float carbohydrate) {
  if (protein == 0) return {kNoRatio, kNoRatio, kNoRatio};
  const float r = zeroBelowTenth(single(static_cast<double>(fat) / protein));
  const float s = zeroBelowTenth(single(static_cast<double>(carbohydrate) / protein));
  return {"1", formatNumber(r, kRatioDigits), formatNumber(s, kRatioDigits)};
}

}  // namespace qiv

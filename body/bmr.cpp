/*
 * Computes the basal metabolic rate by checking the three number texts and then applying the
 * linear formula whose row matches the sex.
 */
#include "body/bmr.h"

#include "base/number_text.h"
#include "base/text_chars.h"

namespace qiv {

namespace {

// BMR = weight * perKg + base + height * perCm - age * perYear.
struct BmrFormula {
  char sex;
  double perKg, base, perCm, perYear;
};

const BmrFormula kBmrFormulas[] = {
    {'m', 13.75, 66.47, 5.0, 6.75},
    {'w', 9.56, 665.09, 1.86, 4.67},
};

}  // namespace

std::optional<float> computeBmr(const std::string& weightText, const std::string& heightText,
                                const std::string& ageText, const std::string& sexText) {
  if (!checkedNumber(weightText) || !checkedNumber(heightText) || !checkedNumber(ageText)) return std::nullopt;
  const double w = atof(weightText), h = atof(heightText), a = atof(ageText);
  // A man of 70 kg, 165 cm and 30 years: 962.5 + 66.47 + 825 - 202.5 = 1651.47.
  for (const BmrFormula& f : kBmrFormulas)
    if (f.sex == charAt(sexText, 0)) return checkedSingle(w * f.perKg + f.base + h * f.perCm - a * f.perYear);
  return 0.0f;
}

}  // namespace qiv

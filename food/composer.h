// The meal composer's running totals.
#pragma once

namespace qiv {

struct ComposerTotals {
  float weight = 0, kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
  float carbExchanges = 0, proteinFatExchanges = 0;
};

}  // namespace qiv

namespace qiv {

class Controls;

// Empties "Your list" (134), sets statics 137 to 144, 183 and 184 to "0" and
// zeroes the totals.
void resetComposer(Controls& controls, ComposerTotals& totals);

// Exchanges, computed in double precision and kept in single precision.
// Carbohydrate exchanges: carbohydrates [g] / 10.
float carbExchange(float carbohydrate);
// Protein-fat exchanges: (proteins [g] * 4 + fat [g] * 9) / 100.
float proteinFatExchange(float protein, float fat);

}  // namespace qiv

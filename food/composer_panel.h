// The composer's panel: the list box "Your list" and the statics that show
// what it adds up to (the weight and the four totals, the three P:F:C terms,
// the carbohydrate and protein-fat exchanges). The numbers are held in `ComposerTotals`, the
// statics only show them: Add and Remove carry the totals on from there, the
// save buttons take their texts from there.
// Everything that reads or changes the panel (the composer, its save buttons,
// the daily balance screen's Clear, login) goes through here.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "food/composer.h"

namespace qiv {

class Controls;

// What "Your list" adds up to. The weight and the four totals are kept as
// their statics show them, rounded to the digits shown (shownNumber), so that
// a total carried on by the next Add or Remove keeps the rounding the day's
// files got; the exchanges as counted.
struct ComposerTotals {
  float weight = 0, kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
  float carbExchanges = 0, proteinFatExchanges = 0;
  // How the statics show the totals: nothing yet (the composer never emptied),
  // "0" each (an emptied list), or with `digits` significant digits.
  enum class Shown : unsigned char { Nothing, Zeros, Digits } shown = Shown::Nothing;
  int digits = 0;
};

// What the list adds up to: its weight and the four totals.
struct ListTotals {
  float weight = 0;
  Nutrients values{};
};

// The field a refused number of the list is told by.
inline constexpr const char* kListField = "Your list";

class ComposerPanel {
 public:
  ComposerPanel(Controls& controls, ComposerTotals& totals) : controls_(controls), totals_(totals) {}

  // Empties the list, shows "0" in every static and zeroes every total.
  void resetComposer();

  // The totals as the statics show them.
  ListTotals listTotals() const;
  // The texts the weight, energy, proteins, fat and carbohydrates statics
  // show, each cut to `maxChars`.
  std::array<std::string, 5> totalTexts(int maxChars) const;
  // Keeps the list's new totals as shown with `digits` significant digits and
  // shows them, with the exchanges they make (or "<0.1") and P:F:C.
  void showTotals(const ListTotals& totals, int digits);
  // The list is empty: every static "0", the totals 0; the exchange values
  // stay as the last showTotals left them.
  void showEmptied();
  const ComposerTotals& totals() const { return totals_; }

  // "Your list".
  void addItem(const std::string& item);
  int itemCount() const;
  // The selected item's index, or -1.
  int selection() const;
  std::string itemText(int index) const;
  void deleteItem(int index);
  // The items' texts in list order: at most `most` of them, each cut to `maxChars`.
  std::vector<std::string> items(std::size_t most, std::size_t maxChars) const;

  // Everything the panel shows and its totals, to be shown again as they
  // were (a change of the day undone).
  struct Shown {
    std::vector<std::string> items, statics;
    ComposerTotals totals;
  };
  Shown shown() const;
  void show(const Shown& shown);

 private:
  Controls& controls_;
  ComposerTotals& totals_;
};

}  // namespace qiv

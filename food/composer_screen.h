// Screen 7, "build, count or check food": the meal composer. The user picks a
// main category, a subcategory and a product, types the eaten weight and adds
// the portion to "Your list"; every Add, Remove and Clear list is carried into
// the day's balance files as one commit, and the list and its totals change
// only once that is saved.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "food/composer.h"
#include "food/composer_panel.h"
#include "food/day_store.h"
#include "food/user_products.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/requirement.h"
#include "users/user_profile.h"

namespace qiv {

inline constexpr const char* kChooseProductMessage = "Choose some product from the list or change weight!";

class ComposerScreen : public Screen {
 public:
  ComposerScreen(Ports ports, const SessionState& session, const UserProfile& profile, RequirementRanges& ranges,
                 ComposerTotals& totals, const UserProductStore& userProducts)
      : ports_(ports),
        session_(session),
        profile_(profile),
        ranges_(ranges),
        panel_(ports.controls, totals),
        userProducts_(userProducts) {}

  // Entered from Calories > Nutritions...: the requirement for the profile, kept for the screens that draw it.
  void enter() override;
  // The labels; the main categories on the first paint.
  void paint(Canvas& canvas) override;
  // The three choices, the weight, "Add", "Remove", "Clear list" and "Find".
  std::vector<Route> routes() override;

 private:
  void chooseMainCategory();
  void chooseSubcategory();
  void chooseProduct();
  void recalculate();
  void add();
  void remove();
  void clearList();
  void find();

  void showPlaceholders();
  void showProduct(const CurrentProduct& product);
  bool isProduct(const std::string& name) const;
  // The list's totals moved by the signed weight and values, each below 0.1
  // as 0; nothing when one leaves single precision.
  std::optional<ListTotals> movedTotals(double weight, const Nutrients& values, int sign) const;
  // Changes the day's files as one commit; when that fails, the user is told
  // what could not be saved and the failure returned, the files as they were.
  // A change completed later returns ok: the caller shows it, then tellPending.
  // A change made whole is what Undo takes back (`action`, with the line
  // `note`), the list as it is now shown again then.
  Status changeDay(const char* action, const std::function<Status(DayStore&)>& change, std::string note = {});
  // Tells that the change just shown is completed later, when it is.
  void tellPending(const Status& saved);

  Ports ports_;
  const SessionState& session_;
  const UserProfile& profile_;
  RequirementRanges& ranges_;
  ComposerPanel panel_;
  const UserProductStore& userProducts_;

  // The last choices of the three lists, kept across category changes.
  std::string mainCategory_, subcategory_, productName_;
  CurrentProduct product_;
  // The portion's energy, proteins, fat and carbohydrates as their statics
  // show them: the product's texts as read, or the values for the weight
  // rounded to the digits shown; 0 for the placeholders.
  Nutrients portion_{};
  // The typed weight gave values beyond single precision: they are not shown,
  // and Add refuses the weight.
  bool weightOutOfRange_ = false;
};

}  // namespace qiv

// "WHERE TO LOOK FOR" (the modeless dialog IDD_PRODUCT_SEARCH): where the products whose
// subcategory or name holds a piece of text are filed.
#pragma once

#include <string>
#include <vector>

#include "food/user_products.h"
#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"

namespace qiv {

inline constexpr const char* kNotFoundLine = "-------- not found --------";

// The result lines of the built-in products, then of the user products, whose
// subcategory, one space and name hold `query` (case counts; an empty query
// is found nowhere): "main --> subcategory --> name", "[B] " before a user
// product's. In table and slot order; the dialog's list sorts them.
std::vector<std::string> findProducts(const std::string& query, const UserProductStore& store);

class ProductSearchDialog : public DialogHandler {
 public:
  ProductSearchDialog(Ports ports, const UserProductStore& store) : ports_(ports), store_(store) {}
  int templateId() const override { return IDD_PRODUCT_SEARCH; }
  void init(Controls& controls) override;
  // "Find", "reset", "CLOSE".
  void command(Controls& controls, int id, int code) override;

 private:
  Ports ports_;
  const UserProductStore& store_;
};

}  // namespace qiv

// "DATABASE - ADD PRODUCT" (the modeless dialog IDD_ADD_PRODUCT): files a product of the
// user's own in data.txt.
#pragma once

#include "food/user_products.h"
#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kShortNameMessage = "ATTENTION! The name of product must be 4-signs long miniumum!";
inline constexpr const char* kProductAddedMessage = "New product was added to database";
inline constexpr const char* kNotNumbersMessage =
    "New product was NOT added to database\nCheck your data. There might be letters instead of numbers";
inline constexpr const char* kIncompleteProductMessage = "Product wasn`t added to database\nSome data are incorrect";
inline constexpr const char* kSeparatorInProductMessage =
    "New product was NOT added to database\nThe sign ; (semicolon) and line breaks cannot be used in its data";
inline constexpr const char* kProductNotWrittenMessage =
    "New product was NOT added to database\nThe file data.txt could not be written";

// The texts of a new product as typed and chosen.
struct NewProduct {
  std::string mainCategory, subcategory, name, mass, kcal, protein, fat, carbohydrate;
};

// The message "ADD" gives for these texts before anything is written, or
// nullptr when the product may be written. The name is already lower-cased.
const char* newProductRefusal(const NewProduct& product);
// The product's texts in the order of its data.txt line.
UserProductFields userProductFields(const NewProduct& product);
// A to Z become a to z; every other character stays.
std::string lowerAsciiLetters(std::string text);

class AddProductDialog : public DialogHandler {
 public:
  AddProductDialog(Ports ports, const SessionState& session, UserProductStore& store)
      : ports_(ports), session_(session), store_(store) {}
  int templateId() const override { return IDD_ADD_PRODUCT; }
  // It writes data.txt; the session's end closes it.
  bool writesUserFiles() const override { return true; }
  // Mass "100" and the 22 main categories.
  void init(Controls& controls) override;
  // A main category fills the subcategories; "ADD" files the product; "Close".
  void command(Controls& controls, int id, int code) override;

 private:
  void add(Controls& controls);

  Ports ports_;
  const SessionState& session_;
  UserProductStore& store_;
};

}  // namespace qiv

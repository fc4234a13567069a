// "DATABASE - REMOVE PRODUCT" (the modeless dialog IDD_REMOVE_PRODUCT): takes the products of
// a chosen name out of data.txt.
#pragma once

#include <string>

#include "food/user_products.h"
#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr const char* kRemoveProductQuestion = "Are You sure??";
inline constexpr const char* kProductsNotReadMessage = "The products could not be read:\n";
inline constexpr const char* kProductsNotRewrittenMessage =
    "The product was NOT removed\nThe file data.txt could not be written";

class RemoveProductDialog : public DialogHandler {
 public:
  RemoveProductDialog(Ports ports, const SessionState& session, UserProductStore& store)
      : ports_(ports), session_(session), store_(store) {}
  int templateId() const override { return IDD_REMOVE_PRODUCT; }
  // It rewrites data.txt; the session's end closes it.
  bool writesUserFiles() const override { return true; }
  // The names of data.txt's products.
  void init(Controls& controls) override;
  // "REMOVE" asks, then removes the chosen name; "Close".
  void command(Controls& controls, int id, int code) override;

 private:
  void remove(Controls& controls);

  Ports ports_;
  const SessionState& session_;
  UserProductStore& store_;
};

}  // namespace qiv

/*
 * Offers the product names read from data.txt and, after a Yes, takes the chosen one out of the
 * file, then the list, then the store, so that a failed rewrite leaves list and store as they
 * were.
 */
#include "food/remove_product_dialog.h"

namespace qiv {

void RemoveProductDialog::init(Controls& controls) {
  std::vector<std::string> names;
  // The products of a data.txt that cannot be read are not offered: the list stays empty.
  if (const Status read = readUserProductNames(session_, names); !read)
    ports_.prompts.inform(kProductsNotReadMessage + read.text(), PromptIcon::Information, PromptOwner::Dialog);
  for (const std::string& name : names) controls.addItem(IDC_PRODUCT_LIST, name);
}

void RemoveProductDialog::command(Controls& controls, int id, int) {
  if (closedByCancel(ports_.host, *this, id)) return;
  if (id == IDC_OK) remove(controls);
}

void RemoveProductDialog::remove(Controls& controls) {
  if (ports_.prompts.message(kRemoveProductQuestion, kWindowTitle, PromptButtons::YesNo, PromptIcon::Information,
                             PromptOwner::MainWindow) != PromptAnswer::Yes)
    return;
  const int selected = controls.selection(IDC_PRODUCT_LIST);
  // Below 0 no row is chosen, and a Yes then changes nothing.
  if (selected < 0) return;
  const std::string name = controls.itemText(IDC_PRODUCT_LIST, selected);
  if (!removeUserProduct(session_, name)) {
    ports_.prompts.inform(kProductsNotRewrittenMessage, PromptIcon::Information, PromptOwner::Dialog);
    return;
  }
  controls.deleteItem(IDC_PRODUCT_LIST, selected);
  // Removal changes the file alone; without this load the store would still hold the product.
  loadUserProducts(session_, store_);
}

}  // namespace qiv

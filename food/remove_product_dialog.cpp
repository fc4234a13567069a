#include "food/remove_product_dialog.h"

#include "base/text_file.h"

namespace qiv {

namespace {

constexpr std::size_t kOfferedLines = 1000;
constexpr std::size_t kOfferedLineChars = 299;

// The lines of the bytes, line ends (LF, with or without CR) dropped; a last
// line without a line end counts too.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.push_back(bytes.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string withoutUserProduct(const std::string& bytes, const std::string& name) {
  std::string kept;
  for (const std::string& line : linesOf(bytes)) {
    if (line.empty()) continue;
    if (line.size() > 5 && userProductNameField(line) == name) continue;
    kept += line + kLineEnd;
  }
  return kept;
}

void RemoveProductDialog::init(Controls& controls) {
  for (const std::string& line : readLines(userProductsPath(session_), kOfferedLines, kOfferedLineChars))
    if (const std::optional<std::string> name = userProductNameField(line)) controls.addItem(IDC_PRODUCT_LIST, *name);
}

void RemoveProductDialog::command(Controls& controls, int id, int) {
  if (id == IDC_OK)
    remove(controls);
  else if (id == IDC_CANCEL)
    ports_.host.closeDialog(*this);
}

void RemoveProductDialog::remove(Controls& controls) {
  if (ports_.prompts.message(kRemoveProductQuestion, kWindowTitle, PromptButtons::YesNo, PromptIcon::Information,
                             PromptOwner::MainWindow) != PromptAnswer::Yes)
    return;
  const int selected = controls.selection(IDC_PRODUCT_LIST);
  if (selected < 0) return;
  // data.txt as it is now, read whole however long: a rewrite must not lose
  // any of it, nor a product another dialog added since this one opened.
  const std::string name = controls.itemText(IDC_PRODUCT_LIST, selected);
  const Status removed = rewriteFile(userProductsPath(session_), [&](std::string& products) {
    products = withoutUserProduct(products, name);
    return Status::ok();
  });
  if (!removed) {
    ports_.prompts.message(kProductsNotRewrittenMessage, kWindowTitle, PromptButtons::Ok, PromptIcon::Information,
                           PromptOwner::Dialog);
    return;
  }
  controls.deleteItem(IDC_PRODUCT_LIST, selected);
  loadUserProducts(session_, store_);
}

}  // namespace qiv

#include "food/user_products.h"

#include <algorithm>
#include <array>

#include "base/text_file.h"

namespace qiv {

namespace {

// data.txt holds short lines; reading stops once every slot is filled, so
// reading more than this never adds a product.
constexpr std::size_t kLoadBytes = kUserProductSlots * (kUserProductLineChars + 1) * 2;

// Splits a raw line at ";" into the eight fields; text after the eighth ";"
// is ignored, a field the line does not reach stays empty.
void splitFields(UserProduct& product) {
  const std::array<std::string*, 8> fields = {&product.mainCategory, &product.subcategory, &product.name,
                                              &product.mass,         &product.kcal,        &product.protein,
                                              &product.fat,          &product.carbohydrate};
  std::size_t start = 0;
  for (std::string* field : fields) {
    const std::size_t end = product.rawLine.find(';', start);
    if (end == std::string::npos) {
      *field = product.rawLine.substr(start);
      return;
    }
    *field = product.rawLine.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace

std::string userProductsPath(const SessionState& session) { return session.workingDir + kUserProductsFile; }

void loadUserProductsFrom(const std::string& bytes, UserProductStore& store) {
  store.slots.clear();
  store.slots.reserve(kUserProductSlots);
  std::string piece;
  std::size_t at = 0;
  while (at < bytes.size() && store.slots.size() < kUserProductSlots) {
    // A piece runs to the line feed or, in a longer line, to 149 characters;
    // carriage returns do not count.
    piece.clear();
    while (at < bytes.size() && piece.size() < kUserProductLineChars) {
      std::size_t stop = at;
      while (stop < bytes.size() && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
      const std::size_t take = std::min(stop - at, kUserProductLineChars - piece.size());
      piece.append(bytes, at, take);
      at += take;
      if (at == stop && at < bytes.size()) {
        const char c = bytes[at++];
        if (c == '\n') break;
      }
    }
    UserProduct& slot = store.slots.emplace_back();
    if (piece.size() > 5) {
      slot.rawLine = piece;
      splitFields(slot);
    }
  }
}

void loadUserProducts(const SessionState& session, UserProductStore& store) {
  loadUserProductsFrom(readFileStart(userProductsPath(session), kLoadBytes), store);
}

std::optional<std::string> userProductNameField(const std::string& line) {
  const std::size_t first = line.find(';');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t second = line.find(';', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::size_t third = line.find(';', second + 1);
  return line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
}

std::string productNameText(const std::string& name) { return name.substr(0, kProductNameMax); }
std::string productValueText(const std::string& value) { return value.substr(0, kProductValueMax); }

const UserProduct* findUserProductByName(const UserProductStore& store, const std::string& name) {
  const UserProduct* found = nullptr;
  for (const UserProduct& product : store.slots)
    if (product.used() && productNameText(product.name) == name) found = &product;
  return found;
}

}  // namespace qiv

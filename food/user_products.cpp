/*
 * Turns data.txt into slots, lines and names, and changes it by appending a product or by
 * rewriting it without one. Appending and removing touch the file alone, so a caller loads the
 * store again to see the change. The loader cuts the file into pieces of limited length, while
 * removal and the export take whole lines, so a rewrite never breaks a long line up. Loading
 * reports no failure; the other functions that open the file return a Status.
 */
#include "food/user_products.h"

#include <algorithm>
#include <array>

#include "base/file_system.h"
#include "base/text_chars.h"
#include "base/text_file.h"

namespace qiv {

namespace {

// data.txt holds short lines; reading stops once every slot is filled, so
// reading more than this never adds a product.
constexpr std::size_t kLoadBytes = kUserProductSlots * (kUserProductLineChars + 1) * 2;
// A removal offers the products of this many lines, read this far.
constexpr std::size_t kOfferedLines = 1000;
constexpr std::size_t kOfferedLineChars = 299;

std::string userProductsPath(const SessionData& session) { return session.workingDir + kUserProductsFile; }

// The lines of the bytes, line ends (LF, with or without CR) dropped; a last
// line without a line end counts too.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    // The first test keeps an empty line from looking at the byte before its own start. One
    // carriage return at most is dropped; others stay in the line.
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.push_back(bytes.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

// Splits a raw line at ";" into the eight fields; text after the eighth ";"
// is ignored, a field the line does not reach stays empty.
void splitFields(UserProduct& product) {
  const std::array<std::string*, 8> fields = {&product.mainCategory, &product.subcategory, &product.name,
                                              &product.mass,         &product.kcal,        &product.protein,
                                              &product.fat,          &product.carbohydrate};
  std::size_t start = 0;
  for (std::string* field : fields) {
    const std::size_t end = product.rawLine.find(';', start);
    // The last field reached needs no ";": "Bread;Rolls;Rye" gives the name "Rye". The fields
    // after it are not touched, so the product passed in must be a new one.
    if (end == std::string::npos) {
      *field = product.rawLine.substr(start);
      return;
    }
    *field = product.rawLine.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace

void loadUserProductsFrom(const std::string& bytes, UserProductStore& store) {
  // Pointers from findUserProductByName point into these slots and are invalid from here on.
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
      // A line of 160 characters gives a piece of 149 and one of 11. With exactly 149 characters
      // before a line feed, the test below still takes the line feed, so no empty piece follows.
      const std::size_t take = std::min(stop - at, kUserProductLineChars - piece.size());
      piece.append(bytes, at, take);
      at += take;
      if (at == stop && at < bytes.size()) {
        const char c = bytes[at++];
        if (c == '\n') break;
      }
    }
    // The slot is added before the length is checked: a short or empty piece leaves an unused
    // slot, which keeps slot numbers equal to piece numbers.
    UserProduct& slot = store.slots.emplace_back();
    if (piece.size() > 5) {
      slot.rawLine = piece;
      splitFields(slot);
    }
  }
}

void loadUserProducts(const SessionData& session, UserProductStore& store) {
  loadUserProductsFrom(readFileStart(userProductsPath(session), kLoadBytes), store);
}

std::string userProductLine(const UserProductFields& fields) {
  std::string line;
  // The last field is ended by ";" too; readUserProductLines accepts a line as a product only
  // then.
  for (const std::string& field : fields) line += field + ";";
  return line + kLineEnd;
}

Status appendUserProduct(const SessionData& session, const UserProductFields& fields) {
  return namingFile(appendLinesToFile(userProductsPath(session), userProductLine(fields)));
}

std::string withoutUserProduct(const std::string& bytes, const std::string& name) {
  std::string kept;
  for (const std::string& line : linesOf(bytes)) {
    if (line.empty()) continue;
    // A line with fewer than two ";" gives no name, which equals no text, not even an empty one,
    // so it is kept.
    if (line.size() > 5 && userProductNameField(line) == name) continue;
    kept += line + kLineEnd;
  }
  return kept;
}

Status removeUserProduct(const SessionData& session, const std::string& name) {
  return namingFile(rewriteFile(userProductsPath(session), [&](std::string& products) {
    products = withoutUserProduct(products, name);
    return Status::ok();
  }));
}

Status readUserProductNames(const SessionData& session, std::vector<std::string>& names) {
  names.clear();
  std::vector<std::string> lines;
  const Status read = tryReadLines(userProductsPath(session), kOfferedLines, kOfferedLineChars, lines);
  for (const std::string& line : lines)
    if (const std::optional<std::string> name = userProductNameField(line)) names.push_back(*name);
  return namingFile(read);
}

Status readUserProductLines(const SessionData& session, ReadRecords<UserProductFields>& products) {
  products.clear();
  std::vector<std::string> lines;
  if (const Status read = tryReadLines(userProductsPath(session), kWholeFile, kWholeFile, lines); !read)
    return namingFile(read);
  std::vector<std::string> fields;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    // Added without a record first, so a line that fails the checks below still reaches the reader
    // as text.
    products.push_back({line, std::nullopt});
    if (line.size() > 5 && splitEndedFields(line, 8, fields)) {
      UserProductFields product;
      std::copy(fields.begin(), fields.end(), product.begin());
      products.back().record = product;
    }
  }
  return Status::ok();
}

std::optional<std::string> userProductNameField(const std::string& line) {
  const std::size_t first = line.find(';');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t second = line.find(';', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::size_t third = line.find(';', second + 1);
  // In "Bread;Rolls;Rye;100;" the marks are at 5, 11 and 15, so 15 - 11 - 1 = 3 characters are
  // taken from 12: "Rye".
  return line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
}

std::string productNameText(const std::string& name) { return name.substr(0, kProductNameMax); }
std::string productValueText(const std::string& value) { return value.substr(0, kProductValueMax); }

const UserProduct* findUserProductByName(const UserProductStore& store, const std::string& name) {
  const UserProduct* found = nullptr;
  // The scan runs to the end so that the last match wins. Only the stored name is cut, so a `name`
  // longer than 99 characters matches nothing; pass it through productNameText first.
  for (const UserProduct& product : store.slots)
    if (product.used() && productNameText(product.name) == name) found = &product;
  return found;
}

}  // namespace qiv

// The users' own products: data.txt in the working directory, one product a
// line, "mainCategory;subcategory;name;mass;kcal;protein;fat;carbohydrate;",
// shared by every user of the installation, and the store it is loaded into.
// This module names data.txt, writes it and reads it.
#pragma once

#include <cstddef>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/read_records.h"
#include "base/session_data.h"
#include "base/status.h"

namespace qiv {

inline constexpr const char* kUserProductsFile = "data.txt";
inline constexpr std::size_t kUserProductSlots = 3000;
// A line is read in pieces of at most this many characters, each into a slot.
inline constexpr std::size_t kUserProductLineChars = 149;

// The longest product name and value text the composer copies; longer ones
// (only data.txt can hold them) are cut to these.
inline constexpr std::size_t kProductNameMax = 99;
inline constexpr std::size_t kProductValueMax = 19;

// One slot: a piece of data.txt and its eight fields.
struct UserProduct {
  std::string rawLine;
  std::string mainCategory, subcategory, name, mass, kcal, protein, fat, carbohydrate;
  // A slot holds a product when its raw line is longer than 5 characters.
  bool used() const { return rawLine.size() > 5; }
};

// Slot i holds the i-th piece of data.txt; every user of the store skips the
// slots that are not used().
struct UserProductStore {
  std::vector<UserProduct> slots;
};

// Rebuilds the store from data.txt of the working directory; a missing file
// gives an empty store. Never fails on odd content; a file that cannot be
// read gives an empty store, and the next load tries again.
void loadUserProducts(const SessionData& session, UserProductStore& store);
// The same from the file's bytes.
void loadUserProductsFrom(const std::string& bytes, UserProductStore& store);

// The eight texts of a product, in the order of its line.
using UserProductFields = std::array<std::string, 8>;

// The data.txt line of a product, line end included.
std::string userProductLine(const UserProductFields& fields);
// Appends the product's line to data.txt; a last line without its line end
// (an edit by hand) gets one first. Failed, naming data.txt, when it cannot
// be written.
Status appendUserProduct(const SessionData& session, const UserProductFields& fields);

// data.txt without the products named `name`: every line kept as it stands,
// each ended by a line end, except empty lines and the lines longer than 5
// characters whose name field equals `name`.
std::string withoutUserProduct(const std::string& bytes, const std::string& name);
// Rewrites data.txt as withoutUserProduct from its bytes as they are now,
// read whole however long: nor a product another dialog added since is lost.
Status removeUserProduct(const SessionData& session, const std::string& name);

// The names a removal offers: of the first 1000 lines (at most 299
// characters each), the name field of each line that has one.
Status readUserProductNames(const SessionData& session, std::vector<std::string>& names);

// Every line of data.txt, read whole (for the export): a line longer than 5
// characters of exactly eight fields, each ended by ";", is a product; any
// other line but an empty one is kept as it stands.
Status readUserProductLines(const SessionData& session, ReadRecords<UserProductFields>& products);

// The name field of a data.txt line: the text after its second ";" up to the
// next ";" (or the end); nothing when the line has fewer than two ";".
std::optional<std::string> userProductNameField(const std::string& line);

// The texts as the composer copies them: names cut to 99 characters, values to 19.
std::string productNameText(const std::string& name);
std::string productValueText(const std::string& value);

// The last used slot whose name, as the composer copies it, equals `name`;
// nullptr when there is none.
const UserProduct* findUserProductByName(const UserProductStore& store, const std::string& name);

}  // namespace qiv

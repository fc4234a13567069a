// The users' own products: data.txt in the working directory, one product a
// line, "mainCategory;subcategory;name;mass;kcal;protein;fat;carbohydrate;",
// shared by every user of the installation, and the store it is loaded into.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/session_state.h"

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
// gives an empty store. Never fails on odd content.
void loadUserProducts(const SessionState& session, UserProductStore& store);
// The same from the file's bytes.
void loadUserProductsFrom(const std::string& bytes, UserProductStore& store);

// The path of data.txt.
std::string userProductsPath(const SessionState& session);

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

/*
 * Models a window's controls as entries of one map keyed by id. Calls that change a control reach
 * it through operator[], which makes an entry for a new id, while const reads go through at() and
 * get a shared default for an unknown one. Both ways of entering text end in storeText, which
 * stores first and then notifies. Adding and deleting items shift the selection so that it stays
 * on its item.
 */
#include "platform/recording/memory_controls.h"

#include <algorithm>
#include <cctype>

#include "platform/control_codes.h"

namespace qiv {

namespace {

// a < b, case-insensitive, as the sorted lists compare, without copying
// either text (a list of a hundred items is filled at every paint).
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

const MemoryControls::Control kAbsent{};

bool notifiesOnSetText(const MemoryControls::Control& c) {
  return c.kind == ControlClass::Edit && !(c.style & style::kEditMultiline);
}

}  // namespace

void MemoryControls::create(const ControlSpec& row) {
  Control& c = controls_[row.id];
  c.kind = row.kind;
  c.style = row.style;
  c.sorted = isSortedList(row);
  if (row.caption) c.text = row.caption;
}

const MemoryControls::Control& MemoryControls::at(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? kAbsent : it->second;
}

std::string MemoryControls::text(int id, int maxChars) const {
  const std::string& t = at(id).text;
  return maxChars >= 0 && t.size() > static_cast<std::size_t>(maxChars) ? t.substr(0, maxChars) : t;
}

void MemoryControls::setText(int id, const std::string& text) { storeText(id, text, true); }

void MemoryControls::typeUnconvertible(int id, const std::string& text) { storeText(id, text, false); }

void MemoryControls::storeText(int id, const std::string& text, bool converts) {
  Control& c = controls_[id];
  c.text = text;
  c.converts = converts;
  // The text is already stored, so a handler that reads the control sees the new one. Both
  // notifications run before this call returns; a handler that sets the same text again re-enters
  // this method.
  if (notify && notifiesOnSetText(c)) {
    notify(id, kEditUpdate);
    notify(id, kEditChange);
  }
}

void MemoryControls::show(int id, bool visible) {
  controls_[id].visible = visible;
  if (!visible && focused == id) focused = 0;
  showLog.emplace_back(id, visible);
}

void MemoryControls::clearItems(int id) {
  controls_[id].items.clear();
  controls_[id].selection = -1;
}

int MemoryControls::addItem(int id, const std::string& text) {
  Control& c = controls_[id];
  std::size_t index = c.items.size();
  // The new item goes before the first one that is greater, hence after its equals: "APPLE" added
  // to "apple", "Pear" passes "apple", stops at "Pear" and gets index 1.
  if (c.sorted) {
    index = 0;
    while (index < c.items.size() && !lessIgnoringCase(text, c.items[index])) ++index;
  }
  c.items.insert(c.items.begin() + static_cast<long>(index), text);
  // An insert at or before the selected item pushes it down: selection 1 becomes 2 after an insert
  // at 0. Without a selection, -1 is below every index and stays.
  if (c.selection >= static_cast<int>(index)) ++c.selection;
  return static_cast<int>(index);
}

int MemoryControls::itemCount(int id) const { return static_cast<int>(at(id).items.size()); }

int MemoryControls::selection(int id) const { return at(id).selection; }

std::string MemoryControls::itemText(int id, int index) const {
  const Control& c = at(id);
  return index >= 0 && index < static_cast<int>(c.items.size()) ? c.items[index] : std::string();
}

void MemoryControls::deleteItem(int id, int index) {
  Control& c = controls_[id];
  if (index < 0 || index >= static_cast<int>(c.items.size())) return;
  c.items.erase(c.items.begin() + index);
  if (c.selection == index)
    c.selection = -1;
  else if (c.selection > index)
    --c.selection;
}

void MemoryControls::select(int id, int index) {
  Control& c = controls_[id];
  c.selection = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
}

void MemoryControls::scroll(int id, ScrollRequest request) { controls_[id].scrolls.push_back(request); }

void MemoryControls::resetFormatRect(int id) { ++controls_[id].formatRectResets; }

std::vector<int> MemoryControls::visibleIds() const {
  std::vector<int> ids;
  for (const auto& [id, c] : controls_)
    if (c.visible) ids.push_back(id);
  return ids;
}

bool MemoryControls::selectText(int id, const std::string& text) {
  Control& c = controls_[id];
  // The match is exact, case included, and the first of equal items wins. A miss leaves the
  // selection as it was, whereas select() clears it for an index out of range.
  auto it = std::find(c.items.begin(), c.items.end(), text);
  if (it == c.items.end()) return false;
  c.selection = static_cast<int>(it - c.items.begin());
  return true;
}

}  // namespace qiv

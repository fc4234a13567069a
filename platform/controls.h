// The child controls of one window or dialog, addressed by id. Texts are
// Windows-1250. List and combo boxes created sorted keep their items sorted
// (case-insensitive), as LBS_SORT and CBS_SORT do.
//
// A user can type characters that Windows-1250 lacks. text() gives "?" for
// each of them, never a look-alike; textConverts() tells whether there was
// one, so that a text is refused before it reaches a file.
#pragma once

#include <string>

namespace qiv {

enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown };

class Controls {
 public:
  virtual ~Controls() = default;
  // The control's text, at most `maxChars` characters.
  virtual std::string text(int id, int maxChars = 1024) const = 0;
  virtual void setText(int id, const std::string& text) = 0;
  // Whether every character of the control's text has its Windows-1250 byte.
  virtual bool textConverts(int id) const = 0;
  virtual void show(int id, bool visible) = 0;

  // List and combo boxes.
  virtual void clearItems(int id) = 0;
  // Returns the index the item got.
  virtual int addItem(int id, const std::string& text) = 0;
  virtual int itemCount(int id) const = 0;
  // The selected index, or -1.
  virtual int selection(int id) const = 0;
  virtual std::string itemText(int id, int index) const = 0;
  // The text of the selected item; empty when none is selected.
  std::string selectedText(int id) const { return itemText(id, selection(id)); }
  virtual void deleteItem(int id, int index) = 0;
  // -1 clears the selection.
  virtual void select(int id, int index) = 0;

  virtual void focus(int id) = 0;
  // The control that has the keyboard focus, or 0 when none of these has it.
  virtual int focusedControl() const = 0;
  // Selects the whole text of an edit, so that typing replaces it.
  virtual void selectAllText(int id) = 0;
  virtual void scroll(int id, ScrollRequest request) = 0;
  // EM_SETRECT with no rectangle: the edit's format rectangle back to default.
  virtual void resetFormatRect(int id) = 0;
};

}  // namespace qiv

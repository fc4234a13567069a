// Controls kept in memory, for tests. Sorted lists insert as LBS_SORT and
// CBS_SORT do (case-insensitive); a text limit cuts what is read.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace qiv {

class MemoryControls : public Controls {
 public:
  struct Control {
    std::string text;
    bool visible = false;
    bool sorted = false;
    std::vector<std::string> items;
    int selection = -1;
    std::vector<ScrollRequest> scrolls;
    int formatRectResets = 0;
    int textSelections = 0;  // selectAllText calls
  };

  // Lists created sorted; every other id springs into being on first use.
  void makeSorted(int id) { controls_[id].sorted = true; }

  std::string text(int id, int maxChars) const override;
  void setText(int id, const std::string& text) override;
  void show(int id, bool visible) override;
  void clearItems(int id) override;
  int addItem(int id, const std::string& text) override;
  int itemCount(int id) const override;
  int selection(int id) const override;
  std::string itemText(int id, int index) const override;
  void deleteItem(int id, int index) override;
  void select(int id, int index) override;
  void focus(int id) override { focused = id; }
  int focusedControl() const override { return focused; }
  void selectAllText(int id) override { ++controls_[id].textSelections; }
  void scroll(int id, ScrollRequest request) override;
  void resetFormatRect(int id) override;

  Control& at(int id) { return controls_[id]; }
  const Control& at(int id) const;
  bool visible(int id) const { return at(id).visible; }
  std::vector<int> visibleIds() const;
  std::vector<std::string> items(int id) const { return at(id).items; }
  // Selects the item with this text (as a user's click would); false if absent.
  bool selectText(int id, const std::string& text);

  // The control with the focus; hiding it gives the focus to the window (0),
  // as Windows does.
  int focused = 0;
  // Every show call in order: id, visible.
  std::vector<std::pair<int, bool>> showLog;

 private:
  std::map<int, Control> controls_;
};

}  // namespace qiv

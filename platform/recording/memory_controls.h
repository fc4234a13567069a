// Controls kept in memory, for tests. Sorted lists insert as LBS_SORT and
// CBS_SORT do (case-insensitive), but by bytes: Windows sorts them as texts
// compare in the user's language ("_x" and a Polish capital L before "Ola"), so no
// code should take a sorted list's order from anywhere but the list. A text
// limit cuts what is read; a control tells its parent what its Win32 twin
// would for the same call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/control_spec.h"
#include "platform/controls.h"

namespace qiv {

class MemoryControls : public Controls {
 public:
  struct Control {
    std::string text;
    bool converts = true;  // false: typed with a character Windows-1250 lacks
    bool visible = false;
    bool sorted = false;
    std::vector<std::string> items;
    int selection = -1;
    std::vector<ScrollRequest> scrolls;
    int formatRectResets = 0;
    ControlClass kind = ControlClass::Static;
    std::uint32_t style = 0;
    int textSelections = 0;  // selectAllText calls
  };

  // A control as the backend creates it from its row: caption, class, styles.
  void create(const ControlSpec& row);
  // Lists created sorted; every other id springs into being on first use, a
  // static that tells nothing.
  void makeSorted(int id) { controls_[id].sorted = true; }

  // The WM_COMMAND notifications the controls send their parent, as Win32
  // sends them for these calls: setText on a single-line edit sends EN_UPDATE,
  // then EN_CHANGE (a multiline edit neither). Selecting, adding, deleting and
  // clearing items send nothing, nor does setText on any other control. Left
  // out: the focus codes (EN_SETFOCUS, LBN_KILLFOCUS, ...), which nothing
  // handles, and EN_VSCROLL of a scroll, which Win32 sends only when the text
  // moved.
  std::function<void(int id, int code)> notify;

  std::string text(int id, int maxChars) const override;
  // The program's own texts always convert.
  void setText(int id, const std::string& text) override;
  bool textConverts(int id) const override { return at(id).converts; }
  // Types a text as a user would who typed characters that Windows-1250
  // lacks, each read back as "?".
  void typeUnconvertible(int id, const std::string& text);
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
  // A new text, as WM_SETTEXT or typing gives it, with its notifications.
  void storeText(int id, const std::string& text, bool converts);

  std::map<int, Control> controls_;
};

}  // namespace qiv

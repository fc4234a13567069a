// What a child control is made of: its class, caption, styles and place. The
// program's tables (ui/control_table.*) fill these rows; the backends create
// controls from them without knowing the tables.
#pragma once

#include <cstdint>

namespace qiv {

enum class ControlClass { Edit, Static, Button, ListBox, ComboBox };

// Window styles as Windows defines them, so the tables read like the program's
// CreateWindowEx calls without portable code including <windows.h>. The Win32
// backend checks each against <windows.h>.
namespace style {
inline constexpr std::uint32_t kChild = 0x40000000;
inline constexpr std::uint32_t kTabStop = 0x00010000;
inline constexpr std::uint32_t kBorder = 0x00800000;
inline constexpr std::uint32_t kVScroll = 0x00200000;
inline constexpr std::uint32_t kEditMultiline = 0x0004;
inline constexpr std::uint32_t kEditAutoVScroll = 0x0040;
inline constexpr std::uint32_t kEditNoHideSel = 0x0100;
inline constexpr std::uint32_t kComboDropDownList = 0x0003;
inline constexpr std::uint32_t kComboSort = 0x0100;
inline constexpr std::uint32_t kListNotify = 0x0001;
inline constexpr std::uint32_t kListSort = 0x0002;
inline constexpr std::uint32_t kButtonGroupBox = 0x0007;
inline constexpr std::uint32_t kButtonTypeMask = 0x000F;  // 0: a push button
inline constexpr std::uint32_t kExClientEdge = 0x00000200;
}  // namespace style

// How many screens a ScreenSet holds: numbers 0 to kMaxScreens - 1 (the
// screen ids check theirs against it, ui/screen_ids.h).
inline constexpr int kMaxScreens = 128;

// The screens a control is shown on, by their numbers.
class ScreenSet {
 public:
  constexpr ScreenSet() = default;
  static constexpr ScreenSet of(int screen) {
    ScreenSet set;
    set.words_[screen / kWordBits] = std::uint64_t{1} << (screen % kWordBits);
    return set;
  }
  constexpr ScreenSet operator|(const ScreenSet& other) const {
    ScreenSet set;
    for (int i = 0; i < kWords; ++i) set.words_[i] = words_[i] | other.words_[i];
    return set;
  }
  constexpr bool has(int screen) const {
    return screen >= 0 && screen < kMaxScreens && ((words_[screen / kWordBits] >> (screen % kWordBits)) & 1u);
  }

 private:
  static constexpr int kWordBits = 64;
  static constexpr int kWords = (kMaxScreens + kWordBits - 1) / kWordBits;
  std::uint64_t words_[kWords] = {};
};

struct ControlSpec {
  int id;
  ControlClass kind;
  const char* caption;
  std::uint32_t style;  // besides WS_CHILD
  std::uint32_t exStyle;
  int x, y, width, height;
  ScreenSet screens;  // the screens it is shown on
};

inline bool shownOn(const ControlSpec& control, int screen) { return control.screens.has(screen); }

inline bool isPushButton(const ControlSpec& control) {
  return control.kind == ControlClass::Button && (control.style & style::kButtonTypeMask) == 0;
}

inline bool isSingleLineEdit(const ControlSpec& control) {
  return control.kind == ControlClass::Edit && !(control.style & style::kEditMultiline);
}

// What the keyboard reaches: edits, lists, combo boxes and push buttons; not
// statics or group frames.
inline bool isTabStop(const ControlSpec& control) {
  return control.kind == ControlClass::Edit || control.kind == ControlClass::ListBox ||
         control.kind == ControlClass::ComboBox || isPushButton(control);
}

// Classes and sorting as the platform knows them.
inline const char* controlClassName(ControlClass kind) {
  switch (kind) {
    case ControlClass::Edit: return "edit";
    case ControlClass::Static: return "static";
    case ControlClass::Button: return "button";
    case ControlClass::ListBox: return "listbox";
    case ControlClass::ComboBox: return "combobox";
  }
  return "";
}

inline bool isSortedList(const ControlSpec& control) {
  return (control.kind == ControlClass::ListBox && (control.style & style::kListSort)) ||
         (control.kind == ControlClass::ComboBox && (control.style & style::kComboSort));
}

}  // namespace qiv

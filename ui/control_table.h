// The 70 child controls of the main window: created hidden at start, shown by
// the paint of each screen that lists them.
#pragma once

#include <cstdint>

#include "base/session_state.h"

namespace qiv {

enum class ControlClass { Edit, Static, Button, ListBox, ComboBox };

// Window styles as Windows defines them, so the table reads like the program's
// CreateWindowEx calls without portable code including <windows.h>.
namespace style {
inline constexpr std::uint32_t kChild = 0x40000000;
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
inline constexpr std::uint32_t kExClientEdge = 0x00000200;
}  // namespace style

struct ControlSpec {
  int id;
  ControlClass kind;
  const char* caption;
  std::uint32_t style;  // besides WS_CHILD
  std::uint32_t exStyle;
  int x, y, width, height;
  std::uint32_t screens;  // bit n: shown on screen n
};

extern const ControlSpec kControlTable[];
extern const int kControlCount;

// The row of control `id`, or nullptr.
const ControlSpec* findControl(int id);

inline bool shownOn(const ControlSpec& control, int screen) { return (control.screens >> screen) & 1u; }

// Classes and sorting as the platform knows them.
const char* controlClassName(ControlClass kind);
bool isSortedList(const ControlSpec& control);

}  // namespace qiv

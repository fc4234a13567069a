// Notification codes of the standard controls, as their WM_COMMAND carries them.
#pragma once

namespace qiv {

inline constexpr int kButtonClicked = 0;   // BN_CLICKED
inline constexpr int kSelectionChange = 1; // LBN_SELCHANGE, CBN_SELCHANGE
inline constexpr int kEditChange = 0x0300; // EN_CHANGE
inline constexpr int kComboCloseUp = 8;    // CBN_CLOSEUP: the list of a combo box closed
inline constexpr int kEditUpdate = 0x0400; // EN_UPDATE
inline constexpr int kEditVScroll = 0x0602; // EN_VSCROLL

}  // namespace qiv

#include "platform/win32/win32_controls.h"

#include <vector>

#include "platform/win32/text_conversion.h"
#include "platform/control_codes.h"
#include "platform/control_spec.h"

namespace qiv {

// The portable code copies these Windows constants; they must stay the same.
static_assert(style::kChild == WS_CHILD && style::kBorder == WS_BORDER && style::kVScroll == WS_VSCROLL &&
              style::kTabStop == WS_TABSTOP);
static_assert(style::kEditMultiline == ES_MULTILINE && style::kEditAutoVScroll == ES_AUTOVSCROLL &&
              style::kEditNoHideSel == ES_NOHIDESEL);
static_assert(style::kComboDropDownList == CBS_DROPDOWNLIST && style::kComboSort == CBS_SORT);
static_assert(style::kListNotify == LBS_NOTIFY && style::kListSort == LBS_SORT);
static_assert(style::kButtonGroupBox == BS_GROUPBOX && style::kButtonTypeMask == BS_TYPEMASK &&
              style::kExClientEdge == WS_EX_CLIENTEDGE);
static_assert(kButtonClicked == BN_CLICKED && kSelectionChange == LBN_SELCHANGE && kSelectionChange == CBN_SELCHANGE);
static_assert(kEditChange == EN_CHANGE && kEditUpdate == EN_UPDATE && kEditVScroll == EN_VSCROLL &&
              kComboCloseUp == CBN_CLOSEUP);

namespace {

// The item messages of list boxes and combo boxes, which differ only in name.
struct ItemMessages {
  UINT reset, add, count, getSelection, textLength, text, remove, setSelection;
};

constexpr ItemMessages kListBoxMessages{LB_RESETCONTENT, LB_ADDSTRING, LB_GETCOUNT, LB_GETCURSEL,
                                        LB_GETTEXTLEN,   LB_GETTEXT,   LB_DELETESTRING, LB_SETCURSEL};
constexpr ItemMessages kComboBoxMessages{CB_RESETCONTENT, CB_ADDSTRING, CB_GETCOUNT,    CB_GETCURSEL,
                                         CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_DELETESTRING, CB_SETCURSEL};

const ItemMessages& itemMessages(HWND control) {
  wchar_t className[32] = L"";
  GetClassNameW(control, className, 32);
  return lstrcmpiW(className, L"ComboBox") == 0 ? kComboBoxMessages : kListBoxMessages;
}

LRESULT send(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return control ? SendMessageW(control, message, wParam, lParam) : -1;
}

constexpr int kScrollCodes[] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN};  // by ScrollRequest

// Where the control of the table stands at the window's DPI.
Rect placeAt(const ControlSpec& control, DpiScale scale) {
  return scale.rect(Rect{control.x, control.y, control.width, control.height});
}

// The font of controls that were given none, the system's, made for `scale`.
// The stock system font is made for the system's DPI alone (and under Wine
// only its height follows that DPI), so its settings are taken with its cell
// at 96 DPI, 16 x 7 pixels on Windows and under Wine alike, scaled.
HFONT scaledSystemFont(DpiScale scale) {
  constexpr int kCellHeight96 = 16, kCellWidth96 = 7;
  LOGFONTW font{};
  if (!GetObjectW(GetStockObject(SYSTEM_FONT), sizeof font, &font)) return nullptr;
  font.lfHeight = scale(kCellHeight96);
  font.lfWidth = scale(kCellWidth96);
  return CreateFontIndirectW(&font);
}

}  // namespace

std::string Win32Controls::text(int id, int maxChars) const {
  HWND control = item(id);
  if (!control || maxChars <= 0) return std::string();
  std::vector<wchar_t> buffer(static_cast<size_t>(maxChars) + 1, L'\0');
  const int length = GetWindowTextW(control, buffer.data(), maxChars + 1);
  return fromWide(std::wstring(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0));
}

void Win32Controls::setText(int id, const std::string& text) { SetWindowTextW(item(id), toWide(text).c_str()); }

bool Win32Controls::textConverts(int id) const {
  HWND control = item(id);
  if (!control) return true;
  std::vector<wchar_t> buffer(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  const int length = GetWindowTextW(control, buffer.data(), static_cast<int>(buffer.size()));
  bool complete = true;
  fromWide(std::wstring(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0), &complete);
  return complete;
}

void Win32Controls::show(int id, bool visible) {
  if (HWND control = visible ? item(id) : existing(id)) ShowWindow(control, visible ? SW_SHOW : SW_HIDE);
}

void Win32Controls::clearItems(int id) {
  HWND control = item(id);
  send(control, itemMessages(control).reset);
}

int Win32Controls::addItem(int id, const std::string& text) {
  HWND control = item(id);
  const std::wstring wide = toWide(text);
  return static_cast<int>(send(control, itemMessages(control).add, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

int Win32Controls::itemCount(int id) const {
  HWND control = item(id);
  const LRESULT count = send(control, itemMessages(control).count);
  return count > 0 ? static_cast<int>(count) : 0;
}

int Win32Controls::selection(int id) const {
  HWND control = item(id);
  const LRESULT index = send(control, itemMessages(control).getSelection);
  return index >= 0 ? static_cast<int>(index) : -1;
}

std::string Win32Controls::itemText(int id, int index) const {
  HWND control = item(id);
  if (!control || index < 0) return std::string();
  const ItemMessages& messages = itemMessages(control);
  const LRESULT length = send(control, messages.textLength, static_cast<WPARAM>(index));
  if (length < 0) return std::string();
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = send(control, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  return copied > 0 ? fromWide(std::wstring(buffer.data(), static_cast<size_t>(copied))) : std::string();
}

void Win32Controls::deleteItem(int id, int index) {
  HWND control = item(id);
  if (index >= 0) send(control, itemMessages(control).remove, static_cast<WPARAM>(index));
}

void Win32Controls::select(int id, int index) {
  HWND control = item(id);
  send(control, itemMessages(control).setSelection, static_cast<WPARAM>(index < 0 ? -1 : index));
}

void Win32Controls::focus(int id) {
  if (HWND control = item(id)) SetFocus(control);
}

// The focus may lie in a part of a control (the edit of a combo box).
int Win32Controls::focusedControl() const {
  for (HWND window = GetFocus(); window && window != parent_; window = GetAncestor(window, GA_PARENT))
    if (GetAncestor(window, GA_PARENT) == parent_) return GetDlgCtrlID(window);
  return 0;
}

void Win32Controls::selectAllText(int id) { send(item(id), EM_SETSEL, 0, -1); }

void Win32Controls::scroll(int id, ScrollRequest request) {
  send(item(id), EM_SCROLL, static_cast<WPARAM>(kScrollCodes[static_cast<int>(request)]));
}

void Win32Controls::resetFormatRect(int id) { send(item(id), EM_SETRECT, 0, 0); }

void Win32Controls::createFrom(HINSTANCE instance, const ControlSpec* rows, int count) {
  instance_ = instance;
  rows_ = rows;
  count_ = count;
}

void Win32Controls::createRemaining() {
  for (int i = 0; i < count_; ++i)
    if (!existing(rows_[i].id)) create(i);
}

void Win32Controls::setDpi(int dpi) {
  if (dpi == scale_.dpi()) return;
  scale_ = DpiScale(dpi);
  // The controls let go of the old font before it is released.
  decltype(font_) old = std::move(font_);
  if (!scale_.isLayoutDpi()) font_.reset(scaledSystemFont(scale_));
  for (int i = 0; i < count_; ++i) {
    HWND control = existing(rows_[i].id);
    if (!control) continue;
    const Rect place = placeAt(rows_[i], scale_);
    SetWindowPos(control, nullptr, place.x, place.y, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
  }
}

HWND Win32Controls::item(int id) const {
  if (HWND control = existing(id)) return control;
  for (int i = 0; i < count_; ++i)
    if (rows_[i].id == id) return create(i);
  return nullptr;
}

// A new child window goes to the bottom of its siblings' order; it is moved up
// to just below the control made before it in the table.
HWND Win32Controls::create(int index) const {
  const ControlSpec& control = rows_[index];
  const Rect place = placeAt(control, scale_);
  HWND made = CreateWindowExW(control.exStyle, toWide(controlClassName(control.kind)).c_str(),
                              control.caption ? toWide(control.caption).c_str() : L"",
                              WS_CHILD | (isTabStop(control) ? WS_TABSTOP : 0) | control.style,
                              place.x, place.y, place.width, place.height, parent_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance_, nullptr);
  if (!made) return nullptr;
  if (font_) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  HWND above = HWND_TOP;
  for (int i = index - 1; i >= 0 && above == HWND_TOP; --i)
    if (HWND earlier = existing(rows_[i].id)) above = earlier;
  SetWindowPos(made, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
  return made;
}

}  // namespace qiv

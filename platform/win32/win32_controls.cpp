#include "platform/win32/win32_controls.h"

#include <string>
#include <vector>

#include "platform/win32/subclass_data.h"
#include "platform/win32/text_conversion.h"
#include "platform/win32/win32_accessible.h"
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

bool isShown(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

// Statics, edits and lists fill their whole client area with the window's
// brush and draw their edges themselves. Themed buttons and combo boxes may
// leave their rounded corners, and group frames their inside, to the window.
bool coversItsRectangle(const ControlSpec& control) {
  return control.kind == ControlClass::Static || control.kind == ControlClass::Edit ||
         control.kind == ControlClass::ListBox;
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
// at 96 DPI, 16 x 7 pixels on Windows and under Wine alike, scaled. A cell
// width scaled to the nearest pixel (10.5 to 11 at 150 %) makes the digits
// wider than their 96-DPI width scaled, and a number that fits in its field at
// 96 DPI is cut: the width is taken down until the digits fit.
HFONT scaledSystemFont(DpiScale scale) {
  constexpr int kCellHeight96 = 16, kCellWidth96 = 7;
  static const std::wstring kDigits = L"0123456789.,-";
  LOGFONTW font{};
  if (!GetObjectW(GetStockObject(SYSTEM_FONT), sizeof font, &font)) return nullptr;
  HDC screen = GetDC(nullptr);
  auto widthOfDigits = [&](HFONT made) {
    HGDIOBJ old = SelectObject(screen, made);
    SIZE size{};
    GetTextExtentPoint32W(screen, kDigits.c_str(), static_cast<int>(kDigits.size()), &size);
    SelectObject(screen, old);
    return size.cx;
  };
  font.lfHeight = kCellHeight96;
  font.lfWidth = kCellWidth96;
  HFONT layout = CreateFontIndirectW(&font);
  const int room = layout ? scale(widthOfDigits(layout)) : 0;
  if (layout) DeleteObject(layout);
  font.lfHeight = scale(kCellHeight96);
  HFONT made = nullptr;
  for (font.lfWidth = scale(kCellWidth96);; --font.lfWidth) {
    made = CreateFontIndirectW(&font);
    if (!made || !room || font.lfWidth <= kCellWidth96 || widthOfDigits(made) <= room) break;
    DeleteObject(made);
  }
  ReleaseDC(nullptr, screen);
  return made;
}

// Ctrl+A selects the whole text of every edit of the program, as Windows'
// own edits do from Vista on and Wine's do not: each edit, of the main window
// or of a dialog, is subclassed when it is made or its dialog opens. The
// character the key makes (1) is not typed. The property marks an edit
// subclassed already; the procedure it had is kept in `editProcedures`.
constexpr wchar_t kEditProcedureProperty[] = L"QIV.EditProcedure";

SubclassData<WNDPROC>& editProcedures() {
  static SubclassData<WNDPROC> procedures;
  return procedures;
}

bool selectsAll(UINT message, WPARAM wParam) {
  if (message == WM_CHAR) return wParam == 1;
  return message == WM_KEYDOWN && wParam == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
}

LRESULT CALLBACK editProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC* kept = editProcedures().find(edit);
  if (!kept) return DefWindowProcW(edit, message, wParam, lParam);
  const WNDPROC previous = *kept;
  if (selectsAll(message, wParam)) {
    if (message == WM_KEYDOWN) CallWindowProcW(previous, edit, EM_SETSEL, 0, -1);
    return 0;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(edit, kEditProcedureProperty);
    editProcedures().remove(edit);
  }
  return CallWindowProcW(previous, edit, message, wParam, lParam);
}

void addSelectAll(HWND edit) {
  if (!edit || GetPropW(edit, kEditProcedureProperty)) return;
  const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_WNDPROC));
  if (!previous || !SetPropW(edit, kEditProcedureProperty, reinterpret_cast<HANDLE>(previous))) return;
  editProcedures().add(edit, previous);
  SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure));
}

BOOL CALLBACK addSelectAllToEdit(HWND child, LPARAM) {
  wchar_t className[16] = L"";
  GetClassNameW(child, className, 16);
  if (lstrcmpiW(className, L"Edit") == 0) addSelectAll(child);
  return TRUE;
}

// The control takes `font` (nullptr: the system's). An edit given a
// TrueType font sets its margins from the font's characters, 6 pixels a side
// at 150 %, where the system font at 96 DPI leaves 1: the field would hold
// fewer digits than at 96 DPI. Its margins are that 1 pixel scaled.
void giveFont(HWND control, ControlClass kind, HFONT font, DpiScale scale, bool redraw) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
  if (font && kind == ControlClass::Edit)
    SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(scale(1), scale(1)));
}

}  // namespace

void Win32Controls::attach(HWND parent) {
  parent_ = parent;
  if (parent) EnumChildWindows(parent, addSelectAllToEdit, 0);
}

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
  const int row = rowOf(id);
  if (holding_ && row >= 0)
    held_[row].wanted = visible ? Wanted::Shown : Wanted::Hidden;
  else
    setVisible(id, visible);
}

// Only a change reaches the window. One the paint shows or hides is neither
// drawn nor uncovered here: the paint's picture covers all of the window but
// the controls kept, and each control it shows is drawn after the picture
// (shown().covered). So it goes without the invalidating and erasing of
// ShowWindow, which under Wine took about four times as long; a control with
// the focus in it is hidden by ShowWindow, which gives the focus back to the
// window.
void Win32Controls::setVisible(int id, bool visible, bool byPaint) {
  HWND control = visible ? item(id) : existing(id);
  if (!control || isShown(control) == visible) return;
  const HWND focus = GetFocus();
  if (!byPaint || (focus && (focus == control || IsChild(control, focus)))) {
    ShowWindow(control, visible ? SW_SHOW : SW_HIDE);
    return;
  }
  SetWindowPos(control, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW |
                   (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// A control shown now keeps its pixels through the paint unless the window
// has something to draw anew where it stands (uncovered, or all of it asked
// for): then it is drawn anew too, as every control was.
void Win32Controls::holdVisibility() {
  holding_ = true;
  HRGN pending = CreateRectRgn(0, 0, 0, 0);
  const bool anyPending = pending && GetUpdateRgn(parent_, pending, FALSE) > NULLREGION;
  for (int row = 0; row < count_; ++row) {
    HWND control = windows_[row];
    held_[row].kept = control && isShown(control);
    if (!held_[row].kept || !anyPending) continue;
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&place), 2);
    held_[row].kept = !RectInRegion(pending, &place);
  }
  if (pending) DeleteObject(pending);
}

// The controls the paint changed draw again, then the hidden go, as the
// paint hid them before it showed any, and the shown come.
void Win32Controls::releaseVisibility() {
  holding_ = false;
  for (int row = 0; row < count_; ++row)
    if (held_[row].drawingOff) drawAgain(row);
  for (const Wanted pass : {Wanted::Hidden, Wanted::Shown})
    for (int row = 0; row < count_; ++row)
      if (held_[row].wanted == pass) setVisible(rows_[row].id, pass == Wanted::Shown, true);
  for (Held& held : held_) held.wanted = Wanted::Unchanged;
}

Win32Controls::Shown Win32Controls::shown() const {
  Shown shown;
  for (int row = 0; row < count_; ++row) {
    HWND control = windows_[row];
    if (!control || !isShown(control)) continue;
    (held_[row].kept && coversItsRectangle(rows_[row]) ? shown.kept : shown.covered).push_back(control);
  }
  return shown;
}

void Win32Controls::clearItems(int id) {
  HWND control = changed(id);
  send(control, itemMessages(control).reset);
}

int Win32Controls::addItem(int id, const std::string& text) {
  HWND control = changed(id);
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
  HWND control = changed(id);
  if (index >= 0) send(control, itemMessages(control).remove, static_cast<WPARAM>(index));
}

void Win32Controls::select(int id, int index) {
  HWND control = changed(id);
  send(control, itemMessages(control).setSelection, static_cast<WPARAM>(index < 0 ? -1 : index));
}

// A control a paint hides lets go of the focus first, as it did before the
// paint held the visibility, and the one focused is shown: the paint's hold
// ends here.
void Win32Controls::focus(int id) {
  releaseVisibility();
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
  windows_.assign(static_cast<size_t>(count), nullptr);
  held_.assign(static_cast<size_t>(count), Held{});
}

void Win32Controls::createRemaining() {
  for (int i = 0; i < count_; ++i)
    if (!windows_[i]) create(i);
}

void Win32Controls::setDpi(int dpi) {
  if (dpi == scale_.dpi()) return;
  scale_ = DpiScale(dpi);
  // The controls let go of the old font before it is released.
  decltype(font_) old = std::move(font_);
  if (!scale_.isLayoutDpi()) font_.reset(scaledSystemFont(scale_));
  for (int i = 0; i < count_; ++i) {
    HWND control = windows_[i];
    if (!control) continue;
    const Rect place = placeAt(rows_[i], scale_);
    SetWindowPos(control, nullptr, place.x, place.y, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    giveFont(control, rows_[i].kind, font_.get(), scale_, true);
  }
}

// The paint hid every control before it changes any, so the items it changes
// it changes out of sight: a list or combo box has its drawing turned off
// until the paint is over (a list filled while it draws would draw itself,
// and its scroll bar, at every item added; one out of sight still sets its
// scroll bar at every item, 105 items 4 ms at 200 % under Wine). A text set
// draws at once or invalidates its control, as it would after the paint.
HWND Win32Controls::changed(int id) {
  HWND control = item(id);
  const int row = rowOf(id);
  if (!holding_ || row < 0 || !control || held_[row].drawingOff) return control;
  Held& held = held_[row];
  held.hidden = !isShown(control);
  if (!held.hidden) {
    held.frameDrawn = held.kept && !GetUpdateRect(control, nullptr, FALSE);
    held.scrollBar = scrollBarOf(control);
  }
  SendMessageW(control, WM_SETREDRAW, FALSE, 0);
  held.drawingOff = true;
  return control;
}

Win32Controls::ScrollBar Win32Controls::scrollBarOf(HWND control) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!(GetWindowLongW(control, GWL_STYLE) & WS_VSCROLL) || !GetScrollInfo(control, SB_VERT, &info)) return {};
  return {true, info.nMin, info.nMax, info.nPage, info.nPos};
}

// A control that leaves WM_SETREDRAW to DefWindowProc was out of sight (its
// WS_VISIBLE style off) and comes back without drawing. A list box keeps a
// flag of its own and stays visible, and turned on it would draw its scroll
// bar at once, even one that stays as it was: so it is turned on with its
// style off, and its frame is drawn anew only when its scroll bar moved or
// it had to be drawn anyway. Then the control draws what the paint changed.
// One hidden draws nothing and stays hidden (DefWindowProc's WM_SETREDRAW
// makes it visible: its style is taken back at once, before anything can
// draw, a question to the server only then): a paint that shows it draws it
// after its picture.
void Win32Controls::drawAgain(int row) {
  HWND control = windows_[row];
  Held& held = held_[row];
  held.drawingOff = false;
  if (held.hidden) {
    SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    if (isShown(control)) SetWindowLongW(control, GWL_STYLE, GetWindowLongW(control, GWL_STYLE) & ~WS_VISIBLE);
    return;
  }
  if (isShown(control)) {
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    SetWindowLongW(control, GWL_STYLE, style & ~WS_VISIBLE);
    SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    SetWindowLongW(control, GWL_STYLE, style);
  } else {
    SendMessageW(control, WM_SETREDRAW, TRUE, 0);
  }
  const bool frameStays = held.frameDrawn && scrollBarOf(control) == held.scrollBar;
  if (frameStays) RedrawWindow(control, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOCHILDREN);
  RedrawWindow(control, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | (frameStays ? 0 : RDW_FRAME));
}

int Win32Controls::rowOf(int id) const {
  for (int i = 0; i < count_; ++i)
    if (rows_[i].id == id) return i;
  return -1;
}

// The table's controls are kept by row; a dialog's are found by id.
HWND Win32Controls::existing(int id) const {
  const int row = rowOf(id);
  return row >= 0 ? windows_[row] : GetDlgItem(parent_, id);
}

HWND Win32Controls::item(int id) const {
  const int row = rowOf(id);
  if (row < 0) return GetDlgItem(parent_, id);
  return windows_[row] ? windows_[row] : create(row);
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
  windows_[index] = made;
  if (control.kind == ControlClass::Edit) addSelectAll(made);
  if (const char* name = nameOf_ ? nameOf_(control.id) : nullptr) giveAccessibleName(made, toWide(name));
  if (font_) giveFont(made, control.kind, font_.get(), scale_, false);
  HWND above = HWND_TOP;
  for (int i = index - 1; i >= 0 && above == HWND_TOP; --i)
    if (windows_[i]) above = windows_[i];
  SetWindowPos(made, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
  return made;
}

}  // namespace qiv

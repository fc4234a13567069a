/*
 * Runs the program's dialogs and carries out the main window's services over Win32. A dialog's
 * record joins the open list before its window exists; its address goes through the creation
 * parameter into DWLP_USER, where the dialog procedure finds it for later messages. Closing moves
 * the record to a second list instead of freeing it, since the handler that asked may still be
 * running; releaseClosedDialogs() frees it. The main window must be attached first, as the calls
 * here use it as owner, target or holder of the menu.
 */
#include "platform/win32/win32_shell.h"

#include <shellapi.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/win32/text_conversion.h"
#include "platform/win32/win32_accessible.h"

namespace qiv {

namespace {

// One text of the user's locale as the regional settings have it now, or an
// empty text.
std::string userLocaleText(LCTYPE type) {
  wchar_t text[16] = {};
  // The result is 0 on failure, which includes a text that does not fit in the 16 characters with
  // its end mark.
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, static_cast<int>(std::size(text))) <= 0) return {};
  return fromWide(text);
}

// One procedure for every dialog: the handler does the work.
INT_PTR CALLBACK dialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<Win32Shell::OpenDialog*>(lParam);
    // Stored before init runs: filling the controls can send WM_COMMAND back here, and that
    // message needs the record.
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    dialog->shell.initDialog(*dialog, window);
    return TRUE;
  }
  auto* dialog = reinterpret_cast<Win32Shell::OpenDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  // Some messages come before WM_INITDIALOG, when no record is stored yet; they get the default
  // handling.
  if (!dialog) return FALSE;
  switch (message) {
    case WM_COMMAND: dialog->shell.dialogCommand(*dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: dialog->shell.dialogCommand(*dialog, IDCANCEL, BN_CLICKED); return TRUE;  // the close box is Cancel
    // The window's last message. With the handle cleared, closeDialog() does not destroy the
    // window again, while the record keeps its handler.
    case WM_NCDESTROY: dialog->window = nullptr; SetWindowLongPtrW(window, DWLP_USER, 0); return FALSE;
    default: return FALSE;
  }
}

// Dialogs open centred over the main window, kept on its monitor's work area.
void centreOverOwner(HWND dialog, HWND owner) {
  RECT box, ownerBox;
  if (!owner || !GetWindowRect(dialog, &box) || !GetWindowRect(owner, &ownerBox)) return;
  const int width = box.right - box.left, height = box.bottom - box.top;
  int x = ownerBox.left + (ownerBox.right - ownerBox.left - width) / 2;
  int y = ownerBox.top + (ownerBox.bottom - ownerBox.top - height) / 2;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
    // With a work area from 0 to 1920, a dialog 400 wide centred at x = 1800 moves to 1520. The
    // left and top limits are applied last, so a dialog larger than the area keeps its top left
    // corner in sight.
    x = std::max<int>(monitor.rcWork.left, std::min<int>(x, monitor.rcWork.right - width));
    y = std::max<int>(monitor.rcWork.top, std::min<int>(y, monitor.rcWork.bottom - height));
  }
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Runs a handler call with `window` as the dialog that asks.
template <typename Call>
void asDialog(HWND& active, HWND window, Call call) {
  // Calls nest when a handler opens another dialog: the inner one is active meanwhile, then the
  // outer one again.
  const HWND previous = active;
  active = window;
  call();
  active = previous;
}

}  // namespace

HWND Win32Shell::dialogWindow(const DialogHandler* handler) const {
  if (!handler) return nullptr;
  for (const auto& dialog : open_)
    if (dialog->handler.get() == handler) return dialog->window;
  return nullptr;
}

// The window's own picture: the child controls draw themselves anew when they
// change, and the paint draws again those it covers.
void Win32Shell::invalidate() { RedrawWindow(main_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN); }

void Win32Shell::repaintNow() { SendMessageW(main_, WM_PAINT, 0, 0); }

void Win32Shell::paintShown() {
  if (!invalidateAfterPaint_) return;
  // Cleared first, so that several requests made during one paint end in one invalidation.
  invalidateAfterPaint_ = false;
  invalidate();
}

Win32Shell::OpenDialog& Win32Shell::add(std::unique_ptr<DialogHandler> handler, bool modal) {
  // Each record has its own allocation, so the address held by the window and the reference
  // returned here stay good when the list grows.
  open_.push_back(std::make_unique<OpenDialog>(OpenDialog{*this, std::move(handler), modal, nullptr, Win32Controls(nullptr)}));
  return *open_.back();
}

void Win32Shell::retire(const DialogHandler& handler) {
  auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& d) { return d->handler.get() == &handler; });
  // Not finding the handler is normal: runModalDialog() also retires a dialog that closeDialog()
  // has already retired.
  if (it == open_.end()) return;
  closed_.push_back(std::move(*it));
  open_.erase(it);
}

void Win32Shell::openModelessDialog(std::unique_ptr<DialogHandler> handler) {
  if (!handler) return;
  OpenDialog& dialog = add(std::move(handler), false);
  const int templateId = dialog.handler->templateId();
  // A dialog that cannot be created keeps its handler in the open list, so the
  // application's pointer to it stays valid until it is closed.
  HWND window = CreateDialogParamW(instance_, MAKEINTRESOURCEW(templateId), main_, dialogProcedure,
                                   reinterpret_cast<LPARAM>(&dialog));
  // The handler may close the dialog within its init. WM_NCDESTROY has then cleared the window,
  // and the retired record can still be read here.
  if (window && dialog.window == window) ShowWindow(window, SW_SHOW);
}

void Win32Shell::closeDialog(DialogHandler& handler) {
  auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& d) { return d->handler.get() == &handler; });
  if (it == open_.end()) return;
  OpenDialog& dialog = **it;
  if (dialog.window) {
    // EndDialog only marks a modal dialog as ended, and DialogBoxParamW destroys the window as it
    // returns. DestroyWindow does its work at once, WM_NCDESTROY included.
    if (dialog.modal)
      EndDialog(dialog.window, IDOK);
    else
      DestroyWindow(dialog.window);
  }
  retire(handler);
}

void Win32Shell::runModalDialog(std::unique_ptr<DialogHandler> handler) {
  if (!handler) return;
  OpenDialog& dialog = add(std::move(handler), true);
  const DialogHandler& running = *dialog.handler;
  DialogBoxParamW(instance_, MAKEINTRESOURCEW(running.templateId()), main_, dialogProcedure,
                  reinterpret_cast<LPARAM>(&dialog));
  retire(running);  // when the dialog ended without its handler asking, or never started
}

void Win32Shell::closeMainWindow() { SendMessageW(main_, WM_CLOSE, 0, 0); }

void Win32Shell::setMenuItemEnabled(int commandId, bool enabled) {
  EnableMenuItem(GetMenu(main_), static_cast<UINT>(commandId), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void Win32Shell::setMenuItemText(int commandId, const std::string& text) {
  std::wstring wide = toWide(text);
  MENUITEMINFOW item{};
  item.cbSize = sizeof item;
  // Only the text is replaced; the item keeps its command id and its enabled state.
  item.fMask = MIIM_STRING;
  item.dwTypeData = wide.data();
  SetMenuItemInfoW(GetMenu(main_), static_cast<UINT>(commandId), FALSE, &item);
  DrawMenuBar(main_);
}

void Win32Shell::openFolder(const std::string& path) {
  ShellExecuteW(main_, L"open", toWide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

ListFormat Win32Shell::listFormat() const { return {userLocaleText(LOCALE_SLIST), userLocaleText(LOCALE_SDECIMAL)}; }

void Win32Shell::initDialog(OpenDialog& dialog, HWND window) {
  // Window and controls are set before init, which may use them or close the dialog.
  dialog.window = window;
  dialog.controls.attach(window);
  centreOverOwner(window, main_);
  if (nameOf_)
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (const char* name = nameOf_(dialog.handler->templateId(), GetDlgCtrlID(child)))
        giveAccessibleName(child, toWide(name));
  asDialog(active_, window, [&] { dialog.handler->init(dialog.controls); });
}

void Win32Shell::dialogCommand(OpenDialog& dialog, int id, int code) {
  // The command may close its own dialog; the record then moves to the closed list, so the
  // references used here outlive the call.
  asDialog(active_, dialog.window, [&] { dialog.handler->command(dialog.controls, id, code); });
}

}  // namespace qiv

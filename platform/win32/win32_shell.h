// The main window's services over Win32, and the dialogs it owns: each open
// dialog keeps its handler, its window and its controls together; a closed
// one lives on until the message that closed it is done.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/shell.h"
#include "platform/win32/win32_controls.h"

namespace qiv {

class Win32Shell : public Shell {
 public:
  explicit Win32Shell(HINSTANCE instance) : instance_(instance) {}
  Win32Shell(const Win32Shell&) = delete;
  Win32Shell& operator=(const Win32Shell&) = delete;

  // The names screen readers hear for the inputs of the dialogs (by template
  // and control id; nullptr: the one Windows gives), given as each opens.
  void nameDialogInputsBy(const char* (*nameOf)(int dialog, int id)) { nameOf_ = nameOf; }
  // Called at the start of WM_CREATE, before anything asks for the window.
  void attachMainWindow(HWND window) { main_ = window; }
  HWND mainWindow() const { return main_; }
  // The dialog whose handler is running now, or nullptr.
  HWND activeDialogWindow() const { return active_; }
  // The window of an open dialog, or nullptr (for the message loop's
  // IsDialogMessage).
  HWND dialogWindow(const DialogHandler* handler) const;
  // Releases the handlers of the dialogs closed so far. The message loop calls
  // it once the current message is done.
  void releaseClosedDialogs() { closed_.clear(); }

  void invalidate() override;
  void repaintNow() override;
  void invalidateAfterPaint() override { invalidateAfterPaint_ = true; }
  // The main window's paint is on the screen: what was asked for during it
  // is done now.
  void paintShown();
  void openModelessDialog(std::unique_ptr<DialogHandler> handler) override;
  void closeDialog(DialogHandler& handler) override;
  void runModalDialog(std::unique_ptr<DialogHandler> handler) override;
  void closeMainWindow() override;
  void setMenuItemEnabled(int commandId, bool enabled) override;
  void setMenuItemText(int commandId, const std::string& text) override;
  void openFolder(const std::string& path) override;
  ListFormat listFormat() const override;

  struct OpenDialog {
    Win32Shell& shell;
    std::unique_ptr<DialogHandler> handler;
    bool modal;
    HWND window = nullptr;
    Win32Controls controls;
  };

  // The dialog procedure's calls into the handler.
  void initDialog(OpenDialog& dialog, HWND window);
  void dialogCommand(OpenDialog& dialog, int id, int code);

 private:
  OpenDialog& add(std::unique_ptr<DialogHandler> handler, bool modal);
  // Moves an open dialog to the closed ones.
  void retire(const DialogHandler& handler);

  HINSTANCE instance_;
  HWND main_ = nullptr;
  HWND active_ = nullptr;
  bool invalidateAfterPaint_ = false;
  const char* (*nameOf_)(int dialog, int id) = nullptr;
  std::vector<std::unique_ptr<OpenDialog>> open_;
  std::vector<std::unique_ptr<OpenDialog>> closed_;
};

}  // namespace qiv

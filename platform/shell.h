// The main window's services that portable code asks for.
#pragma once

#include <memory>
#include <string>

#include "platform/dialog.h"

namespace qiv {

// How the user's regional settings write a list and a decimal number (the
// list separator and the decimal symbol, Windows-1250 texts); empty when the
// system does not say.
struct ListFormat {
  std::string separator;
  std::string decimal;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // InvalidateRect of the whole client area, with erase.
  virtual void invalidate() = 0;
  // Paints at once (WM_PAINT sent, not posted).
  virtual void repaintNow() = 0;
  // Asked for during a paint: invalidates the whole client area once that
  // paint is on the screen, so that the next paint follows it.
  virtual void invalidateAfterPaint() = 0;
  // Creates the modeless dialog of `handler->templateId()`, owned by the main
  // window, shows it and keeps the handler alive until the dialog is gone.
  virtual void openModelessDialog(std::unique_ptr<DialogHandler> handler) = 0;
  // Destroys the dialog of `handler`. The handler may be the caller: it is
  // released later, once the current message is done.
  virtual void closeDialog(DialogHandler& handler) = 0;
  // Runs a modal dialog to its end.
  virtual void runModalDialog(std::unique_ptr<DialogHandler> handler) = 0;
  virtual void closeMainWindow() = 0;
  virtual void setMenuItemEnabled(int commandId, bool enabled) = 0;
  // The item's text, with its access key marked by "&" (Windows-1250).
  virtual void setMenuItemText(int commandId, const std::string& text) = 0;
  // Shows the folder in the system's file manager.
  virtual void openFolder(const std::string& path) = 0;
  // The user's list separator and decimal symbol, as they are set now.
  virtual ListFormat listFormat() const = 0;
};

}  // namespace qiv

// A shell that records what portable code asks of the main window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace qiv {

class RecordingShell : public Shell {
 public:
  void invalidate() override { log.push_back("invalidate"); }
  void repaintNow() override;
  void invalidateAfterPaint() override { log.push_back("invalidateAfterPaint"); }
  void openModelessDialog(std::unique_ptr<DialogHandler> handler) override;
  // Keeps the handler alive until the shell goes, like the backend's
  // release after the current message.
  void closeDialog(DialogHandler& handler) override;
  void runModalDialog(std::unique_ptr<DialogHandler> handler) override;
  void closeMainWindow() override { log.push_back("closeMainWindow"); }
  void setMenuItemEnabled(int commandId, bool enabled) override { menu[commandId] = enabled; }
  void setMenuItemText(int commandId, const std::string& text) override { menuTexts[commandId] = text; }
  void openFolder(const std::string& path) override { log.push_back("openFolder " + path); }
  ListFormat listFormat() const override { return regional; }

  // Called by repaintNow, so a test can paint as the window would.
  std::function<void()> onRepaint;

  // The regional settings listFormat gives: those of English (United States).
  ListFormat regional{",", "."};

  std::vector<std::string> log;
  std::map<int, bool> menu;
  std::map<int, std::string> menuTexts;
  // Open modeless dialogs, oldest first.
  std::vector<std::unique_ptr<DialogHandler>> dialogs;
  std::vector<int> modalRuns;
  // The open dialog of this template, or nullptr.
  DialogHandler* openDialog(int templateId) const;

 private:
  // Closed dialogs live on to the end of the test, as the window's would to
  // the end of the message.
  std::vector<std::unique_ptr<DialogHandler>> graveyard_;
};

}  // namespace qiv

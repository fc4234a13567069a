/*
 * Logs requests in call order and holds the dialog handlers without creating a window, so their
 * init and command are not called here.
 */
#include "platform/recording/recording_shell.h"

#include <algorithm>

namespace qiv {

void RecordingShell::repaintNow() {
  log.push_back("repaintNow");
  if (onRepaint) onRepaint();
}

void RecordingShell::openModelessDialog(std::unique_ptr<DialogHandler> handler) {
  // The id is read before the move empties the pointer.
  log.push_back("open " + std::to_string(handler->templateId()));
  dialogs.push_back(std::move(handler));
}

void RecordingShell::closeDialog(DialogHandler& handler) {
  log.push_back("close " + std::to_string(handler.templateId()));
  auto it = std::find_if(dialogs.begin(), dialogs.end(), [&](const auto& d) { return d.get() == &handler; });
  if (it != dialogs.end()) {
    // Ownership moves out before the erase, so a handler that closes itself isn't destroyed while
    // its own method still runs.
    std::unique_ptr<DialogHandler> closing = std::move(*it);
    dialogs.erase(it);
    graveyard_.push_back(std::move(closing));
  }
}

void RecordingShell::runModalDialog(std::unique_ptr<DialogHandler> handler) {
  log.push_back("modal " + std::to_string(handler->templateId()));
  // The handler is destroyed on return; only its template id remains.
  modalRuns.push_back(handler->templateId());
}

DialogHandler* RecordingShell::openDialog(int templateId) const {
  for (const auto& d : dialogs)
    if (d->templateId() == templateId) return d.get();
  return nullptr;
}

}  // namespace qiv

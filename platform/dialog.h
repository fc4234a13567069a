// A dialog is a portable handler over its controls; the backend owns the
// window and forwards WM_INITDIALOG and WM_COMMAND to it.
#pragma once

#include "platform/controls.h"

namespace qiv {

class DialogHandler {
 public:
  virtual ~DialogHandler() = default;
  virtual int templateId() const = 0;
  virtual void init(Controls& controls) = 0;
  // A WM_COMMAND from a control or button of the dialog.
  virtual void command(Controls& controls, int id, int code) = 0;
  // Dialogs that write the logged-in user's files say so: they are closed
  // when the session ends.
  virtual bool writesUserFiles() const { return false; }
};

}  // namespace qiv

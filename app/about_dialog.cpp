/*
 * Closes the modal about box through the shell on OK or Cancel, whatever the code.
 */
#include "app/about_dialog.h"

#include "app/application.h"
#include "platform/control_codes.h"

namespace qiv {

void AboutDialog::command(Controls&, int id, int) {
  if (id == kIdOk || id == kIdCancel) app_.shell.closeDialog(*this);
}

}  // namespace qiv

/*
 * Passes itself to the shell for closing and ignores other ids.
 */
#include "ui/about_dialog.h"

namespace qiv {

void AboutDialog::command(Controls&, int id, int) {
  if (id == IDC_OK || id == IDC_CANCEL) shell_.closeDialog(*this);
}

}  // namespace qiv

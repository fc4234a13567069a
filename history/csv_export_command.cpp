/*
 * Runs the export, and on failure shows the status text in an error box and stops. On success it
 * builds one message in pieces, adding the unparsed count and the skipped links only when there
 * are some, and ends it with a question whose Yes opens the folder.
 */
#include "history/csv_export_command.h"

#include <string>

#include "base/number_text.h"
#include "history/csv_export.h"

namespace qiv {

void exportToCsv(Ports ports, const SessionData& session, const ListFormat& regional) {
  const ExportResult result = exportUserData(session, csvFormatFor(regional));
  if (!result.status) {
    ports.prompts.inform(kExportFailedMessage + result.status.text(), PromptIcon::Error, PromptOwner::MainWindow);
    return;
  }
  std::string text = kExportedMessage + result.folder + "\n";
  if (result.unparsed > 0)
    text += "\n" + integerText(result.unparsed) +
            (result.unparsed == 1 ? " line could not be read as data; it is"
                                  : " lines could not be read as data; they are") +
            " kept whole in the \"unparsed\" column.\n";
  if (!result.skipped.empty()) {
    text += std::string("\n") + kExportSkippedLinks;
    // The separator goes before each entry but the first, so two links read "a, b" ahead of the
    // closing full stop.
    for (std::size_t i = 0; i < result.skipped.size(); ++i) text += (i ? ", " : "") + result.skipped[i];
    text += ".\n";
  }
  text += kOpenFolderQuestion;
  if (ports.prompts.message(text, kWindowTitle, PromptButtons::YesNo, PromptIcon::Information,
                            PromptOwner::MainWindow) == PromptAnswer::Yes)
    ports.shell.openFolder(result.folder);
}

}  // namespace qiv

/*
 * Lets the user pick a backup, asks for confirmation and puts its files in place of the present
 * ones. The button leads from command to restore, which checks the selection, asks, calls
 * restoreBackup and words a message for the outcome. After a finished or pending restore the
 * dialogs on user files are closed and the data reloaded; after the other outcomes this dialog
 * stays open and its list is filled again.
 */
#include "users/restore_dialog.h"

#include "users/backups.h"

namespace qiv {

namespace {

// The files a restore kept because the backup lacked them, for the message; none, no text.
std::string notInBackupText(const std::vector<std::string>& files) {
  std::string text;
  // An empty text means no name was added yet, so the heading goes before the first file and a
  // comma before each later one.
  for (const std::string& file : files) text += (text.empty() ? kNotInBackupMessage : ", ") + file;
  return text;
}

// What the restore left alone, after its message.
std::string notesText(const BackupNotes& notes) { return notes.empty() ? std::string() : "\n\n" + notes.text(); }

}  // namespace

// Also called by restore while the dialog is open, hence the clearing: without it the names would
// be listed twice.
void RestoreDialog::init(Controls& controls) {
  controls.clearItems(IDC_BACKUP_LIST);
  for (const std::string& name : listBackups(session_)) controls.addItem(IDC_BACKUP_LIST, name);
}

void RestoreDialog::command(Controls& controls, int id, int) {
  if (closedByCancel(ports_.host, *this, id)) return;
  if (id == IDC_RESTORE_BACKUP) restore(controls);
}

void RestoreDialog::restore(Controls& controls) {
  const int chosen = controls.selection(IDC_BACKUP_LIST);
  // A negative index means that nothing is selected, so there is no name to ask about.
  if (chosen < 0) {
    ports_.prompts.inform(kNoBackupChosenMessage, PromptIcon::Information, PromptOwner::Dialog);
    return;
  }
  const std::string name = controls.itemText(IDC_BACKUP_LIST, chosen);
  const std::string question = kRestoreQuestion + name +
                               "?\nYour files now are replaced by those of the backup;\n"
                               "a backup of them is made first.";
  if (ports_.prompts.message(question, kWindowTitle, PromptButtons::YesNo, PromptIcon::Question, PromptOwner::Dialog) !=
      PromptAnswer::Yes)
    return;
  const RestoreResult result = restoreBackup(session_, userSession_.dataFiles(), name);
  switch (result.outcome) {
    case RestoreOutcome::Restored:
    // Pending shares the steps of Restored and differs only in wording and icon; both messages
    // name the safety backup.
    case RestoreOutcome::Pending:
      ports_.prompts.inform((result.outcome == RestoreOutcome::Pending
                                 ? completedLaterMessage(kRestorePendingStart, result.status) + kKeptBeforeMessage +
                                       result.safetyBackup + notInBackupText(result.notInBackup)
                                 : kRestoredMessage + result.safetyBackup + notInBackupText(result.notInBackup)) +
                                notesText(result.notes),
                            result.outcome == RestoreOutcome::Pending ? PromptIcon::Warning : PromptIcon::Information,
                            PromptOwner::Dialog);
      // Open dialogs hold values of the files that are gone (this one included).
      ports_.host.closeUserFileDialogs();
      userSession_.reloadUserFiles();
      // Must not reach the init below: this dialog was among those just closed.
      return;
    case RestoreOutcome::NotStarted:
      ports_.prompts.inform(kRestoreNotStartedMessage + result.status.text() + "\nNothing was changed." +
                                putInOrderNote(result.status) + notesText(result.notes),
                            PromptIcon::Error, PromptOwner::Dialog);
      break;
    // The files may have changed part of the way, so the data are reloaded here, which NotStarted
    // does not need.
    case RestoreOutcome::Unsettled:
      ports_.prompts.inform(kRestoreUnsettledMessage + result.status.text() + kUnsettledNextLoginMessage +
                                result.safetyBackup + notesText(result.notes),
                            PromptIcon::Error, PromptOwner::Dialog);
      // The screens show what the files hold now.
      userSession_.reloadUserFiles();
      break;
  }
  init(controls);  // a safety backup may have been made
}

}  // namespace qiv

// "RESTORE FROM BACKUP" (modeless): the logged-in user's backups, newest
// first; "Restore" asks, then brings the chosen one back.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "ui/resource_ids.h"
#include "ui/screen.h"
#include "ui/session_state.h"
#include "users/login.h"

namespace qiv {

inline constexpr const char* kNoBackupChosenMessage = "Choose a backup from the list first";
inline constexpr const char* kRestoreQuestion = "Bring back the backup of ";
inline constexpr const char* kRestoredMessage =
    "The backup was restored.\nYour data from before it are kept in the backup ";
// A restore completed later: this, kCompletedLaterText, what is left, then
// kKeptBeforeMessage and the backup of before.
inline constexpr const char* kRestorePendingStart = "The restore is";
inline constexpr const char* kKeptBeforeMessage = "\nYour data from before it are kept in the backup ";
// After kRestoredMessage: the files the backup did not hold follow, kept as they were.
inline constexpr const char* kNotInBackupMessage = "\nThese files were not in the backup\nand were kept as they are:\n";
inline constexpr const char* kRestoreNotStartedMessage = "The backup could not be restored:\n";
// Then what failed, kUnsettledNextLoginMessage and the backup of the files from before.
inline constexpr const char* kRestoreUnsettledMessage = "The restore failed half-way and could not be undone yet:\n";
inline constexpr const char* kUnsettledNextLoginMessage =
    "\nIt is finished or undone when You log in again.\nYour files from before it are in the backup ";

class RestoreDialog : public DialogHandler {
 public:
  RestoreDialog(Ports ports, const SessionState& session, UserSession& userSession)
      : ports_(ports), session_(session), userSession_(userSession) {}
  int templateId() const override { return IDD_RESTORE_BACKUP; }
  bool writesUserFiles() const override { return true; }
  void init(Controls& controls) override;
  void command(Controls& controls, int id, int code) override;

 private:
  void restore(Controls& controls);

  Ports ports_;
  const SessionState& session_;
  UserSession& userSession_;
};

}  // namespace qiv

// Undo of the last change an action made to the logged-in user's files: one
// level, kept in memory only. An action that is one commit hands what its
// commit changed (FileCommit's FileChanges) to AppHost::changeMade; the undo
// puts exactly those files back as they were before it, as one commit, and
// only while each still holds what the action wrote:
//
//   FileChanges made;
//   FileCommit commit(directory, &made);
//   ...
//   if (commit.apply()) ports.host.changeMade({"Clear list", made, note, putListBack});
//
// A kill during the undo leaves the files all as the action left them or all
// as they were before it, as every commit does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/file_commit.h"
#include "base/status.h"

namespace qiv {

// What the menu item says: with the action's name after it, or alone and grayed.
inline constexpr const char* kUndoMenuText = "&Undo";
// Told when an undo wrote nothing, then the file and why.
inline constexpr const char* kNothingUndoneMessage = "Nothing was undone:\n";
// Told when an undo is made but completed later: this, then kCompletedLaterText.
inline constexpr const char* kUndonePendingStart = "The undo is";

struct UndoableChange {
  std::string action;  // its name in the menu item: "Clear list"
  FileChanges files;   // what the action's commit changed
  // One line shown while the change can be undone (what a clear took); may be empty.
  std::string note;
  // After the undo: puts back what the program shows that no file holds
  // (the composer's list); may be empty.
  std::function<void()> restoreShown;
};

class ChangeUndo {
 public:
  // The change just made by `user` on `day` replaces the one before; a
  // change that changed no file leaves the one before as it was, and one
  // that is completed later (not `whole`) cannot be undone and ends it.
  void remember(UndoableChange change, const std::string& user, const std::string& day);
  // Nothing to undo any more, and no line to show.
  void forget();
  // Forgets the change unless it was made by `user` on `day`: a logout,
  // another user, a new day end what can be undone.
  void forgetUnlessOf(const std::string& user, const std::string& day);

  bool canUndo() const { return change_.has_value(); }
  // "&Undo Clear list"; kUndoMenuText with nothing to undo.
  std::string menuText() const;
  // The line to show: the change's note, or that it was undone; empty for none.
  const std::string& statusLine() const { return statusLine_; }

  // Puts back the files the change changed, as one commit, unless one of them
  // no longer holds what the change wrote: then nothing is written and the
  // status names that file (kChangedSince). Ok when undone (settlesLater():
  // completed at the next recovery); the change is then forgotten, as it is
  // when refused. A failure that left the files as the change made them
  // keeps it, to be tried again.
  Status undo();

 private:
  std::optional<UndoableChange> change_;
  std::string user_, day_;
  std::string statusLine_;
};

}  // namespace qiv

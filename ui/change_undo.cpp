/*
 * Keeps one change with its user and day, and replays it backwards as a single commit. remember()
 * fills that state and forget() empties it. undo() ends by emptying it too, except after a failure
 * other than kChangedSince.
 */
#include "ui/change_undo.h"

#include <utility>

namespace qiv {

void ChangeUndo::remember(UndoableChange change, const std::string& user, const std::string& day) {
  if (!change.files.whole) return forget();
  if (change.files.files.empty()) return;
  // Copied before the move on the next line, which may leave `change` without its note.
  statusLine_ = change.note;
  change_ = std::move(change);
  user_ = user;
  day_ = day;
}

void ChangeUndo::forget() {
  change_.reset();
  statusLine_.clear();
}

void ChangeUndo::forgetUnlessOf(const std::string& user, const std::string& day) {
  if (change_ && (user != user_ || day != day_)) forget();
}

std::string ChangeUndo::menuText() const {
  return change_ ? std::string(kUndoMenuText) + " " + change_->action : std::string(kUndoMenuText);
}

Status ChangeUndo::undo() {
  if (!change_) return Status::ok();
  // Each file back to its bytes before the change (a file it made goes), and
  // only while each holds what the change wrote.
  FileCommit commit(change_->files.directory);
  for (const FileImage& file : change_->files.files) {
    commit.expect(file.name, file.after);
    if (file.before)
      commit.stage(file.name, *file.before);
    else
      commit.stageRemoval(file.name);
  }
  const Status undone = commit.apply();
  if (!undone && undone.why() != kChangedSince) return undone;
  // Taken out first, because forget() destroys change_ while the action and restoreShown are still
  // needed below.
  UndoableChange change = std::move(*change_);
  forget();
  if (!undone) return undone;
  statusLine_ = change.action + " is undone.";
  if (change.restoreShown) change.restoreShown();
  return undone;
}

}  // namespace qiv

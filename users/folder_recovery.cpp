#include "users/folder_recovery.h"

#include <vector>

#include "base/file_commit.h"
#include "base/file_system.h"
#include "base/plain_name.h"
#include "base/text_file.h"
#include "users/user_registry.h"

namespace qiv {

Status recoverUserFolder(const SessionData& session, const std::string& name, const DataFileNames& files) {
  if (!nameRuleMessages(name, files).empty() || !isPlainName(name)) return Status::ok();
  const std::string directory = userDirectory(session, name);
  switch (entryKind(directory)) {
    case EntryKind::Directory:
      return recoverCommits(directory, files.userFiles);
    case EntryKind::Missing:  // a user whose folder is gone has nothing to settle; a failed look is no proof
      return surelyMissing(directory) ? Status::ok() : Status::failed(directory, kNotRead);
    case EntryKind::File:  // nor one whose name is a file's
      return Status::ok();
    default:
      return Status::failed(directory, kNotMadeByProgram);
  }
}

Status recoverWorkingFolder(const SessionData& session, const DataFileNames& files) {
  Status recovered = removeUnfinishedWrites(session.workingDir, files.workingFolderFiles);
  std::vector<std::string> users;
  recovered.andThen(readUserList(session, users));
  for (const std::string& name : users) recovered.andThen(recoverUserFolder(session, name, files));
  return recovered;
}

}  // namespace qiv

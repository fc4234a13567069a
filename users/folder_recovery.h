// What a write the program did not finish (a crash, a kill, a power loss, a
// folder that could not be written) left behind is settled at start and at a
// user's login, before anything reads the files: in the folder of every user
// users.ASC lists, the commit recorded there and the temporary files of the
// user's files; in the working directory, the temporary files of its own
// files. Nothing else is touched: a folder beside the users' ("photos"), a
// file of a user's own ("notes.new"), a link or a directory that bears one of
// the program's names stay as they are.
#pragma once

#include <string>

#include "base/session_data.h"
#include "base/status.h"
#include "users/data_file_names.h"

namespace qiv {

// Followed by what could not be settled, at a login.
inline constexpr const char* kFolderNotSettledMessage = "Your folder could not be settled:\n";

// The folder of the user `name`. A name that names no folder of ours (one
// the rules refuse) and a folder that is a link are left alone; the link is
// named in the status.
Status recoverUserFolder(const SessionData& session, const std::string& name, const DataFileNames& files);

// The working directory's own files, then the folder of every user listed;
// all of them even when one fails, and the first failure.
Status recoverWorkingFolder(const SessionData& session, const DataFileNames& files);

}  // namespace qiv

// The names of the program's data files, each named by the module that owns
// its format and gathered where the session is made (app/), so that the user
// registry and the backups need know no feature to create, delete or copy them.
#pragma once

#include <string>
#include <vector>

#include "base/lifetime_history.h"

namespace qiv {

struct DataFileNames {
  std::vector<std::string> newUserFiles;  // a new user's, created empty in this order
  std::vector<std::string> userFiles;     // deleted with a user
  std::vector<std::string> sharedFiles;   // of the working directory, copied by every backup
  std::vector<std::string> workingFolderFiles;  // every file the program writes in the working directory
  std::vector<LifetimeHistory> lifetimeHistories;  // a user's, each seeded from its recent history
  // Every name the program gives a file or folder of its own in the working
  // directory, beside the users' directories: no user may be named so,
  // whatever the letter case.
  std::vector<std::string> workingDirEntries;
};

}  // namespace qiv

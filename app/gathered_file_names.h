// The names of the program's data files, gathered from the modules that own
// their formats, for the user registry and the backups.
#pragma once

#include "users/data_file_names.h"

namespace qiv {

DataFileNames gatherDataFileNames();

}  // namespace qiv

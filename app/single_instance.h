// One running copy per working directory. Every copy rewrites the shared files
// (users.ASC, data.txt, the user files) from what it holds in memory, so a
// second copy in the same folder would silently drop what the first one added.
// The copies meet through a named mutex whose name is made from the folder; a
// later copy finds the first one's main window by the same key.
#pragma once

#include <cstdint>
#include <string>

namespace qiv {

// The key of the working folder `directory` (UTF-16 code units), the same for
// every spelling Windows takes for the same folder: any case of its ASCII
// letters, "/" or "\" between its parts, with or without a final separator.
// The caller folds the case of the other letters first (the Windows API does
// that the way the file system compares names).
std::uint64_t workingFolderKey(const std::u16string& directory);

// The mutex of the copy with that key: "Local\QIV calorie counter " and the key
// in 16 hexadecimal digits. The prefix is the only backslash: mutex names may
// have no other.
std::string instanceMutexName(std::uint64_t key);

}  // namespace qiv

#include "base/file_system.h"

namespace qiv {

namespace {

// The one process-wide setting of the program: which file system the calls
// reach. Only tests change it, through ScopedFileSystem.
FileSystem* current = nullptr;

}  // namespace

FileSystem& fileSystem() { return current ? *current : platformFileSystem(); }

ScopedFileSystem::ScopedFileSystem(FileSystem& use) : previous_(current) { current = &use; }

ScopedFileSystem::~ScopedFileSystem() { current = previous_; }

}  // namespace qiv

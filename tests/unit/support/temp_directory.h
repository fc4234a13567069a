// Fresh temporary directories for tests that work on real files.
#pragma once

#include <string>

namespace qiv {

// Creates a new, empty directory with a unique name under the system's
// temporary directory and returns its path (Windows-1250 bytes, without a
// final separator). Throws std::runtime_error when no directory can be made:
// it never hands out a directory that already existed.
std::string makeTempDirectory();

// Removes a directory of the tests with everything in it.
void removeTempDirectory(const std::string& dir);

// Writes a file that a test or a benchmark starts from, through the file
// seam; throws std::runtime_error when it cannot be written.
void putFile(const std::string& path, const std::string& bytes);

// Makes a directory that a test or a benchmark starts from, through the file
// seam; throws std::runtime_error when it cannot be made.
void putDirectory(const std::string& path);

}  // namespace qiv

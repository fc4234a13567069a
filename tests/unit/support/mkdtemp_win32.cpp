/*
 * Implements mkdtemp through makeTempDirectory(), holding the path in a thread-local string.
 */
#include "support/mkdtemp_win32.h"

#ifdef _WIN32

#include <string>

#include "support/temp_directory.h"

char* mkdtemp(char* /*pattern*/) {
  thread_local std::string made;
  made = qiv::makeTempDirectory();
  return made.data();
}

#endif

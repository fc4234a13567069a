// Windows has no mkdtemp. The Windows build of the unit tests force-includes
// this header into the recording backends, whose TestApp still calls it; it
// goes when TestApp makes its directory with makeTempDirectory().
#pragma once

#ifdef _WIN32
// A fresh directory from makeTempDirectory(), whatever the pattern asks for;
// throws instead of returning null. The text lives until the next call.
char* mkdtemp(char* pattern);
#endif

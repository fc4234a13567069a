// Names the program takes from a directory listing or from a record of its
// own (a commit's intent, users.ASC) before it puts them into a path: each
// must be one plain name of the folder it is read from, so that no name,
// however it came onto the disk (an archive, a synced or shared folder keeps
// backslashes that Windows then reads as separators), leads out of it.
#pragma once

#include <string>

namespace qiv {

// Whether Windows keeps the name for a device (CON, PRN, AUX, NUL, COM0-9,
// LPT0-9), whatever the letter case and whatever extension follows
// ("con.txt" opens the console too).
bool isReservedDeviceName(const std::string& name);

// Whether the name is one entry of a folder: not empty, not "." or "..", no
// "\", "/" or ":", no control character, no trailing dot or space (which
// Windows drops, naming another file), and no device name.
bool isPlainName(const std::string& name);

}  // namespace qiv

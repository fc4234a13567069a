// Symbolic links for the tests of names that must not be followed: natively
// the system call, under Wine the Unix "ln", which a Windows program of Wine
// can start (Wine's own CreateSymbolicLinkW makes no link a Unix program sees).
#pragma once

#include <string>

namespace qiv {

// Makes `link` a symbolic link to `target` (a path as the link holds it:
// relative to the link's directory, or absolute). False when no link could
// be made (as on Windows itself, without the right to make one), and for a
// target that is not there.
bool makeSymbolicLink(const std::string& target, const std::string& link);

// Removes the link itself (under Wine a Windows program cannot), e.g. before
// a test's folder is removed, which would follow it.
bool removeSymbolicLink(const std::string& link);

}  // namespace qiv

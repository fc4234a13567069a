/*
 * Joins paths by plain concatenation, so workingDir must already end with a separator; file names
 * are not checked.
 */
#include "ui/session_state.h"

#include "base/file_system.h"

namespace qiv {

std::string userFilePath(const SessionState& session, const std::string& file) {
  return session.workingDir + session.userName + kPathSeparator + file;
}

std::string userDirectory(const SessionState& session, const std::string& userName) {
  return session.workingDir + userName;
}

}  // namespace qiv

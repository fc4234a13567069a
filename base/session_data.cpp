/*
 * Joins paths as plain text: no separator is put after workingDir, so it must already end with
 * one.
 */
#include "base/session_data.h"

#include "base/file_system.h"

namespace qiv {

std::string userFilePath(const SessionData& session, const std::string& file) {
  return session.workingDir + session.userName + kPathSeparator + file;
}

std::string userDirectory(const SessionData& session, const std::string& userName) {
  return session.workingDir + userName;
}

}  // namespace qiv

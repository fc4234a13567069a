// Where the data live and whose they are: the working directory, the user
// logged in and today's date, and the paths of a user's files. The modules
// that own a file format take this part of the session; the ui's
// SessionState adds what the window shows.
#pragma once

#include <cstddef>
#include <string>

namespace qiv {

inline constexpr std::size_t kWorkingDirMax = 300;
inline constexpr std::size_t kUserNameMax = 99;

struct SessionData {
  std::string workingDir;  // ends with the path separator
  std::string userName;    // empty: nobody is logged in
  std::string today;       // "5.2.2009"

  // Whether someone is logged in: the one answer every screen, dialog and
  // file module asks for.
  bool loggedIn() const { return !userName.empty(); }
};

// workingDir + userName + separator + file.
std::string userFilePath(const SessionData& session, const std::string& file);

// workingDir + userName: the user's directory.
std::string userDirectory(const SessionData& session, const std::string& userName);

}  // namespace qiv

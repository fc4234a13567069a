// Who is logged in, where the data lives, which screen is shown.
#pragma once

#include <cstddef>
#include <string>

#include "ui/screen_ids.h"

namespace qiv {

class DialogHandler;

inline constexpr std::size_t kWorkingDirMax = 300;
inline constexpr std::size_t kUserNameMax = 99;

struct SessionState {
  std::string workingDir;  // ends with the path separator
  std::string userName;    // empty: nobody is logged in
  std::string today;       // "5.2.2009"
  ScreenId currentScreen = SCREEN_START;
  DialogHandler* currentDialog = nullptr;

  // Whether someone is logged in: the one answer every screen, dialog and
  // file module asks for.
  bool loggedIn() const { return !userName.empty(); }
};

// workingDir + userName + separator + file.
std::string UserFilePath(const SessionState& session, const std::string& file);

// workingDir + userName: the user's directory.
std::string userDirectory(const SessionState& session, const std::string& userName);

}  // namespace qiv

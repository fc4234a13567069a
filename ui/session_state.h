// Who is logged in, where the data live (SessionData, base/session_data.h),
// which screen is shown and which modeless dialog is open.
#pragma once

#include "base/session_data.h"
#include "ui/screen_ids.h"

namespace qiv {

class DialogHandler;

struct SessionState : SessionData {
  ScreenId currentScreen = ScreenId::SCREEN_START;
  DialogHandler* currentDialog = nullptr;
};

}  // namespace qiv

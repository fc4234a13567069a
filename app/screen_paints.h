#pragma once

#include "base/session_state.h"
#include "platform/canvas.h"

namespace qiv {

class Application;

// The paint of one screen: frame (background, header, title), the screen's own
// content, then its controls shown.
void paintScreen(Application& app, Canvas& canvas, ScreenId screen);

}  // namespace qiv

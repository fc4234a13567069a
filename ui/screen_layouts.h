// What every screen shares: its background, header line and title.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "ui/session_state.h"

namespace qiv {

class Controls;

struct ScreenLayout {
  ScreenId screen;
  const char* background;  // bitmap name; nullptr: nothing is painted
  int backgroundY;         // 20 on the burned-calories reports, else 0
  int headerLineY;         // 20, or 27 on screens 10, 18 and 19
  const char* title;       // nullptr: none
  int titleX, titleY;
};

// The titles' font: height 18, bold, italic.
inline constexpr FontSpec kTitleFont{18, kBold, true};

const ScreenLayout& screenLayout(ScreenId screen);

// The background bitmaps the screens blit, each once.
std::vector<std::string> backgroundNames();

// Background blit, common header and title of the screen.
void paintScreenFrame(Canvas& canvas, const SessionState& session, ScreenId screen);

// Shows exactly the controls the control table lists for the screen.
void showScreenControls(Controls& controls, ScreenId screen);

// Hides every child control of the main window.
void hideAllControls(Controls& controls);

}  // namespace qiv

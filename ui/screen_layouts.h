// What every screen shares: its background, header line and title, and the
// controls of the control table it shows. Each screen's layout is its row of
// the screen table (app/screen_table.cpp).
#pragma once

#include "platform/canvas.h"
#include "ui/session_state.h"

namespace qiv {

class Controls;

struct ScreenLayout {
  const char* background = nullptr;  // bitmap name (ui/backgrounds.h); nullptr: the screen paints nothing
  const char* title = nullptr;       // nullptr: none
  int headerLineY = 20;              // 27 on screens 10, 18 and 19
  int titleY = 30;                   // the title is drawn at x 10
  int backgroundY = 0;               // 20 on the burned-calories reports
};

// The titles' font: height 18, bold, italic.
inline constexpr FontSpec kTitleFont{18, kBold, true};

// Background blit, common header and title of the screen.
void paintScreenFrame(Canvas& canvas, const SessionState& session, ScreenId screen, const ScreenLayout& layout);

// Shows exactly the controls the control table lists for the screen.
void showScreenControls(Controls& controls, ScreenId screen);

// Hides every child control of the main window.
void hideAllControls(Controls& controls);

}  // namespace qiv

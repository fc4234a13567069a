#include "ui/screen_layouts.h"

#include "platform/controls.h"
#include "ui/control_table.h"
#include "ui/header.h"

namespace qiv {

namespace {
constexpr int kTitleX = 10;
}  // namespace

void paintScreenFrame(Canvas& canvas, const SessionState& session, ScreenId screen, const ScreenLayout& layout) {
  if (!layout.background) return;
  canvas.blitBitmap(layout.background, 0, layout.backgroundY);
  drawCommonHeader(canvas, session, screen, layout.headerLineY);
  if (layout.title) canvas.text(kTitleX, layout.titleY, layout.title, kTitleFont);
}

void showScreenControls(Controls& controls, ScreenId screen) {
  for (int i = 0; i < kControlCount; ++i)
    if (shownOn(kControlTable[i], screen)) controls.show(kControlTable[i].id, true);
}

void hideAllControls(Controls& controls) {
  for (int i = 0; i < kControlCount; ++i) controls.show(kControlTable[i].id, false);
}

}  // namespace qiv

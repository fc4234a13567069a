#include "app/screen_paints.h"

#include "app/application.h"
#include "ui/screen_layouts.h"
#include "users/daily_requirement_screen.h"

namespace qiv {

namespace {

using ContentPaint = void (*)(Application& app, Canvas& canvas);

struct ScreenPaint {
  ScreenId screen;
  ContentPaint content;  // what the screen draws besides its frame; nullptr: nothing
};

// Screens whose content is not built yet show their frame and controls only.
const ScreenPaint kScreenPaints[] = {
    {SCREEN_START, nullptr},
    {SCREEN_DAILY_REQUIREMENT, paintDailyRequirement},
};

ContentPaint contentOf(ScreenId screen) {
  for (const ScreenPaint& paint : kScreenPaints)
    if (paint.screen == screen) return paint.content;
  return nullptr;
}

}  // namespace

void paintScreen(Application& app, Canvas& canvas, ScreenId screen) {
  if (screen == SCREEN_PRODUCT_OVERVIEW) return;  // reserved: nothing paints it
  paintScreenFrame(canvas, app.session, screen);
  if (ContentPaint content = contentOf(screen)) content(app, canvas);
  showScreenControls(app.controls, screen);
}

}  // namespace qiv

/*
 * Draws the top strip of a screen, its user part chosen by session.loggedIn().
 */
#include "ui/header.h"

namespace qiv {

void drawCommonHeader(Canvas& canvas, const SessionState& session, ScreenId screen, int lineY) {
  canvas.line({4, lineY}, {790, lineY}, kDefaultPen);
  if (!session.loggedIn()) {
    canvas.text(10, 2, "user: NONE", kHeaderFont);
    // With nobody logged in, the start screen's date begins 10 further left than the 730 used
    // otherwise.
    canvas.text(screen == ScreenId::SCREEN_START ? 720 : 730, 2, session.today, kHeaderFont);
  } else {
    canvas.text(10, 2, "user: ", kHeaderFont);
    canvas.text(45, 2, session.userName, kHeaderFont);
    canvas.text(730, 2, session.today, kHeaderFont);
  }
}

}  // namespace qiv

#pragma once

#include "platform/canvas.h"
#include "ui/session_state.h"

namespace qiv {

inline constexpr FontSpec kHeaderFont{14, 0, false};

// The line under the header, at `lineY`, and "user: NAME" with today's date.
void drawCommonHeader(Canvas& canvas, const SessionState& session, ScreenId screen, int lineY);

}  // namespace qiv

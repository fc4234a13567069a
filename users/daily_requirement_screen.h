// Screen 6, "Daily request": the daily requirement for the user's profile and
// the user's own limits with "Activate" (174) and "Clear" (175).
#pragma once

#include "platform/canvas.h"

namespace qiv {

class Application;

// Menu commands 231 and 232: the requirement for the profile into app.ranges.
void updateRequirementRanges(Application& app);

// The screen's content; the frame (background, header, title) and showing the
// controls are the paint dispatch's.
void paintDailyRequirement(Application& app, Canvas& canvas);

// Button 174: checks the eight typed limits, stores them and makes them active.
void activateLimits(Application& app);
// Button 175: drops the personal limits.
void clearLimits(Application& app);

}  // namespace qiv

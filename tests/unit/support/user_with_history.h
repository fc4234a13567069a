// The user "ann" logged in with a profile, a weight and nutrient history and a
// weight report, so every screen has something to draw: for the measurements
// of the screens' paints.
#pragma once

#include "support/test_app.h"

namespace qiv {

void logInUserWithHistory(TestApp& t);

}  // namespace qiv

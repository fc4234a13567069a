#include "food/composer_screen.h"

namespace qiv {

void ComposerScreen::enter() { ranges_ = computeRequirement(session_, profile_); }

}  // namespace qiv

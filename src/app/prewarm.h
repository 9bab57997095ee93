#pragma once

#include "engine/tween/routine.h"

namespace loramel {

// Does behind the loading bar, a little in each frame, what would otherwise hold up a screen's first appearance.
Routine Prewarm();

}  // namespace loramel

#pragma once

#include "engine/tween/routine.h"

namespace loramel {

// Does behind the loading bar, a little in each frame, what would otherwise hold up a screen's first appearance.
Routine Prewarm();

// What depends on the live events, which are set up later, with the first main scene.
void PrewarmLiveEvents();

}  // namespace loramel

#pragma once

#include "engine/tween/tween.h"

namespace loramel {

class Image;

// A streak of light runs along a bar's fill in a second, while the whole of it brightens to `glow`, and then it dims
// again.
Sequence BarGleam(Image& fill, float glow);

}  // namespace loramel

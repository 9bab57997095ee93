#pragma once

#include "engine/scene/node.h"

namespace loramel {

// The answer of a button or counter that something has flown into: it swells to `scale` and settles.
void Pulse(Node& target, float scale);

}  // namespace loramel

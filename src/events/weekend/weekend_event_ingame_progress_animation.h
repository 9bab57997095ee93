#pragma once

#include "engine/base/math.h"

namespace loramel {

class Node;

// The collectible of a found word swells on its marker in the word list, and rises with "+1". It removes itself.
void WeekendEventIngameProgressAnimation(Node& claimCanvas, Vec2 startingWorldPosition, float imageHeight);

}  // namespace loramel

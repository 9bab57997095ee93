#pragma once

#include "content/pipeline/build.h"
#include "engine/base/math.h"

namespace loramel {

// Makes pictures/<sprite>.png of each sprite in content/drawings/sprites.yaml, and tells their sizes in canvas units.
std::map<std::string, Vec2> BuildSketchedSprites(Build& build);

}  // namespace loramel

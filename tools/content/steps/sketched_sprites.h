#pragma once

#include "content/pipeline/build.h"
#include "engine/base/math.h"

namespace loramel {

struct SketchedSprite {
  // In canvas units.
  Vec2 size{0};
  // Under pictures/, when it is not the sprite's name with ".png".
  std::string file;
};

// Makes pictures/<sprite>.png of each sprite in content/drawings/sprites.yaml, or .jpg where the sheet is opaque.
std::map<std::string, SketchedSprite> BuildSketchedSprites(Build& build);

}  // namespace loramel

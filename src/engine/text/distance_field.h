#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/font.h"

namespace loramel {

// How far each pixel's centre lies from an outline: 128 on it, 255 at `spread` pixels inside, 0 as far outside.
//
// FreeType can make these too, but takes about 3 ms for a glyph, so a popup's first frame would stall on its title.
struct DistanceField {
  // Covers the outline and `spread` pixels around it. Empty for an empty outline.
  static DistanceField Of(std::span<const OutlineEdge> outline, int spread);

  // Where the lower left corner lies in the outline's space.
  Vec2Int origin{0};
  Vec2Int size{0};
  // Top row first.
  std::vector<uint8_t> pixels;
};

}  // namespace loramel

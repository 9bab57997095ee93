#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing.h"

namespace loramel {

// Finds which of a frame's strokes an opaque stroke drawn after them hides completely. Without a graphics card every
// covered pixel of every layer costs, and a page drawn over the scenery hides all of it.
//
// The window's pixels are sampled at their centres, so a stroke is hidden when every centre that it could reach is
// painted over. Strokes drawn into mask layers are never hidden, and masked ones hide nothing.
class Occlusion {
 public:
  // `opaque` tells, for each stroke, whether its texture has full alpha throughout. The answer holds, by stroke,
  // until the next call.
  const std::vector<bool>& FindHidden(std::span<const Drawing::Stroke> strokes, const std::vector<bool>& opaque,
                                      Vec2Int pixels);

 private:
  // Pixels by index, both ends included.
  struct PixelSpan {
    Vec2Int first;
    Vec2Int last;

    bool IsEmpty() const { return first.x > last.x || first.y > last.y; }
    bool Holds(const PixelSpan& other) const;
  };

  static PixelSpan Reached(const Rect& bounds, Vec2Int pixels);
  static PixelSpan Covered(const Rect& cover);

  std::vector<bool> _hidden;
  std::vector<PixelSpan> _occluders;
};

}  // namespace loramel

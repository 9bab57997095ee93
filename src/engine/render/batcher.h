#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing.h"

namespace loramel {

// Sorts a frame's strokes into few draw calls. A stroke joins an earlier batch of its kind unless something that it
// overlaps has been drawn since, so pictures and texts that alternate down a list still make two batches.
class Batcher {
 public:
  struct Batch {
    Drawing::State state;
    uint32_t texture;
    std::vector<const Drawing::Stroke*> strokes;
    Rect bounds;
  };

  void Clear() { _batches.clear(); }
  // `texture` tells apart what cannot be sampled in one call. The stroke is referred to until `Clear`.
  void Add(const Drawing::Stroke& stroke, uint32_t texture);
  // In drawing order: the mask layers from the first to the last, then the window.
  std::span<const Batch> Finish();

 private:
  std::vector<Batch> _batches;
};

}  // namespace loramel

#include "engine/render/batcher.h"

#include <climits>
#include <ranges>

namespace loramel {
namespace {

bool Overlaps(const Batcher::Batch& batch, const Drawing::Stroke& stroke) {
  return batch.state.target == stroke.state.target && batch.bounds.Overlaps(stroke.bounds) &&
         std::ranges::any_of(batch.strokes, [&](const auto* other) { return other->bounds.Overlaps(stroke.bounds); });
}

}  // namespace

void Batcher::Add(const Drawing::Stroke& stroke, uint32_t texture) {
  // The earliest batch is best: it leaves the most room for whatever is drawn on top of this stroke.
  Batch* home = nullptr;
  for (Batch& batch : _batches | std::views::reverse) {
    if (batch.state == stroke.state && batch.texture == texture) home = &batch;
    if (Overlaps(batch, stroke)) break;
  }
  if (!home) home = &_batches.emplace_back(Batch{.state = stroke.state, .texture = texture, .bounds = stroke.bounds});
  home->strokes.push_back(&stroke);
  home->bounds = {glm::min(home->bounds.min, stroke.bounds.min), glm::max(home->bounds.max, stroke.bounds.max)};
}

std::span<const Batcher::Batch> Batcher::Finish() {
  std::ranges::stable_sort(_batches, {}, [](const Batch& batch) {
    return batch.state.target == Drawing::NO_LAYER ? INT_MAX : batch.state.target;
  });
  return _batches;
}

}  // namespace loramel

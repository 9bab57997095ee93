#include "engine/render/occlusion.h"

namespace loramel {
namespace {

// Rounding in the painter's clipping and the rasteriser's snap to its grid move an edge by far less than this.
constexpr float SLACK_PIXELS = 1 / 16.0f;
// Smaller plates hide too little to pay for the comparisons.
constexpr float SMALLEST_OCCLUDER_AREA = 64 * 64;

}  // namespace

const std::vector<bool>& Occlusion::FindHidden(std::span<const Drawing::Stroke> strokes,
                                               const std::vector<bool>& opaque, Vec2Int pixels) {
  _hidden.assign(strokes.size(), false);
  _occluders.clear();
  for (size_t i = strokes.size(); i-- > 0;) {
    const Drawing::Stroke& stroke = strokes[i];
    if (stroke.state.target != Drawing::NO_LAYER) continue;
    const PixelSpan reached = Reached(stroke.bounds, pixels);
    if (reached.IsEmpty()) continue;
    if (std::ranges::any_of(_occluders, [&](const PixelSpan& occluder) { return occluder.Holds(reached); })) {
      _hidden[i] = true;
      continue;
    }
    if (!opaque[i] || stroke.cover.Width() * stroke.cover.Height() < SMALLEST_OCCLUDER_AREA) continue;
    if (const PixelSpan covered = Covered(stroke.cover); !covered.IsEmpty()) _occluders.push_back(covered);
  }
  return _hidden;
}

bool Occlusion::PixelSpan::Holds(const PixelSpan& other) const {
  return first.x <= other.first.x && first.y <= other.first.y && other.last.x <= last.x && other.last.y <= last.y;
}

// The pixels whose centres may lie within `bounds`. A centre sits half a pixel past its index.
Occlusion::PixelSpan Occlusion::Reached(const Rect& bounds, Vec2Int pixels) {
  return {glm::max(Vec2Int(glm::ceil(bounds.min - 0.5f - SLACK_PIXELS)), Vec2Int(0)),
          glm::min(Vec2Int(glm::floor(bounds.max - 0.5f + SLACK_PIXELS)), pixels - 1)};
}

// The pixels whose centres surely lie within `cover`.
Occlusion::PixelSpan Occlusion::Covered(const Rect& cover) {
  return {Vec2Int(glm::ceil(cover.min - 0.5f + SLACK_PIXELS)), Vec2Int(glm::floor(cover.max - 0.5f - SLACK_PIXELS))};
}

}  // namespace loramel

#include "engine/text/distance_field.h"

namespace loramel {
namespace {

// Gathers, edge by edge, what each pixel needs to know. Pixel centres lie on whole coordinates, bottom row first.
class FieldBuilder {
 public:
  FieldBuilder(Vec2Int size, int spread)
      : _size(size),
        _spread(spread),
        _squaredDistances(size.x * size.y, spread * spread),
        _crossings(size.x * size.y) {}

  // Pixels beyond the spread are left alone, which is what makes this quick.
  void MeasureDistancesTo(Vec2 from, Vec2 to) {
    const Vec2Int low = glm::max(Vec2Int(glm::ceil(glm::min(from, to))) - _spread, 0);
    const Vec2Int high = glm::min(Vec2Int(glm::floor(glm::max(from, to))) + _spread, _size - 1);
    const Vec2 edge = to - from;
    const Vec2 projector = edge / std::max(glm::dot(edge, edge), 1e-9f);
    for (int y = low.y; y <= high.y; ++y) {
      float* row = &_squaredDistances[y * _size.x];
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 point = Vec2(x, y) - from;
        const Vec2 gap = point - edge * Clamp01(glm::dot(point, projector));
        row[x] = std::min(row[x], glm::dot(gap, gap));
      }
    }
  }

  void CountCrossings(Vec2 from, Vec2 to) {
    for (int y = CeilToInt(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
      const float x = Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
      _crossings[y * _size.x + CeilToInt(x)] += to.y > from.y ? 1 : -1;
    }
  }

  std::vector<uint8_t> Pixels() const {
    std::vector<uint8_t> pixels;
    pixels.reserve(_crossings.size());
    for (int y = _size.y - 1; y >= 0; --y) {
      int winding = 0;
      for (int i = y * _size.x; i < (y + 1) * _size.x; ++i) {
        winding += _crossings[i];
        const float distance = std::sqrt(_squaredDistances[i]) / _spread;
        pixels.push_back(static_cast<uint8_t>(128 + 127.5f * (winding != 0 ? distance : -distance)));
      }
    }
    return pixels;
  }

 private:
  Vec2Int _size;
  int _spread;
  std::vector<float> _squaredDistances;
  // How the winding number changes on the way to this pixel from its left neighbour.
  std::vector<int> _crossings;
};

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline, int spread) {
  if (outline.empty()) return {};
  Rect bounds{outline.front().from, outline.front().from};
  for (const OutlineEdge& edge : outline) bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
  const Vec2Int origin = Vec2Int(glm::floor(bounds.min)) - spread;
  const Vec2Int size = Vec2Int(glm::ceil(bounds.max)) + spread - origin;

  FieldBuilder builder(size, spread);
  const Vec2 firstCentre = Vec2(origin) + 0.5f;
  for (const OutlineEdge& edge : outline) {
    builder.MeasureDistancesTo(edge.from - firstCentre, edge.to - firstCentre);
    builder.CountCrossings(edge.from - firstCentre, edge.to - firstCentre);
  }
  return {origin, size, builder.Pixels()};
}

}  // namespace loramel

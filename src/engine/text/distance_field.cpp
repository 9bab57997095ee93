#include "engine/text/distance_field.h"

namespace loramel {
namespace {

// In pixels: how closely the place is found where one contour dives under another.
constexpr float JOINT_PRECISION = 0.25f;

float CrossingAt(const OutlineEdge& edge, float y) {
  return Lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
}

bool IsInside(std::span<const OutlineEdge> outline, Vec2 point) {
  int winding = 0;
  for (const OutlineEdge& edge : outline) {
    if ((edge.from.y <= point.y) == (edge.to.y <= point.y) || CrossingAt(edge, point.y) > point.x) continue;
    winding += edge.to.y > edge.from.y ? 1 : -1;
  }
  return winding != 0;
}

// Letters such as Ç are made of overlapping contours. What is buried in the ink is no border, and would show as a seam.
void CollectExposed(std::span<const OutlineEdge> outline, OutlineEdge edge, std::vector<OutlineEdge>& exposed) {
  const float length = glm::distance(edge.from, edge.to);
  if (length < JOINT_PRECISION) return exposed.push_back(edge);
  const Vec2 along = (edge.to - edge.from) * (JOINT_PRECISION / 4 / length);
  const Vec2 across = Vec2(-along.y, along.x) / 4.0f;
  const auto isBuried = [&](Vec2 at) { return IsInside(outline, at + across) && IsInside(outline, at - across); };

  const bool startsBuried = isBuried(edge.from + along);
  if (startsBuried != isBuried(edge.to - along)) {
    const Vec2 middle = (edge.from + edge.to) / 2.0f;
    CollectExposed(outline, {edge.from, middle}, exposed);
    CollectExposed(outline, {middle, edge.to}, exposed);
  } else if (!startsBuried) {
    exposed.push_back(edge);
  }
}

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
      _crossings[y * _size.x + CeilToInt(CrossingAt({from, to}, y))] += to.y > from.y ? 1 : -1;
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
  std::vector<OutlineEdge> exposed;
  for (const OutlineEdge& edge : outline) {
    builder.CountCrossings(edge.from - firstCentre, edge.to - firstCentre);
    CollectExposed(outline, edge, exposed);
  }
  for (const OutlineEdge& edge : exposed) builder.MeasureDistancesTo(edge.from - firstCentre, edge.to - firstCentre);
  return {origin, size, builder.Pixels()};
}

}  // namespace loramel

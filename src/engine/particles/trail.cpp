#include "engine/particles/trail.h"

#include "engine/render/painter.h"

namespace loramel {
namespace {

// Closer points would make the ribbon fold over itself at every wobble.
constexpr float MIN_POINT_DISTANCE = 6;

// A line along the ribbon: how far across it lies, and how opaque it is.
struct Lane {
  float across;
  float alpha;
};
constexpr Lane SOFT_LANES[] = {{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0}};
constexpr Lane SPRITE_LANES[] = {{0, 1}, {1, 1}};

// The ribbon where it passes one point.
struct CrossSection {
  Vec2 center;
  Vec2 span;
  Color color;
  float along;

  Painter::Corner At(const Lane& lane) const {
    return {center + span * (lane.across - 0.5f), {along, lane.across}, color.WithAlpha(color.a * lane.alpha)};
  }
};

}  // namespace

Trail::Trail(Node& node, TrailSettings settings) : Graphic(node), settings(std::move(settings)) {
  SetWantsUpdates(true);
}

void Trail::SetEmitting(bool emitting) {
  if (emitting && !_emitting) Clear();
  _emitting = emitting;
}

void Trail::Clear() {
  if (_points.size() > 1) MarkDirty();
  _points.clear();
}

void Trail::OnLateUpdate(float deltaTime) {
  const bool wasVisible = _points.size() > 1;
  Age(deltaTime);
  if (_emitting) Follow(GetNode().WorldPosition());
  if (wasVisible || _points.size() > 1) MarkDirty();
}

void Trail::Age(float seconds) {
  // A node at rest keeps one fresh point, from which its trail starts when it moves.
  if (_points.size() == 1 && _emitting) _points.front().age = 0;
  for (Point& point : _points) point.age += seconds;
  // The last point may be overdue: the tail is drawn part of the way towards it.
  while (_points.size() > 1 && _points[_points.size() - 2].age >= settings.seconds) _points.pop_back();
}

void Trail::Follow(Vec2 position) {
  if (_points.empty() || glm::distance(position, _points.front().position) >= MIN_POINT_DISTANCE) {
    _points.push_front({position});
  }
}

void Trail::Draw(Painter& painter) {
  if (_points.size() < 2 || settings.seconds <= 0) return;
  painter.SetTransform({});
  painter.SetMaterial({.additive = settings.additive});

  const auto sectionAt = [&](size_t index) {
    const Point& point = _points[index];
    const Point& ahead = _points[index > 0 ? index - 1 : 0];
    const Vec2 course = ahead.position - _points[std::min(index + 1, _points.size() - 1)].position;
    const Vec2 normal = Vec2(course.y, -course.x) / std::max(glm::length(course), 1.0f);
    const float along = Clamp01(point.age / settings.seconds);
    return CrossSection{Lerp(point.position, ahead.position, InverseLerp(point.age, ahead.age, settings.seconds)),
                        normal * Lerp(settings.startWidth, settings.endWidth, along),
                        GetColor() * Lerp(settings.startColor, settings.endColor, along), along};
  };
  const auto lanes = settings.sprite ? std::span<const Lane>(SPRITE_LANES) : std::span<const Lane>(SOFT_LANES);
  CrossSection front = sectionAt(0);
  for (size_t i = 1; i < _points.size(); ++i) {
    const CrossSection back = sectionAt(i);
    for (size_t lane = 1; lane < lanes.size(); ++lane) {
      painter.Polygon(settings.sprite.get(), std::array{front.At(lanes[lane - 1]), front.At(lanes[lane]),
                                                        back.At(lanes[lane]), back.At(lanes[lane - 1])});
    }
    front = back;
  }
}

}  // namespace loramel

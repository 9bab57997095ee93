#pragma once

#include <deque>

#include "engine/render/sprite.h"
#include "engine/scene/graphic.h"

namespace loramel {

// Each pair runs from the head, which is at the node, to the tail.
struct TrailSettings {
  // How long a point of the trail stays.
  float seconds = 0.3f;
  // In canvas units, whatever the node's scale.
  float startWidth = 40;
  float endWidth = 0;
  Color startColor = Color::WHITE;
  Color endColor = Color::WHITE.WithAlpha(0);
  // Stretched along the trail with its left end at the head. Without one the trail is a ribbon with soft edges.
  SpritePtr sprite;
  bool additive = false;
};

// A ribbon along the way that its node has come, tinted by its colour. Clear it after making the node jump. Hiding it
// clears it too.
class Trail final : public Graphic {
 public:
  explicit Trail(Node& node, TrailSettings settings = {});

  // Free to change at any time.
  TrailSettings settings;

  // Off: what is there fades away, and no more is laid. Switching it on again starts a new trail.
  void SetEmitting(bool emitting);
  bool IsEmitting() const { return _emitting; }
  void Clear();

  void Draw(Painter& painter) override;

 private:
  struct Point {
    Vec2 position;
    float age = 0;
  };

  void OnDisable() override { Clear(); }
  void OnLateUpdate(float deltaTime) override;

  void Age(float seconds);
  void Follow(Vec2 position);

  // The head comes first.
  std::deque<Point> _points;
  bool _emitting = true;
};

}  // namespace loramel

#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace loramel {

// A value that each particle draws for itself.
struct FloatRange {
  float min;
  float max;

  FloatRange(float value = 0) : min(value), max(value) {}
  FloatRange(float min, float max) : min(min), max(max) {}

  float Pick() const { return min == max ? min : Random::Range(min, max); }
};

// Values spread evenly over a life, with straight lines between them.
template <class T>
struct OverLife {
  std::vector<T> values;

  // `progress` runs from 0 at birth to 1 at death.
  T At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return index + 1 < values.size() ? Lerp(values[index], values[index + 1], place - index) : values.back();
  }
};

// Where in the node's rectangle particles are born.
enum class EmitterShape { POINT, ELLIPSE, ELLIPSE_EDGE, RECT, RECT_EDGE };

// What a particle effect looks like. Lengths are canvas units, times seconds and angles degrees.
struct ParticleSettings {
  struct Burst {
    float time = 0;
    int count = 0;
  };

  // Each particle takes one of each. Without sprites they are small squares of paper.
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors{Color::WHITE};
  bool additive = false;

  bool playOnEnable = false;
  float delay = 0;
  // How long one round emits.
  float duration = 1;
  bool loop = false;
  // Playing begins as though it had been going on for a while.
  bool prewarm = false;
  // Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 500;

  EmitterShape shape = EmitterShape::POINT;
  // The particles stay behind when the node moves on.
  bool worldSpace = false;
  // They leave within `spread` around `direction`, or with `outward` around the line from the node's centre.
  float direction = 90;
  float spread = 360;
  bool outward = false;

  FloatRange lifetime{1};
  FloatRange speed{0};
  // The width; the height follows the sprite.
  FloatRange size{40};
  FloatRange rotation{0};
  // Degrees a second.
  FloatRange spin{0};
  // Degrees a second at which it tumbles over, like a falling petal.
  FloatRange tumble{0};
  // Turns the sprite's right side to where the particle is going.
  bool faceMotion = false;

  // Downward acceleration.
  float gravity = 0;
  // The rate at which speed is lost: 1 leaves about a third of it after a second.
  float drag = 0;
  // How far it drifts to either side, and how often a second.
  float sway = 0;
  float swayFrequency = 0.5f;

  OverLife<float> sizeOverLife{{1}};
  OverLife<float> alphaOverLife{{1, 1, 1, 0}};
  OverLife<Color> colorOverLife{{Color::WHITE}};
};

}  // namespace loramel

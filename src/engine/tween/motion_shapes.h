#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace loramel {

// An offset that swings from point to point and ends at zero.
class Wobble {
 public:
  static Wobble Punch(Vec2 punch, float seconds, int vibrato, float elasticity);
  static Wobble Shake(Vec2 strength, float seconds, int vibrato, float randomness, bool fadeOut);

  Vec2 At(float progress) const;

 private:
  // With `slowing`, each swing takes longer than the one before.
  Wobble(std::vector<Vec2> peaks, bool slowing) : _peaks(std::move(peaks)), _slowing(slowing) {}

  std::vector<Vec2> _peaks;
  bool _slowing;
};

// A Catmull-Rom curve through the points, measured so that equal steps of progress cover equal distances.
class SmoothPath {
 public:
  explicit SmoothPath(std::span<const Vec2> points);

  Vec2 At(float progress) const;

 private:
  std::vector<Vec2> _samples;
  std::vector<float> _distances;
};

}  // namespace loramel

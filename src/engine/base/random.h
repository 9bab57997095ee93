#pragma once

#include <cstdint>
#include <random>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace loramel {

// Chance that need not repeat: particles, hint picks, wheel spins. Tests give it a fixed seed.
// Boards and bots, which must come out the same everywhere, use the seeded generator instead.
class Random : public Current<Random> {
 public:
  explicit Random(uint32_t seed) : _generator(seed) {}

  // `max` is excluded; an empty range gives `min`.
  static int Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(Get()._generator) : min;
  }
  // Both ends are included.
  static float Range(float min, float max) { return Lerp(min, max, Value()); }
  static float Value() { return static_cast<float>(Get()._generator() >> 8) / 0xFFFFFF; }
  static Vec2 InsideUnitCircle() {
    const Vec2 direction = UnitVector(Range(0.0f, 360.0f));
    return direction * std::sqrt(Value());
  }

 private:
  std::mt19937 _generator;
};

}  // namespace loramel

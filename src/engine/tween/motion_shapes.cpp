/*
 * Computes offsets and positions for motions that do not simply run from one value to another. A
 * Wobble is a list of peaks built by Punch or Shake, and At eases from one to the next; the last
 * is left at zero, so the motion ends where it began. A SmoothPath is sampled into points and
 * running distances when built, and At only searches those.
 */
#include "engine/tween/motion_shapes.h"

#include "engine/base/random.h"
#include "engine/tween/ease.h"

namespace loramel {
namespace {

constexpr int SAMPLES_PER_SEGMENT = 10;

// At least 2, so that there is a swing out before the last one back to zero.
int SwingCount(float seconds, int vibrato) { return std::max(2, static_cast<int>(vibrato * seconds)); }

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec2 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Wobble Wobble::Punch(Vec2 punch, float seconds, int vibrato, float elasticity) {
  const int swings = SwingCount(seconds, vibrato);
  std::vector<Vec2> peaks(swings, Vec2(0));
  for (int i = 0; i + 1 < swings; ++i) {
    const float left = 1 - static_cast<float>(i) / swings;
    // With 4 swings and an elasticity of 0.5, the peaks are 1, -0.375, 0.5 and 0 times the punch.
    peaks[i] = punch * (i % 2 == 0 ? left : -left * Clamp01(elasticity));
  }
  return {std::move(peaks), true};
}

Wobble Wobble::Shake(Vec2 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
  const int swings = SwingCount(seconds, vibrato);
  const bool alongOneAxis = strength.x == 0 || strength.y == 0;
  std::vector<Vec2> peaks(swings, Vec2(0));
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i + 1 < swings; ++i) {
    // A random direction could miss a single axis altogether, and the shake would not show.
    const Vec2 direction = alongOneAxis ? Vec2(i % 2 == 0 ? 1 : -1) : UnitVector(angle);
    peaks[i] = direction * strength * (fadeOut ? 1 - static_cast<float>(i) / swings : 1);
    angle += 180 + Random::Range(-randomness, randomness);
  }
  return {std::move(peaks), fadeOut};
}

Vec2 Wobble::At(float progress) const {
  const auto count = static_cast<float>(_peaks.size());
  // Slowing swings last 1, 2, 3 units and so on: 4 of them make 10, and the first is over at a
  // progress of 0.1.
  float time = Clamp01(progress) * (_slowing ? count * (count + 1) / 2 : count);
  Vec2 from(0);
  for (size_t i = 0; i < _peaks.size(); ++i) {
    const float length = _slowing ? static_cast<float>(i + 1) : 1;
    if (time < length) return Lerp(from, _peaks[i], Evaluate(Ease::OUT_QUAD, time / length));
    time -= length;
    from = _peaks[i];
  }
  return Vec2(0);
}

SmoothPath::SmoothPath(std::span<const Vec2> points) : _samples{points.front()}, _distances{0} {
  const auto last = static_cast<int>(points.size()) - 1;
  // The end points stand in for the neighbours that the first and last segments lack.
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  for (int i = 0; i < last; ++i) {
    for (int step = 1; step <= SAMPLES_PER_SEGMENT; ++step) {
      const float t = static_cast<float>(step) / SAMPLES_PER_SEGMENT;
      const Vec2 sample = CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      _distances.push_back(_distances.back() + glm::distance(_samples.back(), sample));
      _samples.push_back(sample);
    }
  }
  _samples.back() = points.back();
}

Vec2 SmoothPath::At(float progress) const {
  const float distance = Clamp01(progress) * _distances.back();
  // The first distance is 0, so `next` is at least 1. It lies strictly beyond the one before, even
  // where points repeat.
  const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
  if (next >= _samples.size()) return _samples.back();
  return Lerp(_samples[next - 1], _samples[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

}  // namespace loramel

#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace loramel {

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

// World space is measured in canvas units. Distances that were tuned in world units are multiplied by this.
constexpr float WORLD_UNIT = 100;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
// How far `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Wraps into 0..length, also for a negative value.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

// The unit vector at an angle counter-clockwise from the x axis.
inline Vec2 UnitVector(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
  bool operator==(const Insets&) const = default;
};

// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : UnitVector(degrees);
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }

  Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  // The smallest axis-aligned rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 extent = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const Vec2 center = Apply(rect.Center());
    return {center - extent, center + extent};
  }
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform that has been scaled to nothing has no inverse; its stand-in maps every point to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }
};

}  // namespace loramel

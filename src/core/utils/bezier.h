#pragma once

#include <vector>

#include "engine/base/math.h"

// The curves along which coins, orbs and rockets fly.
namespace loramel {

// The point at `time` (0..1) of the curve with these control points. Throws when there are none.
Vec2 GetBezierPathAtTime(std::vector<Vec2> points, float time);

// The points at 0, `step`, 2 `step` and so on. The end is among them only when `step` divides 1.
std::vector<Vec2> GetBezierPath(const std::vector<Vec2>& points, float step);

// A hundred points, from the start to one step short of the end.
std::vector<Vec2> GetQuadraticBezierPoints(Vec2 start, Vec2 middle, Vec2 end);

}  // namespace loramel

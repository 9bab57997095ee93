/*
 * Samples Bezier curves of any degree by repeated interpolation between neighbouring points.
 */
#include "core/utils/bezier.h"

#include "engine/base/error.h"

namespace loramel {

// Each pass leaves one point fewer: 0, 10, 20 at 0.5 become 5, 15 and then 10. The points are
// taken by value because the passes overwrite them.
Vec2 GetBezierPathAtTime(std::vector<Vec2> points, float time) {
  if (points.empty()) Fail("GetBezierPathAtTime: a curve needs a point.");
  for (; points.size() > 1; points.pop_back()) {
    for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = (1 - time) * points[i] + time * points[i + 1];
  }
  return points.front();
}

std::vector<Vec2> GetBezierPath(const std::vector<Vec2>& points, float step) {
  // A sum of steps that should be 1 may come out a little above it.
  constexpr float LAST_TIME = 1.001f;
  if (step <= 0) Fail("GetBezierPath: the step must be positive.");
  std::vector<Vec2> path;
  for (float time = 0; time <= LAST_TIME; time += step) path.push_back(GetBezierPathAtTime(points, Clamp01(time)));
  return path;
}

std::vector<Vec2> GetQuadraticBezierPoints(Vec2 start, Vec2 middle, Vec2 end) {
  constexpr int POINT_COUNT = 100;
  std::vector<Vec2> path = GetBezierPath({start, middle, end}, 1.0f / POINT_COUNT);
  // Steps of 0.01 give 101 points, and this cuts off the last, the end itself.
  path.resize(POINT_COUNT);
  return path;
}

}  // namespace loramel

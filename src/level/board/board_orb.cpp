/*
 * Flies a pooled orb to a target letter and runs a callback there. The root node is placed on the
 * target, so its local origin is the destination and both flights are built in its local space.
 * The root must be scaled before `Launch`, because the orb's local position depends on that scale.
 * The two kinds of orb differ in their path and in when the impact fires.
 */
#include "level/board/board_orb.h"

namespace loramel {
namespace {

// The template is drawn for a dot of this size.
constexpr float FULL_DOT_SIZE = 200;
constexpr float HINT_FLIGHT_SECONDS = 0.5f;
constexpr float HINT_SWING = 50;

constexpr float ATTACK_SCALE = 0.65f;
constexpr float SPIRAL_TURNS = 1;
constexpr int SPIRAL_POINTS = 16;
constexpr float IMPACT_TIME_RATIO = 0.95f;
constexpr float VANISH_SECONDS = 0.1f;

// A dash along the word, then slowing into the spiral.
Curve SpeedCurve() { return Curve({{0, 0, 3}, {0.2f, 0.35f, 0.75f}, {1, 1, 0.5f}}); }

// The target is the origin.
std::vector<Vec2> BuildFullPath(Vec2 start, Vec2 end, bool clockwise) {
  std::vector<Vec2> path{(start + end) / 2.0f};
  const float startAngle = Degrees(std::atan2(end.y, end.x));
  const float turn = (clockwise ? -360 : 360) * SPIRAL_TURNS;
  for (int i = 0; i <= SPIRAL_POINTS; ++i) {
    const float progress = static_cast<float>(i) / SPIRAL_POINTS;
    // Step 0 is the word's end itself and the last step, with radius 0, is the target. Step 4 of
    // 16 lies a quarter turn on, at 75% of the starting distance.
    path.push_back(UnitVector(startAngle + turn * progress) * glm::length(end) * (1 - progress));
  }
  return path;
}

}  // namespace

BoardOrb::BoardOrb(Node& node) : IPoolable(node), _view(node) {}

void BoardOrb::SetColor(Color color) {
  for (const char* name : {"glow", "dot", "trail", "impact", "ring"}) {
    Handle<Graphic>(_view.Bind(name))->SetColor(color);
  }
}

void BoardOrb::Launch(Vec2 fromWorldPos, Vec2 targetWorldPos) {
  GetNode().SetWorldPosition(targetWorldPos);
  // Comes after the root's move, which would otherwise carry the orb along.
  _view.orb->SetWorldPosition(fromWorldPos);
  // Both flights leave the head at 0, and a pooled orb is used again.
  _view.head->SetScale(1);
  GetNode().SetActive(true);
}

void BoardHintAnimationPrefab::PlayHintAnimation(Vec2 fromWorldPos, Vec2 targetWorldPos, float dotSize,
                                                 Action onComplete) {
  GetNode().SetScale(std::min(dotSize / FULL_DOT_SIZE, 1.0f));
  Launch(fromWorldPos, targetWorldPos);
  // Dividing by the scale keeps the sideways swing at 50 outside the node: at scale 0.5 it is 100
  // local units.
  const Vec2 halfway = _view.orb->LocalPosition() / 2.0f - Vec2(HINT_SWING / GetNode().Scale().x, 0);
  _view.orb->FollowPath({halfway, Vec2(0)}, HINT_FLIGHT_SECONDS).OnComplete([this, onComplete] {
    _view.impact->Play();
    _view.head->SetScale(0);
    Invoke(onComplete);
  });
}

void HintAttackOrbPrefab::Play(Vec2 wordStartWorldPos, Vec2 wordEndWorldPos, Vec2 targetWorldPos, bool spiralClockwise,
                               float duration, Action onComplete) {
  GetNode().SetScale(ATTACK_SCALE);
  Launch(wordStartWorldPos, targetWorldPos);
  const auto path = BuildFullPath(_view.orb->LocalPosition(), GetNode().ToLocal(wordEndWorldPos), spiralClockwise);
  // With a duration of 1 second, the impact comes at 0.95, the flight ends at 1 and the head is
  // gone at 1.1.
  Sequence(*this)
      .Append(_view.orb->FollowPath(path, duration).With(SpeedCurve()))
      .Append(_view.head->ScaleTo(0, VANISH_SECONDS))
      .CallAt(duration * IMPACT_TIME_RATIO, [this, onComplete] {
        _view.impact->Play();
        Invoke(onComplete);
      });
}

}  // namespace loramel

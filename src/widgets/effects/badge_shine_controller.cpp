#include "widgets/effects/badge_shine_controller.h"

namespace loramel {
namespace {

constexpr float STRENGTH = 0.8f;

}  // namespace

BadgeShineController::BadgeShineController(Node& node, Rhythm rhythm)
    : Component(node), _streak(node, STRENGTH), _rhythm(rhythm) {}

// The first shine is what draws the eye to the badge, so it comes even to a screen that has come to rest, where an
// endless loop would wait for a touch; the shines after it wait as any decoration does.
void BadgeShineController::OnMenuStart() {
  StopAnimations();
  if (!GetNode().IsActiveInHierarchy()) return;
  _loop = _streak.Sweep(_rhythm.sweepSeconds, _rhythm.ease).After(_rhythm.waitSeconds).OnComplete([this] {
    _loop = Sequence(*this)
                .Wait(_rhythm.waitSeconds - _rhythm.sweepSeconds)
                .Append(_streak.Sweep(_rhythm.sweepSeconds, _rhythm.ease))
                .Loops(FOREVER);
  });
}

void BadgeShineController::StopAnimations() {
  _loop.Kill();
  _streak.Rest();
}

DailyBadgeShineController::DailyBadgeShineController(Node& node)
    : BadgeShineController(node, {.waitSeconds = 5.5f, .sweepSeconds = 0.5f, .ease = Ease::OUT_QUAD}) {}

ShopBadgeShineController::ShopBadgeShineController(Node& node)
    : BadgeShineController(node, {.waitSeconds = 5, .sweepSeconds = 1, .ease = Ease::LINEAR}) {
  OnMenuStart();
}

}  // namespace loramel

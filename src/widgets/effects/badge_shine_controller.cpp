#include "widgets/effects/badge_shine_controller.h"

namespace loramel {
namespace {

constexpr float STRENGTH = 0.8f;

}  // namespace

BadgeShineController::BadgeShineController(Node& node, Rhythm rhythm)
    : Component(node), _streak(node, STRENGTH), _rhythm(rhythm) {}

void BadgeShineController::OnMenuStart() {
  StopAnimations();
  if (!GetNode().IsActiveInHierarchy()) return;
  _loop = Sequence(*this)
              .Append(_streak.Sweep(_rhythm.sweepSeconds, _rhythm.ease))
              .Wait(_rhythm.waitSeconds - _rhythm.sweepSeconds)
              .Loops(FOREVER)
              .After(_rhythm.waitSeconds);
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

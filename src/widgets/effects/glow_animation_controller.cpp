/*
 * Swings one material value of an image between zero and `_maxIntensity`.
 */
#include "widgets/effects/glow_animation_controller.h"

#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

GlowAnimationController::GlowAnimationController(Node& node, float maxIntensity)
    : Component(node), _glowImage(View(node).Bind("")), _maxIntensity(maxIntensity) {
  KillGlowAnimation();
}

Tween GlowAnimationController::GlowAnim(float delay, float duration, int repeatTime) {
  // Rise and fall are separate loops, hence the doubling: three swells take 6, and the even number
  // ends with the light out.
  return _glowImage->MaterialTo(&Material::intensity, _maxIntensity, duration)
      .Loops(2 * repeatTime, Loop::YOYO)
      .After(delay);
}

void GlowAnimationController::KillGlowAnimation() { _glowImage->SetMaterial(&Material::intensity, 0); }

}  // namespace loramel

/*
 * Raises a picture's glow in steps, or moves it with tweens. One member holds whichever tween is
 * current, so that starting another stops it and two never write the glow at once. The particle
 * count has to be set before the first step, since a step adds nothing until then.
 */
#include "menu/flower/flower_glow_control_script.h"

namespace loramel {
namespace {

constexpr float MAX_GLOW_AMOUNT = 0.2f;
constexpr float RECOVER_SECONDS = 0.5f;

constexpr float HALF_BREATH_SECONDS = 1;
constexpr float CLAIM_GLOW = 0.1f;
constexpr float CLAIM_REST_SECONDS = 5;
constexpr float LOOP_GLOW = 0.125f;
constexpr float LOOP_LEAD_SECONDS = 1;
constexpr float LOOP_REST_SECONDS = 3;

}  // namespace

// With 8 orbs each step is 0.2 / 8 = 0.025. The count must not be zero.
void FlowerGlowControlScript::SetParticleCount(int count) { _glowAmount = MAX_GLOW_AMOUNT / static_cast<float>(count); }

void FlowerGlowControlScript::IncrementGlowAmount() {
  // A tween left running would overwrite the step.
  _motion.Kill();
  _image->SetMaterial(&Material::glow, _image->GetMaterial().glow + _glowAmount);
}

void FlowerGlowControlScript::ResetGlow() { Play(GlowTo(0, RECOVER_SECONDS).With(Ease::LINEAR)); }

void FlowerGlowControlScript::StartGlowSequence() { Play(Breath(CLAIM_GLOW).Wait(CLAIM_REST_SECONDS).Loops(FOREVER)); }

void FlowerGlowControlScript::StartLoopGlowSequence() {
  StopLoopGlowSequence();
  // One round lasts 1 + 2 + 3 = 6 seconds, the breath taking one second up and one down.
  Play(Sequence(*this).Wait(LOOP_LEAD_SECONDS).Append(Breath(LOOP_GLOW)).Wait(LOOP_REST_SECONDS).Loops(FOREVER));
}

void FlowerGlowControlScript::StopLoopGlowSequence() {
  _motion.Kill();
  _image->SetMaterial(&Material::glow, 0);
}

Sequence FlowerGlowControlScript::Breath(float peak) const {
  return Sequence(*this).Append(GlowTo(peak, HALF_BREATH_SECONDS)).Append(GlowTo(0, HALF_BREATH_SECONDS));
}

void FlowerGlowControlScript::Play(const Tween& motion) { std::exchange(_motion, motion).Kill(); }

}  // namespace loramel

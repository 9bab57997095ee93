/*
 * Sweeps one streak across a button, as a single tween handed to the caller or as an endless loop
 * kept here.
 */
#include "widgets/effects/button_shine_animation_controller.h"

namespace loramel {
namespace {

constexpr float SWEEP_SECONDS = 0.55f;
// Counted from the end of a sweep: at a duration of 0.55, sweeps start 10.55 seconds apart.
constexpr float LOOP_PAUSE_SECONDS = 10;

}  // namespace

Tween ButtonShineAnimationController::ShineAnim(float delay) {
  return _streak.Sweep(SWEEP_SECONDS, Ease::IN_QUAD).After(delay);
}

void ButtonShineAnimationController::LoopShineAnimation(float delay, float duration) {
  KillLoopShineAnimation();
  _loopSequence = Sequence(*this)
                      .Append(_streak.Sweep(duration, Ease::IN_QUAD))
                      .Wait(LOOP_PAUSE_SECONDS)
                      .Loops(FOREVER)
                      .After(delay);
}

void ButtonShineAnimationController::KillLoopShineAnimation() {
  _loopSequence.Kill();
  _streak.Rest();
}

}  // namespace loramel

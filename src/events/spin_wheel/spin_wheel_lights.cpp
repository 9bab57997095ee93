/*
 * Works out the brightness of a ring of bulbs from functions of bulb index and time. Play runs a
 * tween over one round and hands its time to Show, which sets each bulb's alpha from the pattern.
 * The patterns share that one tween, so whichever was started last is in charge.
 */
#include "events/spin_wheel/spin_wheel_lights.h"

#include "engine/templates/view.h"

namespace loramel {
namespace {

constexpr float IDLE_ROUND_SECONDS = 1.5f;
constexpr float CHASE_STEP_SECONDS = 0.0625f;
constexpr float CHASE_FADE_SECONDS = 0.125f;
constexpr float FLASH_ROUND_SECONDS = 0.5f;
constexpr float FLASH_FADE_SECONDS = 0.0625f;
constexpr int FLASH_COUNT = 3;

// How far a fade has come at that time, 0..1.
float Faded(float time, float start, float seconds) {
  // Stays 0 before the start and 1 after the end, so a pattern can add and subtract fades without
  // asking which are under way.
  return Evaluate(Ease::OUT_QUAD, Clamp01((time - start) / seconds));
}

// Both branches end at 1.5 s as they began, even bulbs dark and odd ones lit, so the loop has no
// jump.
float Idle(int bulb, float time) {
  if (bulb % 2 == 0) return Faded(time, 0.5f, 0.25f) - Faded(time, 1, 0.5f);
  return 1 - Faded(time, 0.25f, 0.5f) + Faded(time, 1.25f, 0.25f);
}

float Flash(int /*bulb*/, float time) {
  return Faded(time, 0.125f, FLASH_FADE_SECONDS) -
         Faded(time, FLASH_ROUND_SECONDS - FLASH_FADE_SECONDS, FLASH_FADE_SECONDS);
}

}  // namespace

SpinWheelLights::SpinWheelLights(Node& node) : Component(node) {
  const float spacing = 360 / static_cast<float>(node.Children().size());
  for (Node* bulb : node.Children()) {
    // Half a place on, so that none is behind the pin.
    bulb->SetRotation(spacing * (static_cast<float>(bulb->SiblingIndex()) + 0.5f));
    _lights.push_back(View(*bulb).Bind("lightOn"));
  }
  Show(Idle, 0);
}

void SpinWheelLights::PlayIdleAnimation() { Play(IDLE_ROUND_SECONDS, Idle).Loops(FOREVER); }

void SpinWheelLights::PlaySpinAnimation() {
  const float lapSeconds = static_cast<float>(_lights.size()) * CHASE_STEP_SECONDS;
  const auto chase = [lapSeconds](int bulb, float time) {
    // The highest index lights first. With 16 bulbs a lap is 1 s: bulb 15 comes on at 0 and bulb 0
    // at 0.9375 s.
    const float on = lapSeconds - static_cast<float>(bulb + 1) * CHASE_STEP_SECONDS;
    return Faded(time, on, CHASE_FADE_SECONDS) - Faded(time, on + lapSeconds, CHASE_FADE_SECONDS);
  };
  // Long enough for bulb 0, the last to go dark: 2 - 0.0625 + 0.125 = 2.0625 s with 16 bulbs.
  Play(2 * lapSeconds - CHASE_STEP_SECONDS + CHASE_FADE_SECONDS, chase).Loops(FOREVER);
}

void SpinWheelLights::PlayRewardClaimAnimation() {
  Play(FLASH_ROUND_SECONDS, Flash).Loops(FLASH_COUNT).OnComplete([this] { PlayIdleAnimation(); });
}

Tween SpinWheelLights::Play(float roundSeconds, Pattern pattern) {
  _animation.Kill();
  _animation =
      TweenValue(*this, 0.0f, roundSeconds, roundSeconds, [this, pattern](float time) { Show(pattern, time); });
  // The tween's value is the time itself, so any other easing would warp the pattern.
  return _animation.With(Ease::LINEAR);
}

void SpinWheelLights::Show(const Pattern& pattern, float time) {
  for (int bulb = 0; bulb < std::ssize(_lights); ++bulb) _lights[bulb]->SetAlpha(pattern(bulb, time));
}

}  // namespace loramel

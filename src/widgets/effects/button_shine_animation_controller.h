#pragma once

#include "widgets/effects/shine_streak.h"

namespace loramel {

// Sends a streak of light across a button, once or every ten seconds. Attach it to the node with the button's picture.
class ButtonShineAnimationController : public Component {
 public:
  explicit ButtonShineAnimationController(Node& node, float strength = 0.5f)
      : Component(node), _streak(node, strength) {}

  Tween ShineAnim(float delay = 0);
  // Takes the streak away. Stopping the tween is up to whoever asked for it.
  void KillShineAnimation() { _streak.Rest(); }

  void LoopShineAnimation(float delay, float duration);
  void KillLoopShineAnimation();

 private:
  ShineStreak _streak;
  Tween _loopSequence;
};

// The brighter streak of the live events' buttons.
class ButtonShineControllerWithoutMaterial final : public ButtonShineAnimationController {
 public:
  explicit ButtonShineControllerWithoutMaterial(Node& node) : ButtonShineAnimationController(node, 0.8f) {}
};

}  // namespace loramel

#pragma once

#include "widgets/effects/shine_streak.h"

namespace loramel {

// A band of light that sweeps across the plate above a board. Attach it to the node with the plate's image.
class GameLevelInfoHeaderShineAnimationController final : public Component {
 public:
  explicit GameLevelInfoHeaderShineAnimationController(Node& plate) : Component(plate), _streak(plate, STRENGTH) {}

  // A sweep that is under way starts over.
  void Animate(float delay = 0) {
    _sweep.Complete();
    _sweep = _streak.Sweep(SWEEP_SECONDS, Ease::OUT_QUAD).After(delay);
  }

 private:
  static constexpr float STRENGTH = 0.75f;
  static constexpr float SWEEP_SECONDS = 0.5f;

  ShineStreak _streak;
  Tween _sweep;
};

}  // namespace loramel

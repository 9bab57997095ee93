#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/tween/tween.h"

namespace loramel {

// The bulbs in the wheel's frame, which are its node's children. Each pattern ends the one before it.
class SpinWheelLights final : public Component {
 public:
  // Spreads the bulbs around the frame and lights every other one.
  explicit SpinWheelLights(Node& node);

  // Odd and even bulbs take turns.
  void PlayIdleAnimation();
  // A band of light runs along with the wheel.
  void PlaySpinAnimation();
  // All flash three times, and then they idle.
  void PlayRewardClaimAnimation();

 private:
  // The brightness of a bulb at a moment of the round.
  using Pattern = std::function<float(int bulb, float time)>;

  Tween Play(float roundSeconds, Pattern pattern);
  void Show(const Pattern& pattern, float time);

  std::vector<Handle<Image>> _lights;
  Tween _animation;
};

}  // namespace loramel

#pragma once

#include "engine/scene/node.h"

namespace loramel {

// Has the flower await the orbs a little shrunk, and grow back with each that lands.
class FlowerSizeControlScript {
 public:
  explicit FlowerSizeControlScript(Node& flower) : _flower(flower) {}

  void InitializeFlowerSize() { _flower->SetScale(1 - MAX_SCALE_DIFFERENCE); }
  // `landed` is the share of the orbs that have arrived.
  void IncreaseSize(float landed) {
    _flower->KillTweens();
    _flower->ScaleTo(Lerp(1 - MAX_SCALE_DIFFERENCE, 1.0f, landed), SCALE_UP_SECONDS);
  }

 private:
  static constexpr float MAX_SCALE_DIFFERENCE = 0.04f;
  static constexpr float SCALE_UP_SECONDS = 0.1f;

  Handle<Node> _flower;
};

}  // namespace loramel

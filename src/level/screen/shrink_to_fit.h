#pragma once

#include "engine/scene/component.h"

namespace loramel {

// Scales its node down whenever it is taller than its parent. A board is laid out once, but the window can shrink and
// the banner can arrive in the middle of a level.
class ShrinkToFit final : public Component {
 public:
  explicit ShrinkToFit(Node& node) : Component(node) { SetWantsUpdates(true); }

 private:
  void OnResized() override { Fit(); }
  void OnLateUpdate(float) override { Fit(); }
  void Fit();
};

}  // namespace loramel

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace loramel {

// Lifts its node, which stands on the board's mover, by a share of the height that the mover leaves free below it. On a
// window taller than the screen was laid out for, the theme then keeps its gap over the board no wider than the
// ground under the board, so that it still reads as the board's title, and the sky above it takes the rest. The
// mover's pivot says how the free height is parted above and below it.
class RiseIntoFreeHeight final : public Component {
 public:
  RiseIntoFreeHeight(Node& node, Node& mover, float share);

 private:
  void OnLateUpdate(float) override { Fit(); }
  void Fit();

  Handle<Node> _mover;
  float _share;
  float _restingY;
};

}  // namespace loramel

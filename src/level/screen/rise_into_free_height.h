#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace loramel {

// Lifts its node, which stands on the board's mover, by a share of the height that the mover leaves free above it. On a
// window taller than the screen was laid out for, the theme then stands between the header and the board, with sky
// on both sides of it, instead of leaving the sky above it bare. The mover's pivot says how the free height is parted
// above and below it.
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

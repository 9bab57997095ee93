#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Image;

// A streak of light that crosses a node's image, within that image's own shape. At rest it lies off the left edge.
class ShineStreak {
 public:
  ShineStreak(Node& imageNode, float strength);

  // Crosses once, and is then at rest again.
  Tween Sweep(float seconds, Ease ease) const;
  void Rest() const;

 private:
  Handle<Image> _image;
};

}  // namespace loramel

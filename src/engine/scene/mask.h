#pragma once

#include "engine/scene/node.h"

namespace loramel {

// Limits where the node's descendants are drawn and can be pressed. The node's own graphic is not masked.
class Mask : public Component {
 public:
  using Component::Component;

  virtual bool Admits(Vec2 worldPoint) const = 0;
};

}  // namespace loramel

#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Painter;
struct ClipRegion;

// Limits where the node's descendants are drawn and can be pressed. The node's own graphic is not masked.
class Mask : public Component {
 public:
  using Component::Component;

  virtual bool Admits(Vec2 worldPoint) const = 0;
  // What this mask leaves of the region that the masks around it have left.
  virtual ClipRegion Restrict(Painter& painter, const ClipRegion& outer) const = 0;
};

}  // namespace loramel

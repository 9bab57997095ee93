#pragma once

#include "engine/scene/node.h"

namespace loramel {

// A component that sets rectangles: its children's (a layout group) or its own (a fitter). A node has one of each at
// most. It runs only when something it depends on has changed, so a tween may move an arranged child in between.
class LayoutController : public Component {
 public:
  using Component::Component;

  virtual bool ArrangesChildren() const = 0;
  virtual void Arrange(Axis axis) = 0;
};

}  // namespace loramel

#pragma once

#include "engine/scene/node.h"

namespace loramel {

// Scales a section's scenery until it covers the window. Its node's pivot is where the lawn begins, and growing about
// that keeps the pot on the grass.
class SceneryFit final : public Component {
 public:
  explicit SceneryFit(Node& node);

 private:
  void Fit();
};

}  // namespace loramel

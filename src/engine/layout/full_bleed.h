#pragma once

#include "engine/scene/node.h"

namespace loramel {

// Keeps its node as large as the whole window, which can be wider than the canvas. For scenery and dimming, under a
// parent that is centred on the canvas.
class FullBleed final : public Component {
 public:
  explicit FullBleed(Node& node);

 private:
  void Fit();
};

}  // namespace loramel

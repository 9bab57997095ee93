#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Properties;

// Keeps its node as large as the whole window, which can be wider than the canvas. For scenery and dimming, under a
// parent that is centred on the canvas. Across the width alone, a bar or a band keeps the height and the place that
// its template gives it and reaches the window's sides, however wide the window is.
class FullBleed final : public Component {
 public:
  explicit FullBleed(Node& node, bool widthOnly = false);
  FullBleed(Node& node, const Properties& properties);

 private:
  void Fit();

  bool _widthOnly = false;
};

}  // namespace loramel

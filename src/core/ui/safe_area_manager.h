#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Properties;

// Keeps its node inside the part of the canvas that the device leaves free and, where asked, above the ad banner.
// Templates declare it with the key `safeArea`, on a node whose parent fills the canvas.
class SafeAreaManager final : public Component {
 public:
  SafeAreaManager(Node& node, const Properties& properties);

  // In the parent's units.
  float GetTopInset() const;
  float GetBottomInset() const;

 private:
  void SetBannerHeight(float height);
  void Apply();
  float BottomEdge() const;

  bool _isBannerAreaActive;
  bool _isBottomSafeAreaActive;
  // Shown behind the banner.
  Handle<Node> _bannerArea;
  float _bannerHeight = 0;
};

}  // namespace loramel

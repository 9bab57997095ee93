#pragma once

#include "engine/scene/node.h"

namespace loramel {

// A node's layout as its template had it, for a screen that rearranges the node and must be able to start over.
struct RectTransformClass {
  static RectTransformClass Of(const Node& node) {
    return {node.AnchorMin(), node.AnchorMax(), node.Position(), node.SizeDelta(),
            node.Pivot(),     node.Scale(),     node.Rotation()};
  }

  void ApplyTo(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetSizeDelta(sizeDelta);
    node.SetPosition(anchoredPosition);
    node.SetScale(localScale);
    node.SetRotation(localRotation);
  }

  Vec2 anchorMin{0};
  Vec2 anchorMax{0};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{0};
  Vec2 pivot{0};
  Vec2 localScale{1};
  float localRotation = 0;
};

// Back to the parent's origin, unscaled and unturned.
inline void ResetTransform(Node& node) {
  node.SetLocalPosition(Vec2(0));
  node.SetScale(1);
  node.SetRotation(0);
}

}  // namespace loramel

#pragma once

#include "core/ui/devad_button.h"

namespace loramel {

// A button of the menu's bottom bar. Selected, its "icon" grows and rises and its "label" shows; it does not give
// under the finger. Attach it to a node without the key `button`.
class DevadNavBarButton : public DevadButton {
 public:
  explicit DevadNavBarButton(Node& node);

  Handle<Node> iconRectTransform;
  // The descendant "exclamationMark", which selecting hides. May be empty.
  Handle<Node> exclamationMark;
  // Further parts, which grow as the pager nears this button's page.
  std::vector<Handle<Node>> additionalScaleTargets;
  float additionalMaxScale = 1.26f;

  void Select();
  void SelectInstant();
  void Deselect();
  void BubbleAnimation() override { Bubble(*iconRectTransform); }

  // `nearness` is 1 on this button's page and 0 a page or more away.
  void SetAdditionalTargetsScaleInstant(float nearness) { LerpAdditionalTargetsScale(nearness, 1); }
  // Goes only that share of the way.
  void LerpAdditionalTargetsScale(float nearness, float smoothing);

 private:
  void AnimatePress(bool) override {}
  void MoveIcon(float size, float y);

  Tween _iconMotion;
};

}  // namespace loramel

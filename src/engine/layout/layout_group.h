#pragma once

#include "engine/scene/layout_controller.h"

namespace loramel {

class Properties;

// What rows, columns and grids share. They anchor their active children to the top left corner and place them from
// there.
class LayoutGroup : public LayoutController {
 public:
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding);
  // Where the content sits when there is room to spare: a point of the unit square, y up.
  void SetAlignment(Vec2 alignment);

  bool ArrangesChildren() const final { return true; }

 protected:
  using LayoutController::LayoutController;
  LayoutGroup(Node& node, const Properties& properties);

  std::vector<Node*> ArrangedChildren() const;
  float InnerSize(Axis axis) const { return GetNode().Size()[axis] - _padding.Total()[axis]; }
  // The share of spare room that goes before the content, reading rightwards or downwards.
  float LeadingShare(Axis axis) const { return axis == X_AXIS ? _alignment.x : 1 - _alignment.y; }
  // `offset` counts rightwards or downwards from the padding.
  void Place(Node& child, Axis axis, float offset, float size) const;

 private:
  Insets _padding;
  Vec2 _alignment{0.5f};
};

}  // namespace loramel

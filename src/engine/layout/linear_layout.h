#pragma once

#include "engine/layout/layout_group.h"

namespace loramel {

// A row (left to right) or a column (top to bottom).
//
// Children keep their own sizes unless the layout controls that axis, in which case they get what they measure: all
// shrink towards their minimum when room is short, and the flexible ones share what is left over.
class LinearLayout final : public LayoutGroup {
 public:
  LinearLayout(Node& node, Axis direction) : LayoutGroup(node), _direction(direction) {}
  LinearLayout(Node& node, Axis direction, const Properties& properties);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  void SetControlsSize(Axis axis, bool controls);
  // Makes every child flexible. Children whose size is not controlled are spread out instead.
  void SetExpands(Axis axis, bool expands);

  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<LinearLayout>(*this); }

  LayoutSize MeasureChild(const Node& child, Axis axis) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis _direction;
  float _spacing = 0;
  bool _controlsSize[2] = {};
  bool _expands[2] = {};
};

}  // namespace loramel

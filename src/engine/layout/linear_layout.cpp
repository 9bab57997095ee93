/*
 * Measures and places children in one line. Both passes go through MeasureChild, so the totals
 * that a parent sees agree with the slots handed out. Along the direction sizes add up and room is
 * shared; across it each child is placed on its own.
 */
#include "engine/layout/linear_layout.h"

#include "engine/layout/layout_element.h"
#include "engine/layout/size_fitter.h"
#include "engine/templates/properties.h"

namespace loramel {

LinearLayout::LinearLayout(Node& node, Axis direction, const Properties& properties)
    : LayoutGroup(node, properties), _direction(direction) {
  properties.Read("spacing", _spacing);
  properties.Read("controlWidth", _controlsSize[X_AXIS]);
  properties.Read("controlHeight", _controlsSize[Y_AXIS]);
  properties.Read("expandWidth", _expands[X_AXIS]);
  properties.Read("expandHeight", _expands[Y_AXIS]);
}

void LinearLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  MarkLayoutDirty();
}

void LinearLayout::SetControlsSize(Axis axis, bool controls) {
  _controlsSize[axis] = controls;
  MarkLayoutDirty();
}

void LinearLayout::SetExpands(Axis axis, bool expands) {
  _expands[axis] = expands;
  MarkLayoutDirty();
}

LayoutSize LinearLayout::MeasureChild(const Node& child, Axis axis) const {
  LayoutSize size;
  if (_controlsSize[axis]) {
    size = MeasureNode(child, axis);
  } else {
    // A child that fits itself has not had its turn yet.
    const auto* fitter = child.Get<SizeFitter>();
    const float own = fitter && fitter->IsEnabled() ? fitter->FittedSize(axis) : child.Size()[axis];
    // Equal minimum and preferred sizes mean that a child whose size is not controlled never
    // shrinks.
    size = {own, own, 0};
  }
  if (_expands[axis]) size.flexible = std::max(size.flexible, 1.0f);
  return size;
}

LayoutSize LinearLayout::Measure(Axis axis) const {
  const auto children = ArrangedChildren();
  const bool along = axis == _direction;
  const auto combine = [along](float total, float one) { return along ? total + one : std::max(total, one); };
  LayoutSize total{0, 0, 0};
  for (const Node* child : children) {
    const LayoutSize size = MeasureChild(*child, axis);
    total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
             combine(total.flexible, size.flexible)};
  }
  // The empty check also keeps the unsigned size() - 1 from wrapping round.
  const float gaps = along && !children.empty() ? _spacing * static_cast<float>(children.size() - 1) : 0;
  const float fixed = Padding().Total()[axis] + gaps;
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayout::Arrange(Axis axis) { axis == _direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong() {
  const Axis axis = _direction;
  const LayoutSize total = Measure(axis);
  // The full node size is right here, not InnerSize, because the measured totals already include
  // padding and gaps.
  const float room = GetNode().Size()[axis];
  // Two children with minimum 50 and preferred 100 in a room of 150 are halfway, so each gets 75.
  const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
  const float spare = room - Lerp(total.min, total.preferred, towardsPreferred);
  const float perShare = total.flexible > 0 ? std::max(spare, 0.0f) / total.flexible : 0;

  // Only room that no flexible child takes goes before the content. Spare room can be negative:
  // -40 with centred content starts it at -20, so it overflows evenly.
  float offset = (spare - perShare * total.flexible) * LeadingShare(axis);
  for (Node* child : ArrangedChildren()) {
    const LayoutSize wish = MeasureChild(*child, axis);
    const float slot = Lerp(wish.min, wish.preferred, towardsPreferred) + wish.flexible * perShare;
    // An uncontrolled child keeps its size and is aligned within its slot, which may be wider when
    // the layout expands.
    const float size = _controlsSize[axis] ? slot : wish.preferred;
    Place(*child, axis, offset + (slot - size) * LeadingShare(axis), size);
    offset += slot + _spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  const float room = InnerSize(axis);
  for (Node* child : ArrangedChildren()) {
    const LayoutSize wish = MeasureChild(*child, axis);
    // A flexible child fills the room and others stop at their preferred size, but the minimum
    // wins over both: room 80 with minimum 100 gives 100.
    const float fitting = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
    const float size = _controlsSize[axis] ? fitting : wish.preferred;
    Place(*child, axis, (room - size) * LeadingShare(axis), size);
  }
}

}  // namespace loramel

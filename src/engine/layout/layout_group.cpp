/*
 * Supplies the steps that concrete layouts share: choosing which children take part, then writing
 * each one's size and position.
 */
#include "engine/layout/layout_group.h"

#include "engine/layout/layout_element.h"
#include "engine/templates/node_properties.h"
#include "engine/templates/properties.h"

namespace loramel {

LayoutGroup::LayoutGroup(Node& node, const Properties& properties) : LayoutController(node) {
  properties.Read("padding", _padding);
  if (const Properties* align = properties.Find("align")) _alignment = ReadAlignment(*align);
}

void LayoutGroup::SetPadding(const Insets& padding) {
  _padding = padding;
  MarkLayoutDirty();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
  _alignment = alignment;
  MarkLayoutDirty();
}

std::vector<Node*> LayoutGroup::ArrangedChildren() const {
  std::vector<Node*> arranged;
  for (Node* child : GetNode().Children()) {
    const auto* element = child->Get<LayoutElement>();
    // The ignore flag counts only while its LayoutElement is enabled.
    if (child->IsActiveSelf() && !(element && element->IsEnabled() && element->IsIgnored())) arranged.push_back(child);
  }
  return arranged;
}

void LayoutGroup::Place(Node& child, Axis axis, float offset, float size) const {
  Vec2 childSize = child.Size();
  childSize[axis] = size;
  // With both anchors on one point, the size delta is the child's size. Y grows upwards, so
  // downward offsets are negated: top padding 10, offset 20, size 40 and a centred pivot give y =
  // -50.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(childSize);
  if (axis == X_AXIS) {
    child.SetX(_padding.left + offset + size * child.Pivot().x);
  } else {
    child.SetY(-_padding.top - offset - size * (1 - child.Pivot().y));
  }
}

}  // namespace loramel

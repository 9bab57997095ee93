/*
 * Holds a node's stated layout wishes and combines the measurements of all its enabled components
 * into one size. Layouts and fitters get a node's wishes through MeasureNode.
 */
#include "engine/layout/layout_element.h"

#include "engine/scene/layout_controller.h"
#include "engine/templates/properties.h"

namespace loramel {

LayoutElement::LayoutElement(Node& node, const Properties& properties) : Component(node) {
  properties.Read("minWidth", _sizes[X_AXIS].min);
  properties.Read("minHeight", _sizes[Y_AXIS].min);
  properties.Read("width", _sizes[X_AXIS].preferred);
  properties.Read("height", _sizes[Y_AXIS].preferred);
  properties.Read("flexibleWidth", _sizes[X_AXIS].flexible);
  properties.Read("flexibleHeight", _sizes[Y_AXIS].flexible);
  properties.Read("ignore", _ignored);
}

void LayoutElement::SetIgnored(bool ignored) {
  if (ignored != std::exchange(_ignored, ignored)) MarkLayoutDirty();
}

void LayoutElement::Change(float& wish, float value) {
  // The exchange stores the new value and yields the old one, so setting the same value again
  // causes no new layout.
  if (value != std::exchange(wish, value)) MarkLayoutDirty();
}

LayoutSize MeasureNode(const Node& node, Axis axis) {
  LayoutSize size;
  const auto overrule = [&](const Component& component) {
    const LayoutSize wish = component.Measure(axis);
    if (wish.min >= 0) size.min = wish.min;
    if (wish.preferred >= 0) size.preferred = wish.preferred;
    if (wish.flexible >= 0) size.flexible = wish.flexible;
  };
  // A plate behind a group is as large as the group's content, not as its own picture.
  const auto rank = [](const Component* component) {
    if (dynamic_cast<const LayoutElement*>(component)) return 2;
    return dynamic_cast<const LayoutController*>(component) ? 1 : 0;
  };
  // Later turns overwrite earlier ones, and a negative value leaves what is there. With a picture
  // preferring 200, a layout group 120 and a LayoutElement 150, the result is 150; without the
  // element it is 120.
  for (int turn = 0; turn <= 2; ++turn) {
    for (const auto& component : node.Components()) {
      if (component->IsEnabled() && rank(component.get()) == turn) overrule(*component);
    }
  }
  const float min = std::max(size.min, 0.0f);
  return {min, std::max(size.preferred, min), std::max(size.flexible, 0.0f)};
}

}  // namespace loramel

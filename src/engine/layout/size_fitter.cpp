/*
 * Sets its node's size to the node's own measured preference on the chosen axes. LinearLayout asks
 * for the same figure early through FittedSize.
 */
#include "engine/layout/size_fitter.h"

#include "engine/layout/layout_element.h"
#include "engine/templates/properties.h"

namespace loramel {

SizeFitter::SizeFitter(Node& node, const Properties& properties) : LayoutController(node) {
  const auto axes = properties["axes"].AsOneOf<Vec2Int>({{"width", {1, 0}}, {"height", {0, 1}}, {"both", {1, 1}}});
  _fits[X_AXIS] = axes.x == 1;
  _fits[Y_AXIS] = axes.y == 1;
  properties.Read("maxWidth", _maxSize.x);
  properties.Read("maxHeight", _maxSize.y);
}

void SizeFitter::SetMaxSize(Vec2 size) {
  _maxSize = size;
  MarkLayoutDirty();
}

float SizeFitter::FittedSize(Axis axis) const {
  // The maximum is applied last, so it wins even over a minimum: 300 wanted under a limit of 200
  // gives 200.
  return _fits[axis] ? std::min(MeasureNode(GetNode(), axis).preferred, _maxSize[axis]) : GetNode().Size()[axis];
}

void SizeFitter::Arrange(Axis axis) {
  if (_fits[axis]) GetNode().SetSize(axis, FittedSize(axis));
}

}  // namespace loramel

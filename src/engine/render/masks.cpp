/*
 * Narrows the region a painter may draw in, starting from the outer one so that nested masks add
 * up; a shape is looked up afresh on each call.
 */
#include "engine/render/masks.h"

#include "engine/render/painter.h"
#include "engine/scene/graphic.h"

namespace loramel {

ClipRegion RectMask::Restrict(Painter& painter, const ClipRegion& outer) const {
  return painter.ClipToRect(outer, WorldRect());
}

ShapeMask::ShapeMask(Node& node, Shows shows, std::string shapeName)
    : Mask(node), _inverse(shows == Shows::OUTSIDE), _shapeName(std::move(shapeName)) {
  if (!_shapeName.empty() && !node.Find(_shapeName)) Fail("The mask {} has no shape \"{}\".", node.Path(), _shapeName);
}

bool ShapeMask::Admits(Vec2 worldPoint) const {
  const Graphic* shape = Shape();
  // Without a shape nothing contains the point, so an inverse mask admits it: false != true.
  return (shape && shape->GetNode().Contains(worldPoint)) != _inverse;
}

ClipRegion ShapeMask::Restrict(Painter& painter, const ClipRegion& outer) const {
  Graphic* shape = Shape();
  if (!shape) return _inverse ? outer : ClipRegion();
  return painter.ClipToShape(outer, shape->GetNode().WorldBounds(), _inverse, [&] {
    // ClipToShape resets the transform before this callback, so the shape's own must be set here
    // or it would land at the world's origin.
    painter.SetTransform(shape->GetNode().WorldTransform());
    shape->Draw(painter);
  });
}

Graphic* ShapeMask::Shape() const {
  const Node* node = _shapeName.empty() ? &GetNode() : GetNode().Find(_shapeName);
  Graphic* graphic = node ? node->Get<Graphic>() : nullptr;
  return graphic && graphic->IsRunning() ? graphic : nullptr;
}

}  // namespace loramel

#pragma once

#include <string>

#include "engine/scene/mask.h"

namespace loramel {

// Shows the node's descendants only inside its rectangle. It costs nothing, so prefer it wherever it will do. On a
// turned node it clips to the upright rectangle around it.
class RectMask final : public Mask {
 public:
  // Negative padding lets shadows and badges hang over.
  explicit RectMask(Node& node, const Insets& padding = {}) : Mask(node), _padding(padding) {}

  bool Admits(Vec2 worldPoint) const override { return WorldRect().Contains(worldPoint); }
  ClipRegion Restrict(Painter& painter, const ClipRegion& outer) const override;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<RectMask>(*this); }

  Rect WorldRect() const { return GetNode().WorldTransform().Bounds(_padding.Shrink(GetNode().LocalRect())); }

  Insets _padding;
};

// Shows the node's descendants only where a graphic covers them, with that graphic's soft edges; or, inverse, only
// where it does not. The graphic's colour does not count, so make it clear to have the shape without seeing it.
// For the pointer the shape is its rectangle.
class ShapeMask final : public Mask {
 public:
  enum class Shows { INSIDE, OUTSIDE };

  // The shape is the node's own graphic, or that of the descendant `shapeName`, which can then move, turn and scale
  // without taking the masked things along: a hole in a dimming layer.
  explicit ShapeMask(Node& node, Shows shows = Shows::INSIDE, std::string shapeName = {});

  bool Admits(Vec2 worldPoint) const override;
  ClipRegion Restrict(Painter& painter, const ClipRegion& outer) const override;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<ShapeMask>(*this); }

  // Null while there is nothing to draw as the shape.
  Graphic* Shape() const;

  bool _inverse;
  std::string _shapeName;
};

}  // namespace loramel

#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Properties;

// States a node's wishes to the layout above it, overruling what its other components measure.
class LayoutElement final : public Component {
 public:
  using Component::Component;
  LayoutElement(Node& node, const Properties& properties);

  void SetMin(Axis axis, float size) { Change(_sizes[axis].min, size); }
  void SetPreferred(Axis axis, float size) { Change(_sizes[axis].preferred, size); }
  // Its share of the room that is left over.
  void SetFlexible(Axis axis, float share) { Change(_sizes[axis].flexible, share); }

  // An ignored node keeps its own place and takes up no room.
  bool IsIgnored() const { return _ignored; }
  void SetIgnored(bool ignored);

  LayoutSize Measure(Axis axis) const override { return _sizes[axis]; }

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<LayoutElement>(*this); }
  void Change(float& wish, float value);

  LayoutSize _sizes[2];
  bool _ignored = false;
};

// What all of a node's components ask for together. Nothing in it is negative, and preferred is at least min.
LayoutSize MeasureNode(const Node& node, Axis axis);

}  // namespace loramel

#pragma once

#include <limits>

#include "engine/scene/layout_controller.h"

namespace loramel {

class Properties;

// Gives its node the size that the node's text, picture or layout group prefers, up to a maximum.
class SizeFitter final : public LayoutController {
 public:
  SizeFitter(Node& node, bool width, bool height) : LayoutController(node), _fits{width, height} {}
  SizeFitter(Node& node, const Properties& properties);

  void SetMaxSize(Vec2 size);
  // The present size along an axis that it does not fit.
  float FittedSize(Axis axis) const;

  bool ArrangesChildren() const override { return false; }
  void Arrange(Axis axis) override;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<SizeFitter>(*this); }

  bool _fits[2] = {};
  Vec2 _maxSize{std::numeric_limits<float>::max()};
};

}  // namespace loramel

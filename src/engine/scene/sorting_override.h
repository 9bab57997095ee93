#pragma once

#include <compare>

#include "engine/scene/node.h"

namespace loramel {

// Back to front.
enum class SortingLayer { BACKGROUND, UNDER_UI, UI, OVER_UI, PANEL, POPUP, TUTORIAL, OVER_TUTORIAL, SYSTEM };

struct Sorting {
  SortingLayer layer = SortingLayer::UI;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

// Takes a subtree out of the tree's drawing order, for the eye and the pointer alike, and out of its ancestors' masks.
// The newest override on a node wins, so lifting a node is `Add<SortingOverride>(...)` and putting it back is
// `Remove()`.
class SortingOverride final : public Component {
 public:
  SortingOverride(Node& node, SortingLayer layer, int order = 0) : Component(node), _sorting{layer, order} {}

  Sorting GetSorting() const { return _sorting; }
  void Set(SortingLayer layer, int order = 0) {
    _sorting = {layer, order};
    MarkDirty();
  }

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<SortingOverride>(*this); }

  Sorting _sorting;
};

}  // namespace loramel

#pragma once

#include <vector>

#include "engine/scene/sorting_override.h"

namespace loramel {

// Nodes that are drawn above a dimming layer for a while. Lowered, each sorts exactly as it did before.
class RaisedNodes {
 public:
  // A node that is not there is passed over.
  void Raise(Handle<Node> node, SortingLayer layer, int order = 0) {
    if (node) _overrides.emplace_back(node->Add<SortingOverride>(layer, order));
  }

  void Lower() {
    for (const Handle<SortingOverride>& sorting : std::exchange(_overrides, {})) {
      if (sorting) sorting->Remove();
    }
  }

 private:
  std::vector<Handle<SortingOverride>> _overrides;
};

}  // namespace loramel

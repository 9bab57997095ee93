#pragma once

#include "engine/input/scroll_view.h"

namespace loramel {

// Shows how much of a list is in view, and where. Its node is the track and holds a "thumb", which is hidden while
// everything fits. It takes no input.
class ScrollBar final : public Component {
 public:
  ScrollBar(Node& node, ScrollView& scrollView);

 private:
  void OnLateUpdate(float) override;

  Handle<ScrollView> _scrollView;
  Handle<Node> _thumb;
};

}  // namespace loramel

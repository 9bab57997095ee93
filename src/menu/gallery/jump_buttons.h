#pragma once

#include <functional>

#include "core/ui/devad_button.h"
#include "engine/scene/canvas_group.h"

namespace loramel {

class ScrollView;

struct JumpButtonsProperties {
  // The offset at which the list shows the player's own place.
  std::function<float()> GetPlayerOffset;
  // A button stays away while the list is within this distance of its end. Both always come when it is negative.
  float endMargin = -1;
  // Whether the button that jumps to its end goes at once.
  bool hidesAtEnd = false;
  float fadeOutSeconds = 0.3f;
  Ease ease = Ease::OUT_CUBIC;
};

// The two arrows that appear while a long list is dragged, and for a moment after. Each jumps to the player's place
// when that lies on its way, and otherwise to its end of the list. Its template is "Menu/JumpButtons".
class JumpButtons final : public Component {
 public:
  JumpButtons(Node& node, ScrollView& view, JumpButtonsProperties properties);

  void HideAtOnce();
  // The list takes no drags meanwhile.
  void ScrollTo(float offset, float seconds);

 private:
  struct Arrow {
    Handle<CanvasGroup> group;
    Tween fade;
  };

  void OnDragBegin();
  void Jump(Arrow& arrow, float end);
  void Show(Arrow& arrow);
  void Close(Arrow& arrow, float delay);
  void CloseBothLater();

  Handle<ScrollView> _view;
  JumpButtonsProperties _properties;
  Arrow _top;
  Arrow _bottom;
};

}  // namespace loramel

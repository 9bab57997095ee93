#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/text/text.h"

namespace loramel {

// Fades its node in while `LevelEndTapToSkipService` invites a tap. The main scene has one, above every screen.
class LevelEndTapToSkipText final : public Component {
 public:
  explicit LevelEndTapToSkipText(Node& node);

 private:
  void OnTextVisibleChanged(bool visible);
  void TakePlace();

  Handle<CanvasGroup> _canvasGroup;
  Handle<Text> _text;
  // Where and how large the main scene puts it.
  Vec2 _restPosition;
  Vec2 _restSize;
  float _restFontSize;
};

}  // namespace loramel

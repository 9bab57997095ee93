#pragma once

#include "engine/scene/canvas_group.h"

namespace loramel {

// Fades its node in while `LevelEndTapToSkipService` invites a tap. The main scene has one, above every screen.
class LevelEndTapToSkipText final : public Component {
 public:
  explicit LevelEndTapToSkipText(Node& node);

 private:
  void OnTextVisibleChanged(bool visible);
  void TakePlace();

  Handle<CanvasGroup> _canvasGroup;
  // Where the main scene puts it.
  float _restY;
};

}  // namespace loramel

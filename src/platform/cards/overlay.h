#pragma once

#include <optional>

#include "core/popups/popup_manager.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"

namespace loramel {

// A card of the outside world over the whole game, popups included. The game stands still beneath it, as it would
// behind another app, so whatever moves on a card runs on unscaled time. It survives a change of scene.
class Overlay : public Component {
 public:
  // `onDismissed` is the answer of its close button, until `SetDismissal` gives another.
  Overlay(Node& node, Action onDismissed);

 protected:
  void SetDismissal(Action onDismissed) { _onDismissed = std::move(onDismissed); }
  // Fades out, lets the game go on, and then answers. Only the first call counts.
  void Close(Action answer);

 private:
  struct OverlayView : View {
    using View::View;
    Handle<CanvasGroup> group = Bind("");
    Handle<Node> dialog = Bind("dialog");
    Handle<Image> dimming = Bind("dimming");
  };

  void CoverTheGame();
  void OnDestroy() override;

  OverlayView _frame;
  Action _onDismissed;
  bool _isClosing = false;
  std::optional<DialogCover> _cover;
};

}  // namespace loramel

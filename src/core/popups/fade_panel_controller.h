#pragma once

#include "engine/input/button.h"
#include "engine/scene/graphic.h"

namespace loramel {

// The one dimming layer behind all dialogs. It ignores taps just after it appears, so that a double tap does not
// dismiss a dialog unread.
class FadePanelController : public Owner {
 public:
  FadePanelController(Graphic& fadePanel, Button& fadePanelButton, Action onFadePanelClick);

  void OnPopupOpened();
  void OnPopupClosed();

 private:
  Handle<Graphic> _fadePanel;
  Handle<Button> _fadePanelButton;
  Color _defaultFadeColor;
};

}  // namespace loramel

#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "events/shared/menu_event_button.h"

namespace loramel {

// The duel's button on the menu. It is there while a match is stored: it counts down while the match runs, says that
// it is finished once the time is over, and wears a no-internet mark while the device is offline, since the scores
// and the result wait for a connection. Pressing it opens the standings, and so does the end of a main level.
class VersusEventButtonScript final : public MenuEventButton {
 public:
  static constexpr float HIDE_FADE_DURATION = 0.3f;

  explicit VersusEventButtonScript(Node& node);

  void Initialize() override;
  void OnLevelEnd() override { UpdateButtonState(); }
  void OnClicked(const MenuEventButtonHost& host) override;
  // A running match is news after every level: the menu plays its gains, and the standings come up by themselves.
  bool HasGain() const override;
  void OnLevelEndGainsShown() override;

  // After the result has cleared the match, and whenever the menu refreshes its buttons.
  void UpdateButtonState();

 private:
  struct Parts : View {
    using View::View;
    Handle<Text> timerText = Bind("plate/label");
    Handle<Node> noInternetIcon = Bind("noInternetIcon");
    Handle<CanvasGroup> canvasGroup = Bind("");
  };

  void Show();
  void Hide();

  Parts _view;
  bool _isSubscribedToEventBus = false;
  bool _wasShown = false;
};

}  // namespace loramel

#pragma once

#include "core/modules/submodule.h"
#include "engine/templates/view.h"
#include "widgets/effects/button_shine_animation_controller.h"
#include "widgets/effects/glow_animation_controller.h"

namespace loramel {

struct HintReminderSubmoduleProperties {
  // Made from the template "Level/Buttons/HintButton".
  Handle<Node> hintButton;
  std::function<bool()> GetDiscountActive;
};

// Draws the eye to the hint button whenever the player has been stuck for a while. It keeps quiet before the level
// that teaches hints, and until a level's popups and tutorials are over.
class HintReminderSubmodule final : public Submodule {
 public:
  explicit HintReminderSubmodule(HintReminderSubmoduleProperties properties);

  void OnLevelCreated(int levelNumber);
  void OnLevelEntryComplete();
  void OnWordFound() { RestartTimer(); }
  void OnExtraWordFound() { RestartTimer(); }
  void OnHintUsed() { RestartTimer(); }
  void OnLevelEnd() { _timer.Kill(); }

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> icon = Bind("icon");
    Handle<Node> discountTag = Bind("discountIcon");
    Handle<ButtonShineAnimationController> shine = Attach<ButtonShineAnimationController>("icon");
    Handle<GlowAnimationController> glow = Attach<GlowAnimationController>("glow", 1.0f);
  };

  void OnReset() override;

  void RestartTimer();
  Tween HintReminderAnimation();

  Nodes _view;
  std::function<bool()> _getDiscountActive;
  bool _isTutorialsDone = false;
  Tween _timer;
};

}  // namespace loramel

#pragma once

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "events/shared/menu_event_button.h"
#include "widgets/effects/button_shine_animation_controller.h"

namespace loramel {

// The spin wheel's button on the menu: a little wheel that turns now and then, with the number of spins left and a
// plate that offers the next one. Once all are used it wears a tick and counts down to tomorrow.
class SpinWheelButtonScript final : public MenuEventButton {
 public:
  explicit SpinWheelButtonScript(Node& node);

  // Also whenever the spins have changed.
  void Initialize() override;
  void OnLevelEnd() override { Initialize(); }
  void OnClicked(const MenuEventButtonHost& host) override;
  void SetParticleAllowed(bool allowed) override;

  void OpenSpinWheelPopup(Action onClose);

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> sliceHolder = Bind("icon");
    Handle<Node> spinCounterHolder = Bind("counter");
    Handle<Text> spinCounterText = Bind("counter/label");
    Handle<Node> tickObject = Bind("tick");
    Handle<Image> bottomButtonBGImage = Bind("plate");
    Handle<Text> bottomButtonText = Bind("plate/label");
    Handle<Text> bottomButtonTimerText = Bind("plate/timerText");
    Handle<Node> sparkParticle = Bind("sparkParticle");
    Handle<ButtonShineAnimationController> shine = Attach<ButtonShineControllerWithoutMaterial>("plate");
  };

  void OnEnable() override;
  void OnDisable() override { _idleAnimation.Kill(); }
  void OnSpinWheelTimeChange();
  void RefreshSpark();

  Parts _view;
  Tween _idleAnimation;
  bool _isParticleAllowed = true;
};

}  // namespace loramel

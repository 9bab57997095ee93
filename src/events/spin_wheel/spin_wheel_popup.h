#pragma once

#include "core/popups/popup.h"
#include "events/spin_wheel/spin_wheel.h"
#include "events/spin_wheel/spin_wheel_lights.h"
#include "events/spin_wheel/spin_wheel_spin_button.h"

namespace loramel {

struct SpinWheelRotateFinishedEvent;

struct SpinWheelPopupProperties : PopupProperties {
  // Each time the wheel has stopped.
  Action buttonAction;
  // After `OnClose`.
  Action closeAction;
};

struct SpinWheelPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> fadePanelImage = Bind("dimming");
  Handle<Node> flower = Bind("flower");
  Handle<Node> ribbon = Bind("ribbon");
  Handle<ParticleSystem> flowerParticle = Bind("flowerParticle");
  Handle<Node> fireflies = Bind("fireflies");
  Handle<SpinWheel> spinWheel = Attach<SpinWheel>("wheel");
  Handle<Image> sliceShadow = Bind("sliceShadow");
  Handle<SpinWheelLights> lights = Attach<SpinWheelLights>("lights");
  Handle<DevadButton> spinButton = Bind("spinButton");
  Handle<SpinWheelSpinButton> spinButtonFace = Attach<SpinWheelSpinButton>("spinButton");
};

// The spin wheel's screen. A spin is spent and paid as the wheel starts, and its prize shown when it stops. A new day
// closes the popup, but lets a spin or its video finish first. Open it only while the wheel is available.
class SpinWheelPopup final : public Popup<SpinWheelPopupView, SpinWheelPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "SpinWheelPopup", .popupType = PopupType::PANEL};
  using Popup::Popup;

 private:
  // SPINNING lasts until the prize has been presented.
  enum class Activity { IDLE, WATCHING_VIDEO, SPINNING };

  void Initialize() override;
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override { _view.lights->PlayIdleAnimation(); }
  void OnClosingAnimationComplete() override;

  void SpinButtonClicked();
  void OnVideoRewarded();
  void OnRewardedVideoFailed();
  void OnRewardedVideoClosed();
  void BeginSpin(bool isFreeSpin);
  void RotateAction(bool isFreeSpin);
  void OnRotateFinished(const SpinWheelRotateFinishedEvent& event);
  void BecomeIdle();
  void OnSpinWheelTimeChange();
  void OnSpinWheelReset();

  Activity _activity = Activity::IDLE;
  bool _pendingReset = false;
  // The slice of the spin under way, drawn before the wheel moves.
  int _winner = 0;
  Tween _rewardGrace;
};

}  // namespace loramel

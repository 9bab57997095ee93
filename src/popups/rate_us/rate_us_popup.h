#pragma once

#include "core/popups/popup.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"

namespace loramel {

struct RateUsPopupView : IPopupView {
  using IPopupView::IPopupView;
  // Each one's icon is its filled star.
  std::vector<Handle<DevadButton>> starButtons = BindChildren<DevadButton>("stars");
  Handle<ParticleSystem> starParticleSystems = Bind("starParticles");
  Handle<DevadButton> confirmButton = Bind("confirmButton");
};

// Asks for up to five stars, after showing how. Only all five lead on to the store's review.
class RateUsPopup final : public Popup<RateUsPopupView> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "RateUsPopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void AnimateOpening(Action onComplete) override;

  void KillOpeningAnimation();
  void ShowStars();
  void OnStarClicked(int starCount);
  void OnConfirmButtonClicked();

  int _currentClickedStar = 0;
  Tween _demonstration;
};

}  // namespace loramel

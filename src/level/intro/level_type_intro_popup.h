#pragma once

#include "core/popups/popup.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "level/header/game_level_info_header_shine_animation_controller.h"
#include "payloads/level_types.h"
#include "popups/tutorial/raised_nodes.h"

namespace loramel {

struct LevelTypeIntroPopupProperties : PopupProperties {
  LevelType levelType = LevelType::NORMAL;
  Handle<Node> headerIconTargetRectTransform;
  Handle<GameLevelInfoHeaderShineAnimationController> headerShineAnimationController;
  Handle<Node> objectToHighlight;
  Handle<ParticleSystem> headerIconImpactParticles;
  Action OnBeforeImpact;
};

struct LevelTypeIntroPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> iconRectTransform = Bind("icon");
  Handle<Image> iconImage = Bind("iconImage");
  Handle<ParticleSystem> iconGlimmerParticles = Bind("iconGlimmer");
  Handle<Text> levelTypeText = Bind("levelTypeText");
};

// Announces a special level: its icon and name pop up, and the icon flies into the header. It takes no taps and closes
// by itself. `OnClose` runs a frame after it has gone.
class LevelTypeIntroPopup final : public Popup<LevelTypeIntroPopupView, LevelTypeIntroPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "LevelTypeIntroPopup"};
  using Popup::Popup;

 private:
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void AnimateClosing(Action onComplete) override;
  void OnClosingAnimationComplete() override;

  void ResetVisualState();
  void Impact();

  RaisedNodes _raised;
};

}  // namespace loramel

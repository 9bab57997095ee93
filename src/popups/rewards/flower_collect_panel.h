#pragma once

#include "core/popups/popup.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace loramel {

struct FlowerCollectPanelProperties : PopupProperties {
  // Already translated.
  std::string flowerName;
  std::string flowerDescription;
  Action OnCloseAction;
  // Of the screen's safe area. The texts are moved back to the middle of the whole screen, where the flower stands.
  float bottomInset = 0;
  float topInset = 0;
};

struct FlowerCollectPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> fadePanelImage = Bind("dimming");
  Handle<CanvasGroup> infoHolder = Bind("infoHolder");
  Handle<Text> flowerHeaderText = Bind("title");
  Handle<Text> flowerDescriptionText = Bind("description");
  Handle<DevadButton> collectButton = Bind("collectButton");
  Handle<ParticleSystem> confettiLeft = Bind("confettiLeft");
  Handle<ParticleSystem> confettiRight = Bind("confettiRight");
};

// Celebrates a finished flower with its name, its story and confetti. The flower itself is the menu's, which lifts it
// over the dimming.
class FlowerCollectPanel final : public Popup<FlowerCollectPanelView, FlowerCollectPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "FlowerCollectPanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void OnClosingAnimationComplete() override;
};

}  // namespace loramel

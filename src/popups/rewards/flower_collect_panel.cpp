/*
 * Fades the dimming and the texts in together and starts the confetti once both are in.
 */
#include "popups/rewards/flower_collect_panel.h"

namespace loramel {
namespace {

constexpr float DIM_ALPHA = 0.96f;
constexpr float FADE_SECONDS = 0.4f;

}  // namespace

void FlowerCollectPanel::Initialize() {
  _view.collectButton->AddListener(*this, [this] { ClosePopup(); });
}

void FlowerCollectPanel::Open() {
  // With insets of 100 at the top and 40 at the bottom, the middle of the safe area lies 30 below
  // that of the screen, so the texts move up by (100 - 40) / 2 = 30.
  _view.infoHolder->GetNode().SetY((_properties.topInset - _properties.bottomInset) / 2);
  _view.flowerHeaderText->SetText(_properties.flowerName);
  _view.flowerDescriptionText->SetText(_properties.flowerDescription);
}

void FlowerCollectPanel::AnimateOpening(Action onComplete) {
  _view.fadePanelImage->SetAlpha(0);
  _view.infoHolder->SetAlpha(0);
  Sequence(Phase())
      .Append(_view.fadePanelImage->Fade(DIM_ALPHA, FADE_SECONDS))
      .Join(_view.infoHolder->Fade(1, FADE_SECONDS))
      .OnComplete(std::move(onComplete));
}

void FlowerCollectPanel::OnOpeningAnimationComplete() {
  _view.confettiLeft->Play();
  _view.confettiRight->Play();
}

void FlowerCollectPanel::OnClosingAnimationComplete() {
  Invoke(_properties.OnCloseAction);
  Popup::OnClosingAnimationComplete();
}

}  // namespace loramel

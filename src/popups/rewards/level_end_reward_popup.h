#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"

namespace loramel {

struct LevelEndRewardPopupProperties : PopupProperties {
  int coinAmount = 0;
  Handle<Node> shopButtonRectTransform;
  Handle<Node> shopButtonCoinIconRectTransform;
  Handle<Text> animatedCoinText;
  Handle<Node> claimCanvasTransform;
};

struct LevelEndRewardPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> rewardHolder = Bind("rewardHolder");
  Handle<Text> amountText = Bind("amountText");
};

// The coins of a finished level: a "+N" pops up while they fly to the shop button, and it closes when the last has
// landed. It grants nothing.
class LevelEndRewardPopup final : public Popup<LevelEndRewardPopupView, LevelEndRewardPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "LevelEndRewardPopup", .popupType = PopupType::CLAIM};
  using Popup::Popup;

 private:
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void AnimateClosing(Action onComplete) override;

  void ShowAmount();
  void FlyCoins();
};

}  // namespace loramel

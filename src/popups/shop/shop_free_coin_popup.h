#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "widgets/coins/raised_shop_button.h"

namespace loramel {

struct ShopFreeCoinPopupProperties : PopupProperties {
  // The opener's coin counter, and its coin icon.
  Handle<DevadButton> shopButton;
  Handle<Node> shopButtonCoinTarget;
  Handle<Node> claimCanvasRectTransform;
};

struct ShopFreeCoinPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> giftIcon = Bind("gift/icon");
  Handle<Text> rewardAmountText = Bind("gift/amount");
  Handle<DevadButton> confirmButton = Bind("confirmButton");
};

// Offers coins for a video, and closes once they have flown in. Ask `IsShopFreeCoinPopupAvailable` before opening it.
class ShopFreeCoinPopup final : public Popup<ShopFreeCoinPopupView, ShopFreeCoinPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ShopFreeCoinPopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void OnClosingAnimationComplete() override;

  void OnRewardedVideoButtonClicked();
  void PlayClaimAnimation(int coins);

  int _rewardAmount = 0;
  RaisedShopButton _raisedShopButton;
};

}  // namespace loramel

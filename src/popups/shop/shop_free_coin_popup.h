#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "widgets/coins/coin_paying_popup.h"

namespace loramel {

using ShopFreeCoinPopupProperties = CoinPayingPopupProperties;

struct ShopFreeCoinPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> giftIcon = Bind("gift/icon");
  Handle<Text> rewardAmountText = Bind("gift/amount");
  Handle<DevadButton> confirmButton = Bind("confirmButton");
};

// Offers coins for a video, and closes once they have flown in. Ask `IsShopFreeCoinPopupAvailable` before opening it.
class ShopFreeCoinPopup final : public CoinPayingPopup<ShopFreeCoinPopupView, ShopFreeCoinPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ShopFreeCoinPopup"};
  using CoinPayingPopup::CoinPayingPopup;

 private:
  void Initialize() override;
  void Open() override;

  void OnRewardedVideoButtonClicked();
  void PlayClaimAnimation(int coins);

  int _rewardAmount = 0;
};

}  // namespace loramel

#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "widgets/coins/coin_paying_popup_properties.h"
#include "widgets/coins/raised_shop_button.h"

namespace loramel {

using WelcomeGiftPopupProperties = CoinPayingPopupProperties;

struct WelcomeGiftPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> claimButton = Bind("claimButton");
  Handle<Node> coinRectTransform = Bind("gift/icon");
  Handle<Text> rewardAmountText = Bind("gift/amount");
};

// Hands over the welcome gift. Claiming it is the only way out.
class WelcomeGiftPopup final : public Popup<WelcomeGiftPopupView, WelcomeGiftPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "WelcomeGiftPopup"};
  using Popup::Popup;

 private:
  void Initialize() override { _view.claimButton->AddListener(*this, &WelcomeGiftPopup::OnClaimButtonClicked); }
  void Open() override;
  void OnClosingAnimationComplete() override;

  void OnClaimButtonClicked();

  int _rewardAmount = 0;
  RaisedShopButton _raisedShopButton;
};

}  // namespace loramel

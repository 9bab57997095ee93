/*
 * Declares the popup that shows the gift's amount and pays it when the claim button is tapped.
 * Initialize connects the button to the handler, and Open must run before a claim, because it sets
 * the amount that the handler pays out.
 */
#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "widgets/coins/coin_paying_popup.h"

namespace loramel {

using WelcomeGiftPopupProperties = CoinPayingPopupProperties;

struct WelcomeGiftPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> claimButton = Bind("claimButton");
  Handle<Node> coinRectTransform = Bind("gift/icon");
  Handle<Text> rewardAmountText = Bind("gift/amount");
};

// Hands over the welcome gift. Claiming it is the only way out.
class WelcomeGiftPopup final : public CoinPayingPopup<WelcomeGiftPopupView, WelcomeGiftPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "WelcomeGiftPopup"};
  using CoinPayingPopup::CoinPayingPopup;

 private:
  void Initialize() override { _view.claimButton->AddListener(*this, &WelcomeGiftPopup::OnClaimButtonClicked); }
  void Open() override;

  void OnClaimButtonClicked();

  // Zero until Open reads it.
  int _rewardAmount = 0;
};

}  // namespace loramel

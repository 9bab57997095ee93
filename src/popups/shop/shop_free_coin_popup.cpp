/*
 * Shows the reward, plays a video for it on a click, then pays the coins and closes after their
 * flight. The payment does not depend on the popup still being open; only the animation does.
 */
#include "popups/shop/shop_free_coin_popup.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "payloads/economy.h"
#include "payloads/feedback.h"
#include "platform/ads/mediation_manager.h"
#include "popups/shop/shop_free_coin_popup_remote_config_parameters.h"
#include "widgets/coins/coin_claim_animation_service.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {

void ShopFreeCoinPopup::Initialize() {
  _view.confirmButton->AddListener(*this, &ShopFreeCoinPopup::OnRewardedVideoButtonClicked);
}

void ShopFreeCoinPopup::Open() {
  Fire<RewardBoxEarnedEvent>();
  _rewardAmount = ShopFreeCoinPopupRemoteConfigParameters::GetShopFreeCoinPopupRewardAmount();
  _view.rewardAmountText->SetText(GetRewardAmountString({ItemType::COIN, _rewardAmount}));
  RaiseShopButton();
}

void ShopFreeCoinPopup::OnRewardedVideoButtonClicked() {
  // The amount is copied, so the player gets what this opening showed. `this` is captured too, but
  // may be used only after the lifetime check below.
  const auto claim = [this, coins = _rewardAmount, opening = Phase().GetLifetime()] {
    Fire(CurrencyIncreaseEvent{{{{ItemType::COIN, coins}}, CurrencyIncreaseReason::SHOP_REWARDED_POPUP}});
    // Counts claims, not showings: closing the popup without a video uses up nothing of the daily
    // limit.
    PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::FREE_COIN_POPUP_CLAIM_COUNT);
    if (opening.IsAlive()) return PlayClaimAnimation(coins);
    // With no popup to fly the coins from, the counter is told to update at once.
    Fire<UpdateCoinUIInstantEvent>();
  };
  Service<MediationManager>().ShowRewardedVideo(claim, RewardVideoSourceType::SHOP_POPUP_COIN);
}

void ShopFreeCoinPopup::PlayClaimAnimation(int coins) {
  // Keeps a further click from starting another video while the coins fly.
  SetInteractable(false);
  CoinClaimProperties flyIn =
      CoinsToShopButton(coins, *_view.giftIcon, *_properties.shopButton, *_properties.shopButtonCoinTarget,
                        _properties.claimCanvasRectTransform);
  flyIn.OnCompleteCallback = Phase().WhileAlive([this] { ClosePopup(); });
  Service<CoinClaimAnimationService>().PlayClaimAnimation(flyIn);
}

}  // namespace loramel

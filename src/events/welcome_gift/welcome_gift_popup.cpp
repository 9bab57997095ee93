/*
 * Shows the gift's amount on opening and, once it is claimed, announces the payment, schedules the
 * closing and sends coins flying to the shop button.
 */
#include "events/welcome_gift/welcome_gift_popup.h"

#include "core/services/event_bus.h"
#include "events/welcome_gift/welcome_gift_manager.h"
#include "payloads/economy.h"
#include "widgets/coins/coin_claim_animation_service.h"

namespace loramel {
namespace {

constexpr float FLIGHT_SECONDS = 1;
constexpr float CLOSE_DELAY = 0.3f;

}  // namespace

void WelcomeGiftPopup::Open() {
  // Kept until the claim, so that the sum paid is the sum shown even if the remote value changes
  // in between.
  _rewardAmount = WelcomeGiftManager::GetWelcomeGiftCoinRewardAmount();
  _view.rewardAmountText->SetText(fmt::format("+{}", _rewardAmount));
  RaiseShopButton();
}

void WelcomeGiftPopup::OnClaimButtonClicked() {
  // Comes first, since a second tap would fire the payment again.
  SetInteractable(false);
  Fire(CurrencyIncreaseEvent{{{{ItemType::COIN, _rewardAmount}}, CurrencyIncreaseReason::WELCOME_GIFT_POPUP}});
  Delay(Phase(), CLOSE_DELAY, [this] { ClosePopup(); });

  CoinClaimProperties flyIn =
      CoinsToShopButton(_rewardAmount, *_view.coinRectTransform, *_properties.shopButton,
                        *_properties.shopButtonCoinTarget, _properties.claimCanvasRectTransform);
  flyIn.movementDuration = FLIGHT_SECONDS;
  Service<CoinClaimAnimationService>().PlayClaimAnimation(flyIn);
}

}  // namespace loramel

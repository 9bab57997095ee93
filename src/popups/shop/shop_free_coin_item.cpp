/*
 * Pays the free coins of a day after a rewarded video. The day of the last claim is the only
 * state: it decides whether the row is offered, whether a click starts a video and whether the
 * finished video still pays.
 */
#include "popups/shop/shop_free_coin_item.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "core/utils/text_formatting.h"
#include "economy/schedule/level_event_service.h"
#include "platform/ads/mediation_manager.h"
#include "widgets/buttons/video_button_look.h"

namespace loramel {

ShopFreeCoinItem::ShopFreeCoinItem(Node& node, const ShopEntry& entry) : ShopItem(node, entry) {
  _view.title->SetText(FormatWithCommas(entry.currencyAmount));
}

void ShopFreeCoinItem::Initialize(const ShopItemProperties& properties) {
  // The base keeps the properties that the coin animation needs later, and shows or hides the row.
  ShopItem::Initialize(properties);
  _view.Attach<VideoButtonLook>("buyButton")->Refresh();
}

bool ShopFreeCoinItem::IsFreeCoinAvailable() {
  return !IsFreeCoinClaimedToday() && Service<LevelEventService>().HasPlayerReached(LevelEvent::REWARDED_VIDEO);
}

bool ShopFreeCoinItem::IsFreeCoinClaimedToday() {
  return PlayerPrefsManager::GetString(PlayerPrefKeys::FREE_COIN_LAST_CLAIM_DAY) == DateTimeExtensions::GetDayString();
}

void ShopFreeCoinItem::BuyProduct() {
  // The row stays in the list while its coins fly.
  if (IsFreeCoinClaimedToday()) return;
  const auto claim = [grant = CoinGrant(CurrencyIncreaseReason::SHOP_FREE_ITEM)] {
    // Asked again, since a claim may have been stored between the click and the end of the video.
    if (IsFreeCoinClaimedToday()) return;
    // Stored ahead of the grant, so that the row finds itself claimed and leaves the list when its
    // coins have landed.
    PlayerPrefsManager::SetString(PlayerPrefKeys::FREE_COIN_LAST_CLAIM_DAY, DateTimeExtensions::GetDayString());
    grant();
  };
  Service<MediationManager>().ShowRewardedVideo(claim, RewardVideoSourceType::SHOP_COIN);
}

}  // namespace loramel

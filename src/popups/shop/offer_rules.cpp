/*
 * Answers which advertising offers the player may see now, and grants the removal of ads. The
 * answers combine the player's level, stored flags and counts, the remote offer and, for the coin
 * popup, the inventory and a ready video. The count of claims belongs to one day, and is reset on
 * the way to an answer, not by a timer.
 */
#include "popups/shop/offer_rules.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/inventory/inventory_service.h"
#include "economy/schedule/level_event_service.h"
#include "host/host.h"
#include "host/storefront.h"
#include "platform/ads/mediation_manager.h"
#include "popups/shop/shop_items_remote_config_parameters.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

bool HasReached(LevelEvent levelEvent) {
  // The first level itself counts: if an event first appears at level 8, a player at 8 has reached
  // it and one at 7 has not.
  return PlayerPrefsManager::GetInt(PLAYER_LEVEL) >= Service<LevelEventService>().GetEventsFirstAppearLevel(levelEvent);
}

void GrantNoAds() {
  if (PlayerPrefsManager::GetBool(NO_AD)) return;
  // The flag comes first, so that whoever hears the events below already reads the new state.
  PlayerPrefsManager::SetBool(NO_AD, true);
  Service<MediationManager>().HideBanner(true);
  Service<MediationManager>().DestroyBanner();
  Fire(CurrencyIncreaseEvent{{{{ItemType::NO_AD, 1}}, CurrencyIncreaseReason::SHOP_PURCHASE}});
  Fire<NoAdsGrantedEvent>();
}

}  // namespace

bool AreRewardedVideosOffered() { return HasReached(LevelEvent::REWARDED_VIDEO); }

bool NoAdUIManager::IsNoAdButtonAvailable() {
  return !PlayerPrefsManager::GetBool(NO_AD) && HasReached(LevelEvent::INTERSTITIAL);
}

bool NoAdUIManager::IsNoAdPushPopupAvailable() {
  return !PlayerPrefsManager::GetBool(NO_AD) && !PlayerPrefsManager::GetBool(NO_AD_PUSH_POPUP) &&
         PlayerPrefsManager::GetInt(INTERSTITIAL_COUNT_KEY) > 1;
}

void NoAdUIManager::PurchaseNoAds() {
  Host::Get().store->Purchase(Service<InventoryService>(), {}, [](bool succeeded) {
    if (succeeded) GrantNoAds();
  });
}

bool ShopFreeCoinPopupRemoteConfigParameters::IsShopFreeCoinPopupAvailable() {
  // Must come before the count is read below, or the claims of an earlier day would use up today's
  // offers.
  ResetShopFreePopupShownCount();
  const JsonObjectPtr offer = Remote(RC::shop_free_popup_parameters);
  // Both limits are strict: with a coin_threshold of 100, 99 coins qualify and 100 do not; with a
  // daily_show_count of 3, a count of 2 passes and 3 does not.
  return AreRewardedVideosOffered() && offer->Flag("isActive") &&
         Service<InventoryService>().GetCurrencyCount(ItemType::COIN) < offer->Int("coin_threshold") &&
         PlayerPrefsManager::GetInt(FREE_COIN_POPUP_CLAIM_COUNT) < offer->Int("daily_show_count") &&
         Service<MediationManager>().IsRewardedVideoReady();
}

int ShopFreeCoinPopupRemoteConfigParameters::GetShopFreeCoinPopupRewardAmount() {
  return Remote(RC::shop_free_popup_parameters)->Int("reward_amount", 0, MAX_SHOP_COINS);
}

bool ShopFreeCoinPopupRemoteConfigParameters::IsDayResetForShopFreePopup() {
  // Tests for a different day, not a later one, so any change of the day string counts as a reset.
  return PlayerPrefsManager::GetString(FREE_COIN_POPUP_LAST_DAY) != DateTimeExtensions::GetDayString();
}

void ShopFreeCoinPopupRemoteConfigParameters::ResetShopFreePopupShownCount() {
  if (!IsDayResetForShopFreePopup()) return;
  PlayerPrefsManager::SetInt(FREE_COIN_POPUP_CLAIM_COUNT, 0);
  PlayerPrefsManager::SetString(FREE_COIN_POPUP_LAST_DAY, DateTimeExtensions::GetDayString());
}

}  // namespace loramel

/*
 * Decides whether the coin popup may be offered, and how much it pays. The remote offer sets the
 * limits, while the player prefs hold the count of claims and the day it belongs to. The popup
 * raises that count itself; here it is only read and reset.
 */
#include "popups/shop/shop_free_coin_popup_remote_config_parameters.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/inventory/inventory_service.h"
#include "economy/schedule/level_event_service.h"
#include "platform/ads/mediation_manager.h"
#include "popups/shop/shop_items_remote_config_parameters.h"

namespace loramel {

using enum PlayerPrefKeys;

bool ShopFreeCoinPopupRemoteConfigParameters::IsShopFreeCoinPopupAvailable() {
  // Comes first because the count compared below may still be that of an earlier day.
  ResetShopFreePopupShownCount();
  // The last two comparisons are strict: with a daily_show_count of 2, the offer stands at 0 and 1
  // claims and ends at 2.
  const JsonObjectPtr offer = Remote(RC::shop_free_popup_parameters);
  // A video for no coins is no offer.
  return Service<LevelEventService>().HasPlayerReached(LevelEvent::REWARDED_VIDEO) && offer->Flag("isActive") &&
         GetShopFreeCoinPopupRewardAmount() > 0 &&
         Service<InventoryService>().GetCurrencyCount(ItemType::COIN) < offer->Int("coin_threshold") &&
         PlayerPrefsManager::GetInt(FREE_COIN_POPUP_CLAIM_COUNT) < offer->Int("daily_show_count") &&
         Service<MediationManager>().IsRewardedVideoReady();
}

int ShopFreeCoinPopupRemoteConfigParameters::GetShopFreeCoinPopupRewardAmount() {
  return Remote(RC::shop_free_popup_parameters)->Int("reward_amount", 0, MAX_SHOP_COINS);
}

bool ShopFreeCoinPopupRemoteConfigParameters::IsDayResetForShopFreePopup() {
  return PlayerPrefsManager::GetString(FREE_COIN_POPUP_LAST_DAY) != DateTimeExtensions::GetDayString();
}

void ShopFreeCoinPopupRemoteConfigParameters::ResetShopFreePopupShownCount() {
  // On the same day the count must survive, or each question would wipe out the claims made so
  // far.
  if (!IsDayResetForShopFreePopup()) return;
  PlayerPrefsManager::SetInt(FREE_COIN_POPUP_CLAIM_COUNT, 0);
  // Marks the count as today's, so that later calls on this day return early.
  PlayerPrefsManager::SetString(FREE_COIN_POPUP_LAST_DAY, DateTimeExtensions::GetDayString());
}

}  // namespace loramel

/*
 * Extends a hint discount by granted minutes, writing both its end time and its tracker to the
 * stored settings.
 */
#include "economy/inventory/consumable_discount_service.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "engine/base/error.h"

namespace loramel {

bool ConsumableDiscountService::HandleDiscountIncrease(ItemType itemType, int minutes) {
  if (itemType != ItemType::HINT_DISCOUNT && itemType != ItemType::SECOND_HINT_DISCOUNT) return false;
  const PlayerPrefKeys endKey = MatchItemTypeWithPrefKey(itemType);
  const PlayerPrefKeys trackerKey = GetDiscountTrackerPref(itemType);

  const DateTime now = DateTimeExtensions::Now();
  const DateTime storedEnd = DateTimeExtensions::GetStored(endKey, DateTimeSaveFormat::ISO);
  const bool isRunning = now <= storedEnd;
  // A new window starts the tracker afresh, dropping what an expired one left. In a running
  // window, a tracker of 0 stays 0, because a level is already counting that window down; one of
  // 20 grows to 50 with 30 more minutes.
  if (!isRunning) {
    PlayerPrefsManager::SetInt(trackerKey, minutes);
  } else if (PlayerPrefsManager::GetInt(trackerKey) != 0) {
    PlayerPrefsManager::IncreaseInt(trackerKey, minutes);
  }
  // New minutes join the time that is left: 30 minutes granted with 10 remaining end the window 40
  // minutes from now.
  const DateTime end = (isRunning ? storedEnd : now).AddMinutes(minutes);
  PlayerPrefsManager::SetString(endKey, DateTimeExtensions::DateTimeToString(end, DateTimeSaveFormat::ISO));
  return true;
}

PlayerPrefKeys ConsumableDiscountService::MatchItemTypeWithPrefKey(ItemType itemType) {
  if (itemType == ItemType::HINT_DISCOUNT) return PlayerPrefKeys::HINT_DISCOUNT;
  if (itemType == ItemType::SECOND_HINT_DISCOUNT) return PlayerPrefKeys::SECOND_HINT_DISCOUNT;
  Fail("InventoryService: Unhandled currency increase type.");
}

PlayerPrefKeys ConsumableDiscountService::GetDiscountTrackerPref(ItemType itemType) {
  if (itemType == ItemType::HINT_DISCOUNT) return PlayerPrefKeys::HINT_DISCOUNT_GIFT_TRACKER;
  if (itemType == ItemType::SECOND_HINT_DISCOUNT) return PlayerPrefKeys::SECOND_HINT_DISCOUNT_GIFT_TRACKER;
  Fail("InventoryService: Unhandled discount tracker type.");
}

}  // namespace loramel

/*
 * Keeps the end of a hint's half-price window as ISO text in the player prefs, and a copy of it in
 * memory from which the price and the countdown are worked out. The copy changes only in
 * Initialize and StartWaitingWindow, so one of these has to run before the queries mean anything.
 */
#include "level/hints/currency_cooldown_helper.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "economy/inventory/consumable_discount_service.h"

namespace loramel {
namespace {

ItemType DiscountOf(ItemType itemType) {
  if (itemType == ItemType::HINT) return ItemType::HINT_DISCOUNT;
  if (itemType == ItemType::SECOND_HINT) return ItemType::SECOND_HINT_DISCOUNT;
  Fail("CurrencyCooldownUIHelper: Unhandled discount type.");
}

DateTime StoredEnd(ItemType discountType) {
  return DateTimeExtensions::GetStored(ConsumableDiscountService::MatchItemTypeWithPrefKey(discountType),
                                       DateTimeSaveFormat::ISO);
}

void StoreEnd(ItemType discountType, std::string_view text) {
  PlayerPrefsManager::SetString(ConsumableDiscountService::MatchItemTypeWithPrefKey(discountType), text);
}

}  // namespace

CurrencyCooldownHelper::CurrencyCooldownHelper(ItemType itemType) : _discountType(DiscountOf(itemType)) {}

void CurrencyCooldownHelper::Initialize() { _cooldownEndTime = StoredEnd(_discountType); }

void CurrencyCooldownHelper::StartWaitingWindow() {
  Initialize();
  const PlayerPrefKeys trackerKey = ConsumableDiscountService::GetDiscountTrackerPref(_discountType);
  const int waitingMinutes = PlayerPrefsManager::GetInt(trackerKey);
  // Emptied whichever branch follows, so waiting minutes are used at most once.
  PlayerPrefsManager::SetInt(trackerKey, 0);
  if (!IsCooldownActive()) {
    ForgetEndedWindow();
  } else if (waitingMinutes > 0) {
    // The new end replaces the old one and is not added to it: with 40 minutes left and 30
    // waiting, the window ends 30 minutes from now.
    _cooldownEndTime = DateTimeExtensions::Now().AddMinutes(waitingMinutes);
    StoreEnd(_discountType, DateTimeExtensions::DateTimeToString(_cooldownEndTime, DateTimeSaveFormat::ISO));
  }
}

void CurrencyCooldownHelper::ForgetEndedWindow() const {
  // Reads the stored end again and not the copy, because a later end may have been stored since
  // the last reading.
  if (StoredEnd(_discountType) < DateTimeExtensions::Now()) StoreEnd(_discountType, "");
}

bool CurrencyCooldownHelper::IsCooldownActive() const { return DateTimeExtensions::Now() <= _cooldownEndTime; }

TimeSpan CurrencyCooldownHelper::GetRemaining() const {
  return std::max(_cooldownEndTime - DateTimeExtensions::Now(), TimeSpan());
}

}  // namespace loramel

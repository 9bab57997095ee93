/*
 * Applies currency events to the stored balances and announces the result. An increase goes
 * through its rewards one by one: discounts are handed to the discount service, items recorded
 * elsewhere are skipped, and the rest reach ChangeBalance. A decrease goes there directly with its
 * count negated. The balances have no copy in memory, so each read comes from the stored settings.
 */
#include "economy/inventory/inventory_service.h"

#include <array>

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/service_locator.h"
#include "economy/inventory/consumable_discount_service.h"

namespace loramel {
namespace {

std::string_view NameOf(CurrencyIncreaseReason reason) {
  // Indexed by the enum's numeric value, so the names must stand in the order of
  // CurrencyIncreaseReason.
  static constexpr std::array NAMES = {"NONE",
                                       "LEVEL_PROGRESS",
                                       "COLLECTION",
                                       "DAILY",
                                       "EXTRA_WORDS",
                                       "SHOP_PURCHASE",
                                       "SHOP_FREE_ITEM",
                                       "SHOP_REWARDED_POPUP",
                                       "INGAME_REWARDED",
                                       "NOTIFICATION_POPUP",
                                       "WELCOME_GIFT_POPUP",
                                       "DAILY_WORD_MASTER_QUEST",
                                       "DAILY_TASK",
                                       "WEEKEND_EVENT",
                                       "SPINWHEEL",
                                       "WEEKLY_CONTEST_REWARD",
                                       "COIN_WORD",
                                       "VERSUS_EVENT"};
  // Catches a reason added before VERSUS_EVENT without its name, but not two names in the wrong
  // order. A reason added after VERSUS_EVENT must be named here instead.
  static_assert(NAMES.size() == static_cast<size_t>(CurrencyIncreaseReason::VERSUS_EVENT) + 1);
  return NAMES.at(static_cast<size_t>(reason));
}

std::string_view NameOf(CurrencyDecreaseReason reason) {
  return reason == CurrencyDecreaseReason::HINT ? "HINT" : "SECOND_HINT";
}

}  // namespace

InventoryService::InventoryService() : _discounts(Service<ConsumableDiscountService>()) {
  Subscribe<CurrencyIncreaseEvent>(
      *this, [this](const CurrencyIncreaseEvent& event) { OnCurrencyIncrease(event.rewardInfo); });
  Subscribe<CurrencyDecreaseEvent>(*this, [this](const CurrencyDecreaseEvent& event) {
    ChangeBalance(event.itemType, -event.count, NameOf(event.reason));
  });
}

int InventoryService::GetCurrencyCount(ItemType itemType) const {
  return PlayerPrefsManager::GetInt(MatchItemTypeWithPrefKey(itemType));
}

PlayerPrefKeys InventoryService::MatchItemTypeWithPrefKey(ItemType itemType) {
  switch (itemType) {
    case ItemType::COIN: return PlayerPrefKeys::COIN;
    case ItemType::HINT: return PlayerPrefKeys::HINT;
    case ItemType::SECOND_HINT: return PlayerPrefKeys::SECOND_HINT;
    // Leaves discounts to their own service, which gives the key of the end time and throws for
    // items that it doesn't know.
    default: return ConsumableDiscountService::MatchItemTypeWithPrefKey(itemType);
  }
}

bool InventoryService::CurrencyIncreaseAllowed(ItemType itemType) {
  return itemType != ItemType::NO_AD && itemType != ItemType::DAILY_FLOWER && itemType != ItemType::LEGENDARY_FLOWER;
}

void InventoryService::OnCurrencyIncrease(const RewardInfo& rewardInfo) {
  for (const auto& [itemType, amount] : rewardInfo.rewards) {
    // The order matters: the discount service is asked first and has already applied the minutes
    // when it answers true. Such an item must not go on to ChangeBalance, which would add the
    // minutes as a number to the key that holds the end time.
    if (_discounts.HandleDiscountIncrease(itemType, amount) || !CurrencyIncreaseAllowed(itemType)) continue;
    ChangeBalance(itemType, amount, NameOf(rewardInfo.currencyChangeReason));
  }
}

void InventoryService::ChangeBalance(ItemType itemType, int difference, std::string_view reason) {
  // Written before the event is fired, so that listeners and the count in the event see the new
  // balance. Spending 20 of 50 reports a difference of -20 and a count of 30.
  PlayerPrefsManager::IncreaseInt(MatchItemTypeWithPrefKey(itemType), difference);
  Fire(CurrencyChangedEvent{itemType, difference, std::string(reason), GetCurrencyCount(itemType)});
}

}  // namespace loramel

#pragma once

#include <string_view>

#include "core/prefs/player_pref_keys.h"
#include "engine/base/owner.h"
#include "payloads/economy.h"

namespace loramel {

class ConsumableDiscountService;

// The player's coins, hints and second hints.
//
// No feature writes a balance. It fires CurrencyIncreaseEvent or CurrencyDecreaseEvent; the inventory applies it and
// reports each change with CurrencyChangedEvent. It subscribes first, so other listeners see the new balances.
class InventoryService : public Owner {
 public:
  InventoryService();

  int GetCurrencyCount(ItemType itemType) const;

  // Throws for an item that is not kept in a stored setting.
  static PlayerPrefKeys MatchItemTypeWithPrefKey(ItemType itemType);
  // False for the items that the granting feature records itself.
  static bool CurrencyIncreaseAllowed(ItemType itemType);

 private:
  void OnCurrencyIncrease(const RewardInfo& rewardInfo);
  void ChangeBalance(ItemType itemType, int difference, std::string_view reason);

  ConsumableDiscountService& _discounts;
};

}  // namespace loramel

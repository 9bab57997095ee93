/*
 * Decides whether a hint is paid for with an owned item or with coins, and announces the payment
 * as an event without changing the inventory itself. OnLevelCreated has to come before TryPay,
 * because the full price is 0 until then.
 */
#include "level/hints/hint_purchase.h"

#include <limits>

#include "core/remote/remote_config_manager.h"
#include "economy/inventory/inventory_service.h"
#include "payloads/economy.h"

namespace loramel {

HintPurchase::HintPurchase(ItemType itemType, HintPurchaseCallbacks callbacks)
    : _itemType(itemType), _callbacks(std::move(callbacks)), _cooldown(itemType) {}

int HintPurchase::ReadPrice(ItemType itemType) {
  const char* member = itemType == ItemType::HINT ? "hint_coin_amount" : "second_hint_coin_amount";
  return Remote(RC::game_economy_parameters)->Int(member, 0, std::numeric_limits<int>::max());
}

void HintPurchase::OnLevelCreated() {
  _fullPrice = ReadPrice(_itemType);
  _cooldown.Initialize();
}

bool HintPurchase::TryPay(bool isHintAvailable) const {
  const auto& inventory = Service<InventoryService>();
  const bool ownsItem = inventory.GetCurrencyCount(_itemType) > 0;
  // The halving is an integer division, so a full price of 75 becomes 37 while the discount runs.
  const int price = GetPrice();
  // An owned item makes the coin balance irrelevant, and a balance equal to the price is enough.
  if (!ownsItem && inventory.GetCurrencyCount(ItemType::COIN) < price) {
    Invoke(_callbacks.OnInsufficientCoin);
    return false;
  }
  if (!isHintAvailable) {
    Invoke(_callbacks.OnHintNotAvailable);
    return false;
  }

  const auto reason = _itemType == ItemType::HINT ? CurrencyDecreaseReason::HINT : CurrencyDecreaseReason::SECOND_HINT;
  if (ownsItem) {
    Fire(CurrencyDecreaseEvent{_itemType, 1, reason});
  } else {
    Fire(CurrencyDecreaseEvent{ItemType::COIN, price, reason});
    Invoke(_callbacks.OnCoinSpent);
  }
  return true;
}

}  // namespace loramel

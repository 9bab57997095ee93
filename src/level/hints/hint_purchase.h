#pragma once

#include "engine/base/owner.h"
#include "level/hints/currency_cooldown_helper.h"

namespace loramel {

// What becomes of a press of either hint button, apart from the hint itself.
struct HintPurchaseCallbacks {
  Action OnInsufficientCoin;
  Action OnHintNotAvailable;
  Action OnCoinSpent;
};

// Pays for one of the two hints: with an owned item where there is one, else with coins.
class HintPurchase {
 public:
  // HINT or SECOND_HINT.
  HintPurchase(ItemType itemType, HintPurchaseCallbacks callbacks);

  // The full price as the remote values have it now.
  static int ReadPrice(ItemType itemType);

  // Fixes the price and the discount for a board, as its button does.
  void OnLevelCreated();
  int GetPrice() const { return _cooldown.GetPrice(_fullPrice); }
  bool IsDiscountActive() const { return _cooldown.IsCooldownActive(); }

  // Answers whether it has paid. A player who cannot pay is told so even when there is no hint left to buy.
  bool TryPay(bool isHintAvailable) const;

 private:
  ItemType _itemType;
  HintPurchaseCallbacks _callbacks;
  CurrencyCooldownHelper _cooldown;
  int _fullPrice = 0;
};

}  // namespace loramel

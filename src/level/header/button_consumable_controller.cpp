/*
 * Switches a hint button between the number owned and the price in coins, using a count read
 * afresh from the inventory. The cooldown helper is told from the same count whether any are left,
 * so that it agrees with the label.
 */
#include "level/header/button_consumable_controller.h"

#include "core/services/service_locator.h"
#include "economy/inventory/inventory_service.h"

namespace loramel {

ButtonConsumableController::ButtonConsumableController(Node& node, ItemType itemType)
    : Component(node),
      _view(node),
      _itemType(itemType),
      _cooldownUIHelper(node.Add<CurrencyCooldownUIHelper>(itemType)) {}

void ButtonConsumableController::InitializeHolder(int coinPriceAmount, GameMode gameMode) {
  ShowCount(OwnedCount());
  _cooldownUIHelper->Initialize(coinPriceAmount, OwnedCount() > 0, gameMode);
}

void ButtonConsumableController::UpdateConsumableCount() {
  ShowCount(OwnedCount());
  _cooldownUIHelper->SetUserHasCurrency(OwnedCount() > 0);
}

int ButtonConsumableController::OwnedCount() const { return Service<InventoryService>().GetCurrencyCount(_itemType); }

void ButtonConsumableController::ShowCount(int count) {
  _view.consumableCountText->SetNumber(count);
  // Exactly one of the two holders shows: 3 owned shows the number, 0 shows the price.
  _view.currencyCountHolder->SetActive(count > 0);
  _view.coinPriceHolder->SetActive(count <= 0);
}

}  // namespace loramel

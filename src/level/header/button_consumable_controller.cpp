#include "level/header/button_consumable_controller.h"

#include "core/services/service_locator.h"
#include "economy/inventory/inventory_service.h"

namespace loramel {

ButtonConsumableController::ButtonConsumableController(Node& node, ItemType itemType)
    : Component(node), _view(node), _itemType(itemType) {}

void ButtonConsumableController::InitializeHolder(int coinPriceAmount, GameMode) {
  _coinPriceAmount = coinPriceAmount;
  ShowCount(OwnedCount());
  ResetCoinPriceAmount();
}

void ButtonConsumableController::UpdateConsumableCount() { ShowCount(OwnedCount()); }

void ButtonConsumableController::ResetCoinPriceAmount() { _view.coinPriceText->SetNumber(_coinPriceAmount); }

int ButtonConsumableController::OwnedCount() const { return Service<InventoryService>().GetCurrencyCount(_itemType); }

void ButtonConsumableController::ShowCount(int count) {
  _showcaseType = count > 0 ? ConsumableButtonShowcaseType::CURRENCY_COUNT : ConsumableButtonShowcaseType::COIN_PRICE;
  _view.consumableCountText->SetNumber(count);
  _view.currencyCountHolder->SetActive(count > 0);
  _view.coinPriceHolder->SetActive(count <= 0);
}

}  // namespace loramel

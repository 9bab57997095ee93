/*
 * Writes the coin balance, less any coins still to be shown arriving, into a label, and the full
 * balance at each update event.
 */
#include "widgets/coins/coin_counter.h"

#include "core/services/event_bus.h"
#include "core/utils/text_formatting.h"
#include "economy/inventory/inventory_service.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

CoinCounter::CoinCounter(Node& node) : Component(node), _label(View(node).Bind("label")) {
  Subscribe<UpdateCoinUIInstantEvent>(*this, &CoinCounter::ShowBalance);
  ShowBalance();
}

void CoinCounter::ShowBalanceWithout(int pendingCoins) {
  const int balance = Service<InventoryService>().GetCurrencyCount(ItemType::COIN);
  // With 30 coins held and 50 pending, the label shows 0.
  _label->SetText(FormatWithCommas(std::max(balance - pendingCoins, 0)));
}

}  // namespace loramel

#include "popups/shop/shop_coin_item.h"

#include "core/services/service_locator.h"
#include "core/utils/text_formatting.h"
#include "economy/inventory/inventory_service.h"
#include "host/host.h"
#include "host/storefront.h"

namespace loramel {
namespace {

// From a thousand on, the coins come in something.
std::string_view PictureOf(int coins) {
  if (coins < 1000) return coins < 500 ? "icons/coin_pile_2" : "icons/coin_pile_3";
  return coins < 2500 ? "icons/coin_pile_4" : "icons/coin_pile_5";
}

}  // namespace

ShopCoinItem::ShopCoinItem(Node& node, const ShopEntry& entry) : ShopItem(node, entry) {
  _view.title->SetText(FormatWithCommas(entry.currencyAmount));
  _view.picture->SetSprite(PictureOf(entry.currencyAmount));
  _view.NodeAt("popularRibbon").SetActive(entry.isPopular);
  _view.NodeAt("specialRibbon").SetActive(entry.isSpecial && !entry.isPopular);
}

void ShopCoinItem::BuyProduct() {
  // To the store, an offer without coins is that of no-ads.
  if (_entry.currencyAmount == 0) return;
  const auto onAnswer = [grant = CoinGrant(CurrencyIncreaseReason::SHOP_PURCHASE)](bool succeeded) {
    if (succeeded) grant();
  };
  Host::Get().store->Purchase(Service<InventoryService>(), {.coins = _entry.currencyAmount}, onAnswer);
}

}  // namespace loramel

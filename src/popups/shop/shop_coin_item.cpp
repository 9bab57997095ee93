#include "popups/shop/shop_coin_item.h"

#include "core/services/service_locator.h"
#include "core/utils/text_formatting.h"
#include "economy/inventory/inventory_service.h"
#include "host/host.h"
#include "host/storefront.h"

namespace loramel {
namespace {

// A pack of a thousand coins or more shows a heap of them.
constexpr int MULTIPLE_COIN_AMOUNT = 1000;
constexpr std::string_view SINGLE_COIN_SPRITE = "icons/coin";
constexpr std::string_view MULTIPLE_COIN_SPRITE = "icons/coin_pile_3";

std::string_view PictureOf(int coins) {
  return coins < MULTIPLE_COIN_AMOUNT ? SINGLE_COIN_SPRITE : MULTIPLE_COIN_SPRITE;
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

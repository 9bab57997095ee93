/*
 * Builds the shop's rows from the remote entries and keeps handles to them, so that later showings
 * refresh the same rows.
 */
#include "popups/shop/shop_item_list.h"

#include "engine/templates/template_library.h"
#include "popups/shop/shop_coin_item.h"
#include "popups/shop/shop_free_coin_item.h"
#include "popups/shop/shop_no_ad_item.h"

namespace loramel {
namespace {

ShopItem& CreateItem(const ShopEntry& entry, Node& list) {
  switch (entry.product) {
    case IAPProduct::FREE_COIN: return Instantiate<ShopFreeCoinItem>("Shop/ShopFreeCoinItem", list, entry);
    case IAPProduct::NOAD: return Instantiate<ShopNoAdItem>("Shop/ShopNoAdItem", list, entry);
    // COIN1 to COIN4 share this row and differ only in their entry.
    default: return Instantiate<ShopCoinItem>("Shop/ShopCoinItem", list, entry);
  }
}

}  // namespace

void ShopItemList::InitializeShopItems(const ShopItemProperties& properties) {
  if (_shopItems.empty()) {
    for (const ShopEntry& entry : ShopItemsRemoteConfigParameters::GetEntries()) {
      _shopItems.emplace_back(CreateItem(entry, scrollView->Content()));
    }
  }
  // Hidden rows are included, because an offer can come back, as the free coins do on a new day.
  for (const auto& item : _shopItems) item->Initialize(properties);
}

void ShopItemList::SetBuyButtonsInteractable(bool interactable) {
  for (const auto& item : _shopItems) item->SetBuyButtonInteractable(interactable);
}

}  // namespace loramel

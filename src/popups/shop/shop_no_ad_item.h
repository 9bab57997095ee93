#pragma once

#include "popups/shop/no_ad_ui_manager.h"
#include "popups/shop/shop_item.h"

namespace loramel {

// The removal of ads. The row goes as soon as the player has it, wherever it was obtained.
class ShopNoAdItem final : public ShopItem {
 public:
  ShopNoAdItem(Node& node, const ShopEntry& entry);

 private:
  bool IsOffered() const override { return NoAdUIManager::IsShopNoAdItemAvailable(); }
  void BuyProduct() override { NoAdUIManager::PurchaseNoAds(); }
};

}  // namespace loramel

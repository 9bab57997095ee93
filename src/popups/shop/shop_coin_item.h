#pragma once

#include "popups/shop/shop_item.h"

namespace loramel {

// A pack of coins, which the store confirms.
class ShopCoinItem final : public ShopItem {
 public:
  ShopCoinItem(Node& node, const ShopEntry& entry);

 private:
  void BuyProduct() override;
};

}  // namespace loramel

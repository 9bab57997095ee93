#pragma once

#include "popups/shop/shop_item.h"

namespace loramel {

// A few coins for a video, once a day.
class ShopFreeCoinItem final : public ShopItem {
 public:
  ShopFreeCoinItem(Node& node, const ShopEntry& entry);

  void Initialize(const ShopItemProperties& properties) override;

  static bool IsFreeCoinAvailable();
  static bool IsFreeCoinClaimedToday();

 private:
  bool IsOffered() const override { return IsFreeCoinAvailable(); }
  void BuyProduct() override;
};

}  // namespace loramel
